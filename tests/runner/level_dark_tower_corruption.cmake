# The corruption level has a goal volume instead of a goal block: right knocks the loose corruption
# away, right again to the wall, and forward through the volume, which records the level and brings
# the final level straight in.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
set(script "${CMAKE_CURRENT_BINARY_DIR}/level_dark_tower_corruption.txt")
# The knocked block flies on for a while; settling does not wait for it.
file(WRITE ${script} "frames 2
action Right
action Move
settle 5
step 1
action Right
action Move
settle 5
dump Player
action Forward
action Move
settle
dump Player
")
run_headless(${JORVEL} play --scene DarkTowerCorruption --script ${script})
expect_clean_run(play)
list(GET play_LINES 0 before)
list(GET play_LINES 1 after)
dump_get(scene "${before}" scene)
expect_equal("${scene}" DarkTowerCorruption "scene before the last move")
dump_get(scene "${after}" scene)
expect_equal("${scene}" DarkTower_Sublevel_End "scene after the goal volume")
file(READ "${CMAKE_CURRENT_BINARY_DIR}/runner-data/level_dark_tower_corruption/Jorvel.json" saved)
string(JSON completed GET "${saved}" ProfileOne GameProgress CompletedLevelsSceneName)
expect_contains("${completed}" "\"DarkTowerCorruption\"")
