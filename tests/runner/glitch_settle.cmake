# Settling waits for a glitch's throw-back: right after a move into a glitch block the level is not
# at rest until the automatic undo has brought the player back and freed it.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
set(script "${CMAKE_CURRENT_BINARY_DIR}/glitch_settle.txt")
file(WRITE ${script} "frames 2
action Right
action Move
settle 5
action Forward
action Move
settle 5
action Move
settle 5
dump Player
step 0.5
action Move
settle 5
dump Player
")
run_headless(${JORVEL} play --scene GlitchIntro --script ${script})
expect_equal("${play_RESULT}" 0 "exit status:\n${play_STDERR}")
list(GET play_LINES 0 before)
list(GET play_LINES 1 after)
dump_get(turns "${before}" undo)
dump_get(z "${after}" objects 0 position 2)
expect_equal("${z}" 5.0 "settled only once thrown back")
dump_get(undo "${after}" undo)
expect_equal("${undo}" ${turns} "the striking turn is taken back before the level rests")
dump_get(locked "${after}" objects 0 components Moveable _movementLocks 1 locked)
expect_equal("${locked}" OFF "the player is free again when the level rests")
