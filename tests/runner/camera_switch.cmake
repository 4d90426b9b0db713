# The 2D/3D switch through the game's own content: after the switch a move lands by the 2D rules and
# undo brings it back; in a level that forbids the switch the view stays 3D and the move stays refused.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

# The game's content, not the fixtures: the scenes use the shipped prefabs and input actions.
function(run_game scene prefix)
  set(data_dir ${CMAKE_CURRENT_BINARY_DIR}/runner-data/camera_switch_${prefix})
  file(REMOVE_RECURSE ${data_dir})
  execute_process(COMMAND ${JORVEL} --headless --data-dir ${data_dir} --scene ${FIXTURES}/scenes/${scene}.json
    --script ${FIXTURES}/scripts/camera_switch.txt
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 120)
  expect_equal("${result}" 0 "${scene}: exit status")
  expect_equal("${err}" "" "${scene}: standard error")
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  list(LENGTH lines count)
  expect_equal(${count} 4 "${scene}: dump lines")
  set(${prefix}_LINES "${lines}" PARENT_SCOPE)
endfunction()

function(expect_player line expected what)
  object_index(player "${line}" Player)
  string(JSON position GET "${line}" objects ${player} position)
  string(REGEX REPLACE "[ \n]" "" position "${position}")
  expect_equal("${position}" "${expected}" "${what}")
endfunction()

function(expect_orthographic line expected what)
  object_index(camera "${line}" Camera)
  dump_get(orthographic "${line}" objects ${camera} components Camera orthographic)
  expect_equal("${orthographic}" "${expected}" "${what}")
endfunction()

run_game(CameraSwitch allowed)
list(GET allowed_LINES 0 before)
list(GET allowed_LINES 1 switched)
list(GET allowed_LINES 2 moved)
list(GET allowed_LINES 3 undone)
expect_player("${before}" "[0.0,0.0,0.0]" "3D: no block to land against")
expect_orthographic("${before}" OFF "3D camera")
expect_orthographic("${switched}" ON "2D camera after the switch")
expect_player("${moved}" "[2.0,0.0,5.0]" "2D: landed against the wall, in its depth plane")
dump_get(turns "${moved}" undo)
expect_equal("${turns}" 1 "turns after the 2D move")
expect_player("${undone}" "[0.0,0.0,0.0]" "undo returns the player")

run_game(CameraSwitchForbidden forbidden)
list(GET forbidden_LINES 1 refused)
list(GET forbidden_LINES 2 unmoved)
expect_orthographic("${refused}" OFF "a forbidden switch keeps the 3D camera")
expect_player("${unmoved}" "[0.0,0.0,0.0]" "3D rules still apply")
