# The loose corruption block flies off along the hit, and undo puts it back at rest.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
set(script "${CMAKE_CURRENT_BINARY_DIR}/glitch_loose_corruption.txt")
file(WRITE ${script} "frames 2
action Right
action Move
settle 5
step 0.5
dump Loose
action Undo
settle 5
step 1
dump Loose
")
run_headless(${JORVEL} play --scene DarkTowerCorruption --script ${script})
expect_equal("${play_RESULT}" 0 "exit status:\n${play_STDERR}")
list(GET play_LINES 0 knocked)
list(GET play_LINES 1 back)
dump_get(x "${knocked}" objects 0 position 0)
if(x LESS 6)
  fail("the loose block should fly off along the hit, it is at x = ${x}")
endif()
dump_get(x "${back}" objects 0 position 0)
expect_equal("${x}" 3.0 "undo puts the loose block back")
dump_get(velocity "${back}" objects 0 components Rigidbody velocity)
string(REPLACE " " "" velocity "${velocity}")
expect_equal("${velocity}" "[0.0,0.0,0.0]" "and at rest")
