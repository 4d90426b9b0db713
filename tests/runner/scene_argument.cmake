# --scene takes a plain name or a path to a .json file; anything else with a path in it is refused.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

foreach(bad "../scenes/RunnerGrid" "scenes/RunnerGrid" "a\\b")
  run_headless(${JORVEL} run --scene ${bad})
  expect_equal("${run_RESULT}" 1 "exit status for --scene ${bad}")
  expect_contains("${run_STDERR}" "is not a plain name")
endforeach()

run_headless(${JORVEL} run --scene ${FIXTURES}/scenes/Absent.json)
expect_equal("${run_RESULT}" 1 "exit status for a missing file")
expect_contains("${run_STDERR}" "Absent.json' does not exist")

run_headless(${JORVEL} run --scene Absent)
expect_equal("${run_RESULT}" 1 "exit status for an unknown scene")
expect_contains("${run_STDERR}" "no scene 'Absent'")

# Loading by name from a script: a path is refused there even when it names a .json file.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/runner-data/load.txt "load ../scenes/Motion.json\nload RunnerGrid\ndump Goal\n")
run_headless(${JORVEL} run --scene BadRunner --script ${CMAKE_CURRENT_BINARY_DIR}/runner-data/load.txt)
expect_equal("${run_RESULT}" 1 "exit status after a refused load")
expect_contains("${run_STDERR}" "script line 1: scene name '../scenes/Motion.json' is not a plain name")
dump_get(scene "${run_STDOUT}" scene)
expect_equal("${scene}" RunnerGrid "the later load")

run_headless(${JORVEL} options --scene RunnerGrid --fps zero)
expect_equal("${options_RESULT}" 2 "exit status for a bad option")
expect_contains("${options_STDERR}" "invalid value for --fps")
