# Script faults make the exit status non-zero and are named with their line; the other commands run.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene RunnerGrid --script ${FIXTURES}/scripts/errors.txt)
expect_equal("${run_RESULT}" 1 "exit status")
expect_once("${run_STDERR}" "[error] script line 1: unknown command 'jump'")
expect_once("${run_STDERR}" "[error] script line 2: usage: step SECONDS")
expect_once("${run_STDERR}" "[error] script line 3: usage: frames N")
expect_once("${run_STDERR}" "[error] script line 4: unknown action 'NoSuchAction'")
expect_once("${run_STDERR}" "[error] script line 5: usage: hold NAME x [y] SECONDS")
list(LENGTH run_LINES count)
expect_equal(${count} 1 "the dump after the faults still runs")

# A script from standard input, with comments and blank lines.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/runner-data/stdin.txt "# only comments\n\nframes 3 # three more\ndump Goal\n")
execute_process(COMMAND ${JORVEL} --headless --content-dir ${FIXTURES} --scene RunnerGrid --script -
  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/runner-data/stdin.txt
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 60)
expect_equal("${result}" 0 "exit status of the standard input script")
dump_get(frame "${out}" frame)
expect_equal("${frame}" 4 "frames after 'frames 3'")
