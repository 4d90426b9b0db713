# One finger on the left half orbits the camera; a pinch zooms.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene TwoPlayers --script ${FIXTURES}/scripts/touch_camera.txt)
expect_clean_run(run)
expect_contains("${run_STDERR}" "Rotation triggered from touch")
list(GET run_LINES 0 start)
list(GET run_LINES 1 orbited)
list(GET run_LINES 2 zoomed)

object_index(rig "${start}" CameraRig)
object_index(zoom "${start}" ZoomContainer)
# The level's opening swoop turns the rig too, until the drag stops it: compare with the start.
dump_get(start_yaw "${start}" objects ${rig} rotation 1)
dump_get(orbited_yaw "${orbited}" objects ${rig} rotation 1)
string(REGEX REPLACE "\\..*" "" start_yaw "${start_yaw}")
string(REGEX REPLACE "\\..*" "" orbited_yaw "${orbited_yaw}")
math(EXPR yaw "(${orbited_yaw} - ${start_yaw} + 360) % 360")
if(yaw LESS 5 OR yaw GREATER 90)
  fail("a 90 pixel drag to the right turns the rig by some degrees, not ${yaw}")
endif()

# The camera sits up the rig's pitch; zooming in brings it down towards the rig.
dump_get(height "${orbited}" objects ${zoom} position 1)
dump_get(zoomed_height "${zoomed}" objects ${zoom} position 1)
if(NOT zoomed_height LESS height)
  fail("spreading two fingers zooms in: height ${height} -> ${zoomed_height}")
endif()
