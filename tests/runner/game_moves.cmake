# Turns played through the runner on the shipped scenes: where each move lands, and undo taking the
# turns back newest first.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

function(run_game scene script prefix)
  set(data_dir ${CMAKE_CURRENT_BINARY_DIR}/runner-data/game_moves_${prefix})
  file(REMOVE_RECURSE ${data_dir})
  execute_process(COMMAND ${JORVEL} --headless --data-dir ${data_dir} --scene ${scene}
    --script ${FIXTURES}/game/${script}.txt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 120)
  expect_equal("${result}" 0 "${scene}: exit status")
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  set(${prefix}_LINES "${lines}" PARENT_SCOPE)
endfunction()

# expect_at(<line> <object> <position> <turns> <what>)
function(expect_at line name expected turns what)
  object_index(index "${line}" ${name})
  string(JSON position GET "${line}" objects ${index} position)
  string(REGEX REPLACE "[ \n]" "" position "${position}")
  expect_equal("${position}" "${expected}" "${what}: ${name}")
  dump_get(undo "${line}" undo)
  expect_equal("${undo}" "${turns}" "${what}: turns in the history")
endfunction()

run_game(MovementShowcase movement moves)
set(expected
  "[4.0,0.0,0.0]|1|right, against the block"
  "[4.0,0.0,4.0]|2|forward"
  "[1.0,0.0,4.0]|3|left, onto the air block"
  "[1.0,0.0,1.0]|4|back, inside the soft block"
  "[1.0,2.0,1.0]|5|forward twice means up"
  "[1.0,0.0,1.0]|4|first undo"
  "[1.0,0.0,4.0]|3|second undo"
  "[0.0,0.0,0.0]|0|three more undos")
set(i 0)
foreach(entry ${expected})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 position)
  list(GET parts 1 turns)
  list(GET parts 2 what)
  list(GET moves_LINES ${i} line)
  expect_at("${line}" Player "${position}" ${turns} "${what}")
  math(EXPR i "${i} + 1")
endforeach()

run_game(BreakAndPush break_and_push push)
list(GET push_LINES 0 pushed)
expect_at("${pushed}" Pushable "[5.0,0.0,0.0]" 1 "the pushed block lands against the breakable one")
dump_get(health "${pushed}" objects 2 components BreakableBlock _health)
expect_equal("${health}" 1 "the breakable block took a hit")
list(GET push_LINES 2 gone)
object_index(flyer "${gone}" FlyAway)
dump_get(destroyed "${gone}" objects ${flyer} components BlockDestroyer _isDestroyed)
expect_equal("${destroyed}" ON "a block pushed into the void is destroyed")
list(GET push_LINES 3 back)
expect_at("${back}" FlyAway "[3.0,0.0,3.0]" 2 "undo brings the flown block back")
list(GET push_LINES 4 start)
expect_at("${start}" Player "[0.0,0.0,0.0]" 0 "all undone")
expect_at("${start}" Pushable "[2.0,0.0,0.0]" 0 "all undone")
dump_get(health "${start}" objects 2 components BreakableBlock _health)
expect_equal("${health}" 2 "undo restores the breakable block's health")
