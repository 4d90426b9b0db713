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

# Times beyond an hour of simulation are refused at once instead of running for ever.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/runner-data/unbounded.txt
  "step 1e300\nframes 9223372036854775807\nsettle 1e9\nhold Forward 1 1e300\nframes 3600001\n"
  "key <Keyboard>/space 1e300\nstep 0.5\ndump Goal\n")
run_headless(${JORVEL} unbounded --scene RunnerGrid --script ${CMAKE_CURRENT_BINARY_DIR}/runner-data/unbounded.txt)
expect_equal("${unbounded_RESULT}" 1 "exit status of the unbounded times")
expect_once("${unbounded_STDERR}" "[error] script line 1: usage: step SECONDS (a number of seconds from 0 to 3600)")
expect_once("${unbounded_STDERR}" "[error] script line 2: usage: frames N (a whole number from 0 to 3600000)")
expect_once("${unbounded_STDERR}" "[error] script line 3: usage: settle [MAX_SECONDS] (from 0 to 3600)")
expect_once("${unbounded_STDERR}" "[error] script line 4: hold needs a duration from 0 to 3600 seconds")
expect_once("${unbounded_STDERR}" "[error] script line 5: usage: frames N")
expect_once("${unbounded_STDERR}" "[error] script line 6: usage: key CONTROL [SECONDS]")
dump_get(frame "${unbounded_STDOUT}" frame)
expect_equal("${frame}" 31 "only the first frame and the bounded step ran")

run_headless(${JORVEL} fps --scene RunnerGrid --fps 1e300)
expect_equal("${fps_RESULT}" 2 "exit status for an unbounded frame rate")
expect_contains("${fps_STDERR}" "invalid value for --fps: '1e300' (frames per second from 1 to 1000)")
