# In the last level the player swallows a corruption block, and undo gives it back.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
set(script "${CMAKE_CURRENT_BINARY_DIR}/story_consume_corruption.txt")
file(WRITE ${script} "frames 2
action Right
action Move
settle 5
step 1.2
dump Corruption1 Sun
action Undo
settle 5
dump Corruption1 Sun
")
run_headless(${JORVEL} play --scene DarkTower_Sublevel_End --script ${script})
expect_equal("${play_RESULT}" 0 "exit status:\n${play_STDERR}")
expect_once("${play_STDERR}" "[info] Consumed: Corruption1")
expect_once("${play_STDERR}" "[info] Unconsumed: Corruption1")
list(GET play_LINES 0 consumed)
list(GET play_LINES 1 restored)
dump_get(flag "${consumed}" objects 0 components CorruptionBlock IsConsumed)
expect_equal("${flag}" ON "consumed")
dump_get(destroyed "${consumed}" objects 0 components BlockDestroyer _isDestroyed)
expect_equal("${destroyed}" ON "the block vanished")
dump_get(light "${consumed}" objects 1 components Light intensity)
expect_equal("${light}" 1.375 "one block of four takes a quarter of the extra light")
dump_get(flag "${restored}" objects 0 components CorruptionBlock IsConsumed)
expect_equal("${flag}" OFF "undone")
dump_get(destroyed "${restored}" objects 0 components BlockDestroyer _isDestroyed)
expect_equal("${destroyed}" OFF "the block is back")
dump_get(light "${restored}" objects 1 components Light intensity)
expect_equal("${light}" 1.5 "the light is back")
