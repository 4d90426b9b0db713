# Two fingers held still: the hold is recognised after 0.5 s and the level reset is asked for
# after about 2 s, after which a new hold begins while the fingers stay.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene TwoPlayers --script ${FIXTURES}/scripts/touch_reset.txt)
expect_equal("${run_RESULT}" 0 "exit status")
expect_contains("${run_STDERR}" "Time holding two fingers: ")
list(GET run_LINES 0 holding)
list(GET run_LINES 1 reset)
list(GET run_LINES 2 released)

dump_get(t "${holding}" t)
dump_get(ongoing "${holding}" objects 0 components TouchInputUndoChecker ResetLevelOngoing)
expect_equal("${ongoing}" ON "hold in progress after 1 s")
dump_get(start "${holding}" objects 0 components TouchInputUndoChecker _resetLevelStart)
# Fingers went down at 0.35 s.
if(start LESS 0.84 OR start GREATER 0.9)
  fail("the hold is recognised half a second after the fingers went down, not at ${start}")
endif()

dump_get(start "${reset}" objects 0 components TouchInputUndoChecker _resetLevelStart)
if(start LESS 2.34 OR start GREATER 2.42)
  fail("the reset is asked for two seconds after the fingers went down, not at ${start}")
endif()

dump_get(ongoing "${released}" objects 0 components TouchInputUndoChecker ResetLevelOngoing)
expect_equal("${ongoing}" OFF "no hold once the fingers are lifted")
