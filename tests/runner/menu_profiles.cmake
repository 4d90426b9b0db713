# The profile screen against the save file: switching on profile three makes it the active profile at
# once; sliding into its switch again leaves it on and the file as it was; DELETE wipes its progress and
# last level but keeps it active with its music settings, and the other profiles stay as they were.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(data ${CMAKE_CURRENT_BINARY_DIR}/runner-data/menu_profiles)
set(save ${data}/Jorvel.json)
file(REMOVE_RECURSE ${data})
set(progress [=[{"CompletedLevelsSceneName": ["MovementShowcase", "BreakAndPush"], "LevelLockBlocksOpenedIDs": [],
  "LevelLockBlocksHaveBeenLookedAtIDs": [], "SecretBlocksFoundIDs": ["MainMenuSecret"]}]=])
file(WRITE ${save} "{\"LastUsedGameProfile\": 0,
 \"ProfileOne\": {\"AudioSettings\": {\"PlayMusic\": true, \"MusicVolume\": 0.75}, \"GameProgress\": ${progress}, \"LastPlayedLevel\": \"BreakAndPush\"},
 \"ProfileTwo\": {\"AudioSettings\": {\"PlayMusic\": true, \"MusicVolume\": 0.75}, \"GameProgress\": {}, \"LastPlayedLevel\": \"\"},
 \"ProfileThree\": {\"AudioSettings\": {\"PlayMusic\": false, \"MusicVolume\": 0.25}, \"GameProgress\": ${progress}, \"LastPlayedLevel\": \"BreakAndPush\"},
 \"ProfileFour\": {\"AudioSettings\": {\"PlayMusic\": true, \"MusicVolume\": 0.75}, \"GameProgress\": {}, \"LastPlayedLevel\": \"\"}}")

# Right of the start, then forward into profile three's switch.
set(to_profile_three "step 3\naction Right\naction Move\nsettle 5\naction Forward\naction Move\nsettle 5\n")
file(WRITE ${data}-switch.txt "${to_profile_three}dump Profile3 Profile3Label/Score\n")
rerun_headless(${JORVEL} switch --scene ProfileSelect --script ${data}-switch.txt)
expect_equal("${switch_RESULT}" 0 "exit status:\n${switch_STDERR}")
expect_contains("${switch_STDERR}" "New profile selected: ProfileThree")
list(GET switch_LINES 0 switched)
dump_get(lit "${switched}" objects 0 components ToggleKeyBlock _active)
expect_equal("${lit}" ON "profile three's switch once selected")
dump_get(score "${switched}" objects 1 active)
expect_equal("${score}" ON "profile three shows its score")
file(READ ${save} after_switch)
dump_get(active "${after_switch}" LastUsedGameProfile)
expect_equal("${active}" 2 "active profile in the save file")
dump_get(completed "${after_switch}" ProfileThree GameProgress CompletedLevelsSceneName)
expect_contains("${completed}" "BreakAndPush")

# The lit switch cannot be turned off.
file(WRITE ${data}-again.txt "${to_profile_three}dump Profile3\n")
rerun_headless(${JORVEL} again --scene ProfileSelect --script ${data}-again.txt)
expect_equal("${again_RESULT}" 0 "exit status:\n${again_STDERR}")
list(GET again_LINES 0 again)
dump_get(lit "${again}" objects 0 components ToggleKeyBlock _active)
expect_equal("${lit}" ON "the active profile's switch after sliding into it")
file(READ ${save} after_again)
expect_equal("${after_again}" "${after_switch}" "save file after sliding into the lit switch")

# From profile three's switch: right to the end of the row, back, and left into DELETE.
file(WRITE ${data}-delete.txt "${to_profile_three}action Right\naction Move\nsettle 5\naction Back\naction Move\nsettle 5\n"
  "action Left\naction Move\nsettle 5\ndump Profile3 Profile3Label/Empty Profile3Label/Score\n")
rerun_headless(${JORVEL} delete --scene ProfileSelect --script ${data}-delete.txt)
expect_equal("${delete_RESULT}" 0 "exit status:\n${delete_STDERR}")
list(GET delete_LINES 0 deleted)
dump_get(lit "${deleted}" objects 0 components ToggleKeyBlock _active)
expect_equal("${lit}" ON "profile three's switch after the delete")
dump_get(empty "${deleted}" objects 1 active)
expect_equal("${empty}" ON "profile three reads EMPTY")
dump_get(score "${deleted}" objects 2 active)
expect_equal("${score}" OFF "profile three's score is hidden")
file(READ ${save} after_delete)
dump_get(active "${after_delete}" LastUsedGameProfile)
expect_equal("${active}" 2 "active profile after the delete")
dump_get(completed "${after_delete}" ProfileThree GameProgress CompletedLevelsSceneName)
expect_equal("${completed}" "[]" "profile three's completed levels")
dump_get(secrets "${after_delete}" ProfileThree GameProgress SecretBlocksFoundIDs)
expect_equal("${secrets}" "[]" "profile three's secrets")
dump_get(last "${after_delete}" ProfileThree LastPlayedLevel)
expect_equal("${last}" "" "profile three's last level")
dump_get(music "${after_delete}" ProfileThree AudioSettings PlayMusic)
expect_equal("${music}" OFF "profile three's music switch")
dump_get(volume "${after_delete}" ProfileThree AudioSettings MusicVolume)
expect_equal("${volume}" 0.25 "profile three's music volume")
dump_get(completed "${after_delete}" ProfileOne GameProgress CompletedLevelsSceneName)
expect_contains("${completed}" "BreakAndPush")
