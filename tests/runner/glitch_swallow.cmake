# The pushed block and then the carried sticky block are drawn into the glitch blocks and vanish;
# undo brings the sticky block back stuck to the player and the pushed block back where it stood.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
set(script "${CMAKE_CURRENT_BINARY_DIR}/glitch_swallow.txt")
file(WRITE ${script} "frames 2
action Right
action Move
settle 5
step 1.2
dump Pushed
action Forward
action Move
settle 5
action Move
settle 5
step 1.2
dump Sticky
action Undo
settle 5
dump Sticky
action Undo
settle 5
action Undo
settle 5
dump Pushed Player
")
run_headless(${JORVEL} play --scene GlitchIntro --script ${script})
expect_equal("${play_RESULT}" 0 "exit status:\n${play_STDERR}")
string(FIND "${play_STDERR}" "[error]" error_at)
expect_equal(${error_at} -1 "errors on standard error:\n${play_STDERR}")
list(GET play_LINES 0 pushed_gone)
list(GET play_LINES 1 sticky_gone)
list(GET play_LINES 2 sticky_back)
list(GET play_LINES 3 pushed_back)

dump_get(destroyed "${pushed_gone}" objects 0 components BlockDestroyer _isDestroyed)
expect_equal("${destroyed}" ON "the pushed block is swallowed")
dump_get(x "${pushed_gone}" objects 0 position 0)
expect_equal("${x}" 5.0 "the pushed block stopped against the glitch")

dump_get(destroyed "${sticky_gone}" objects 0 components BlockDestroyer _isDestroyed)
expect_equal("${destroyed}" ON "the sticky block is swallowed")
dump_get(attached "${sticky_gone}" objects 0 components StickyBlock _playerAttachedTo)
expect_equal("${attached}" "" "the swallowed sticky block let go of the player")

dump_get(destroyed "${sticky_back}" objects 0 components BlockDestroyer _isDestroyed)
expect_equal("${destroyed}" OFF "undo brings the sticky block back")
dump_get(attached "${sticky_back}" objects 0 components StickyBlock _playerAttachedTo)
expect_equal("${attached}" "@Player" "undo sticks it to the player again")

dump_get(destroyed "${pushed_back}" objects 0 components BlockDestroyer _isDestroyed)
expect_equal("${destroyed}" OFF "undo brings the pushed block back")
dump_get(x "${pushed_back}" objects 0 position 0)
expect_equal("${x}" 3.0 "the pushed block is back where it stood")
dump_get(undo "${pushed_back}" undo)
expect_equal("${undo}" 0 "every turn taken back")
