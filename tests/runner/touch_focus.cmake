# A tap on the unfocused player focuses it; the switch key passes the focus on, but not while the
# focused cube flies.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene TwoPlayers --script ${FIXTURES}/scripts/touch_focus.txt)
expect_clean_run(run)

list(GET run_LINES 0 tapped)
list(GET run_LINES 1 switched)
list(GET run_LINES 2 flying)
list(GET run_LINES 3 landed)
expect_focus("${tapped}" OFF ON "after the tap on PlayerB")
expect_focus("${switched}" ON OFF "after the switch key")
dump_get(moving "${flying}" objects 0 components Moveable _isCurrentlyMoving)
expect_equal("${moving}" ON "PlayerA flies")
expect_focus("${flying}" ON OFF "while PlayerA flies")
expect_focus("${landed}" OFF ON "after PlayerA landed")
dump_get(locked "${landed}" objects 0 components Moveable _movementLocks 0 locked)
expect_equal("${locked}" ON "the unfocused PlayerA is locked")
