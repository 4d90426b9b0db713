# The audio settings scene played with the cube: the first step of the volume stair turns the
# stored 0.75 down to nothing, the second brings it to 0.25, and sliding back onto the switch turns
# the music off; every change is in the save file, and the music played by the world tracker stops.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(work ${CMAKE_CURRENT_BINARY_DIR}/runner-data/audio_settings-work)
file(REMOVE_RECURSE ${work})
file(WRITE ${work}/script.txt [=[
step 0.5
action Right
action Move
settle
action Forward
action Move
settle
dump Player
action Back
action Move
settle
action Left
action Move
settle
action Back
action Move
settle
step 0.2
dump Music
]=])

run_headless(${JORVEL} run --scene AudioSettings --script ${work}/script.txt)
expect_equal("${run_RESULT}" 0 "exit status")
expect_contains("${run_STDERR}" "Now playing audio track: EvinnerligenA.")
expect_contains("${run_STDERR}" "Audio settings changed, should play music: False")

list(GET run_LINES 0 climbed)
object_index(player "${climbed}" Player)
dump_get(position "${climbed}" objects ${player} position)
expect_equal("${position}" "[ 2.0, 0.0, 2.0 ]" "the cube after two steps")

list(GET run_LINES 1 after)
dump_get(playing "${after}" objects 0 components MusicManager _audioTrackStartEndVolumeFactorKnob Value)
expect_equal("${playing}" 0.0 "music fade factor once switched off")

file(READ ${CMAKE_CURRENT_BINARY_DIR}/runner-data/audio_settings/Jorvel.json state)
dump_get(music "${state}" ProfileOne AudioSettings PlayMusic)
expect_equal("${music}" OFF "stored music switch")
dump_get(volume "${state}" ProfileOne AudioSettings MusicVolume)
expect_equal("${volume}" 0.25 "stored music volume")
