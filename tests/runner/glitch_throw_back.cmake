# Touching a glitch block: the player is held while it glitches, an undo pressed meanwhile is refused,
# and the automatic undo takes back exactly the turn that carried it in.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
set(script "${CMAKE_CURRENT_BINARY_DIR}/glitch_throw_back.txt")
file(WRITE ${script} "frames 2
action Right
action Move
settle 5
action Forward
action Move
settle 5
action Move
settle 5
step 1.2
dump Player
action Move
step 0.3
action Undo
dump Player
step 0.6
settle 5
dump Player
")
run_headless(${JORVEL} play --scene GlitchIntro --script ${script})
expect_equal("${play_RESULT}" 0 "exit status:\n${play_STDERR}")
list(GET play_LINES 0 before)
list(GET play_LINES 1 held)
list(GET play_LINES 2 after)
dump_get(turns "${before}" undo)
dump_get(z "${before}" objects 0 position 2)
expect_equal("${z}" 5.0 "in front of the glitch block")

dump_get(z "${held}" objects 0 position 2)
if(z LESS 5.5)
  fail("the player should have reached the glitch block, it is at z = ${z}")
endif()
dump_get(lock "${held}" objects 0 components Moveable _movementLocks 1 id)
expect_equal("${lock}" Glitch "the glitch holds the player")
dump_get(locked "${held}" objects 0 components Moveable _movementLocks 1 locked)
expect_equal("${locked}" ON "the glitch holds the player")
math(EXPR with_strike "${turns} + 1")
dump_get(undo "${held}" undo)
expect_equal("${undo}" ${with_strike} "the undo pressed during the glitch was refused")

dump_get(z "${after}" objects 0 position 2)
expect_equal("${z}" 5.0 "thrown back to where the move began")
dump_get(undo "${after}" undo)
expect_equal("${undo}" ${turns} "only the striking turn is taken back")
dump_get(locked "${after}" objects 0 components Moveable _movementLocks 1 locked)
expect_equal("${locked}" OFF "the player is free again")
