# The last level played to the credits: four corruption blocks swallowed, the goal shown in the dark
# with nothing left to undo, the frame closing in as the player turns to the screen, and the cut.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
set(script "${CMAKE_CURRENT_BINARY_DIR}/story_final_level.txt")
set(text "frames 2\n")
foreach(direction Right Left Forward Right)
  string(APPEND text "action ${direction}\naction Move\nsettle 5\nstep 1.2\n")
endforeach()
string(APPEND text "dump FinalGoal
action Back
frames 3
dump Top
action Move
step 0.5
dump DarkScreen
step 2
dump Ending
")
file(WRITE ${script} "${text}")
run_headless(${JORVEL} play --scene DarkTower_Sublevel_End --script ${script})
expect_equal("${play_RESULT}" 0 "exit status:\n${play_STDERR}")
string(FIND "${play_STDERR}" "[error]" error_at)
expect_equal(${error_at} -1 "errors on standard error:\n${play_STDERR}")
list(GET play_LINES 0 dark)
list(GET play_LINES 1 aiming)
list(GET play_LINES 2 hit)
list(GET play_LINES 3 credits)

dump_get(active "${dark}" objects 0 active)
expect_equal("${active}" ON "the goal shows once every block is swallowed")
dump_get(undo "${dark}" undo)
expect_equal("${undo}" 0 "nothing before the last block can be undone")
dump_get(y "${aiming}" objects 0 components RectTransform anchoredPosition 1)
if(NOT y LESS -50)
  fail("the top bar should slide in as the player aims at the screen, it is at ${y}")
endif()
dump_get(active "${hit}" objects 0 active)
expect_equal("${active}" ON "the screen goes dark")
dump_get(scene "${credits}" scene)
expect_equal("${scene}" CorruptCredits "the credits follow")
dump_get(hit_flag "${credits}" objects 0 components DarkTowerPlayerCollideWithScreenManager _hasBeenHit)
expect_equal("${hit_flag}" ON "the ending lives on into the credits")
set(save "${CMAKE_CURRENT_BINARY_DIR}/runner-data/story_final_level/Jorvel.json")
file(READ ${save} saved)
string(JSON completed GET "${saved}" ProfileOne GameProgress CompletedLevelsSceneName)
expect_contains("${completed}" "\"DarkTower_Sublevel_End\"")
