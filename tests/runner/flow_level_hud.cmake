# In a level: holding reset fills the circle and reloads the level through a transition; zooming far
# out shows the level's name.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(work ${CMAKE_CURRENT_BINARY_DIR}/runner-data/flow_level_hud-work)
file(WRITE ${work}/hud.txt [=[
hold ResetLevel 1 0.8
frames 1
dump ResetCircle
step 1
hold ResetLevel 1 1.6
frames 1
dump ResetCircle PersistentManager
settle
hold CameraZoom -1 3
step 0.5
dump LevelName
]=])
run_headless(${JORVEL} hud --scene BreakAndPush --script ${work}/hud.txt)
expect_equal("${hud_RESULT}" 0 "exit status")
list(GET hud_LINES 0 early)
dump_get(reseting "${early}" objects 0 components LevelResetUI _isCurrentlyReseting)
expect_equal("${reseting}" OFF "released before the circle was full")
list(GET hud_LINES 1 held)
object_index(circle "${held}" ResetCircle)
dump_get(reseting "${held}" objects ${circle} components LevelResetUI _isCurrentlyReseting)
expect_equal("${reseting}" ON "a full circle stays")
object_index(manager "${held}" PersistentManager)
dump_get(history "${held}" objects ${manager} components SceneTransitionManager _eventHistory)
expect_equal("${history}" "[ 2 ]" "one reload, as a level entered from below")
list(GET hud_LINES 2 zoomed)
dump_get(scene "${zoomed}" scene)
expect_equal("${scene}" BreakAndPush "the level reloaded")
dump_get(visible "${zoomed}" objects 0 components LevelName _isVisible)
expect_equal("${visible}" ON "the name shows when zoomed out")
