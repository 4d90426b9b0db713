# A swipe on the right half chooses a direction and lifting the finger moves; a quick two-finger
# tap undoes the move.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene TwoPlayers --script ${FIXTURES}/scripts/touch_swipe.txt)
expect_clean_run(run)
list(GET run_LINES 0 swiping)
list(GET run_LINES 1 moved)
list(GET run_LINES 2 undone)

dump_get(direction "${swiping}" objects 0 components PlayerMovementManager _currentChosenDirection)
string(JSON dx GET "${direction}" 0)
expect_equal("${dx}" 1.0 "chosen direction while swiping right")
dump_get(x "${swiping}" objects 0 position 0)
expect_equal("${x}" 0.0 "no move before the finger is lifted")

dump_get(x "${moved}" objects 0 position 0)
expect_equal("${x}" 4.0 "slid against the block at x = 5")
dump_get(undo "${moved}" undo)
expect_equal("${undo}" 1 "turns after the move")

dump_get(x "${undone}" objects 0 position 0)
expect_equal("${x}" 0.0 "back after the two-finger tap")
dump_get(undo "${undone}" undo)
expect_equal("${undo}" 0 "turns after the undo")
