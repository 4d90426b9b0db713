# In the hub, up from the first corner against the first level's block: settling waits for the
# selection and the transition, and the level comes in.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(script "${CMAKE_CURRENT_BINARY_DIR}/hub_enter.txt")
file(WRITE ${script} "frames 2
action Right
action Move
settle 5
action Forward
action Forward
action Move
settle
dump Player
")
run_headless(${JORVEL} enter --scene LevelSelectMountain --script ${script})
expect_clean_run(enter)
list(GET enter_LINES 0 entered)
dump_get(scene "${entered}" scene)
expect_equal("${scene}" MovementShowcase "the first level's block opens the first level")
