# Moves are refused during a pinch, for 0.1 s after it and during the undo cool-down; the same
# swipe on its own moves.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene TwoPlayers --script ${FIXTURES}/scripts/touch_gating.txt)
expect_clean_run(run)
list(LENGTH run_LINES count)
expect_equal(${count} 4 "dump lines")

set(what "during a pinch" "just after a pinch" "in the undo cool-down")
foreach(i 0 1 2)
  list(GET run_LINES ${i} line)
  list(GET what ${i} when)
  dump_get(x "${line}" objects 0 position 0)
  expect_equal("${x}" 0.0 "PlayerA stays ${when}")
  dump_get(direction "${line}" objects 0 components PlayerMovementManager _currentChosenDirection)
  string(JSON dx GET "${direction}" 0)
  expect_equal("${dx}" 1.0 "the swipe still chooses right ${when}")
endforeach()

list(GET run_LINES 3 free)
dump_get(x "${free}" objects 0 position 0)
expect_equal("${x}" 4.0 "the swipe on its own moves")
