# The hint: the next step of a shortest solution from where the level stands, within 0.2 s of the
# key or the touch button; a slide shows through the direction indicator's chosen direction.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} hint --scene Desert_07 --script ${FIXTURES}/scripts/hint.txt)
expect_equal("${hint_RESULT}" 0 "exit status:\n${hint_STDERR}")
string(FIND "${hint_STDERR}" "[error]" error_at)
expect_equal(${error_at} -1 "errors on standard error:\n${hint_STDERR}")

list(GET hint_LINES 0 start)
list(GET hint_LINES 1 slide)
list(GET hint_LINES 2 touched)
dump_get(text "${start}" objects 0 components Text text)
expect_equal("${text}" "HINT: SWITCH TO THE FLAT VIEW" "the hint at the start")
foreach(line slide touched)
  dump_get(text "${${line}}" objects 0 components Text text)
  expect_equal("${text}" "HINT: SLIDE WHERE THE LINE POINTS" "the hint in the flat view (${line})")
  object_index(player "${${line}}" Player)
  dump_get(direction "${${line}}" objects ${player} components PlayerMovementManager _currentChosenDirection)
  string(REGEX REPLACE "[ \n]" "" direction "${direction}")
  expect_equal("${direction}" "[1.0,0.0,0.0]" "the direction indicator points right (${line})")
endforeach()
