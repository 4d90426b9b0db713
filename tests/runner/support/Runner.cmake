# Helpers for the runner scripts: run the executable headless and check what it printed.

# run_headless(<exe> <out-prefix> ARGS...) sets <out-prefix>_STDOUT, _STDERR, _RESULT and _LINES (the dump
# lines as a list) in the caller. Saves go to a data folder of the test's own.
function(run_headless exe prefix)
  get_filename_component(test_name ${CMAKE_SCRIPT_MODE_FILE} NAME_WE)
  file(REMOVE_RECURSE ${CMAKE_CURRENT_BINARY_DIR}/runner-data/${test_name})
  rerun_headless(${exe} ${prefix} ${ARGN})
  foreach(part STDOUT STDERR RESULT LINES)
    set(${prefix}_${part} "${${prefix}_${part}}" PARENT_SCOPE)
  endforeach()
endfunction()

# rerun_headless(<exe> <out-prefix> ARGS...): as run_headless, on the data folder the test's runs so far
# left behind, as a restart of the game would find it.
function(rerun_headless exe prefix)
  get_filename_component(test_name ${CMAKE_SCRIPT_MODE_FILE} NAME_WE)
  set(data_dir ${CMAKE_CURRENT_BINARY_DIR}/runner-data/${test_name})
  execute_process(COMMAND ${exe} --headless --data-dir ${data_dir} --content-dir ${FIXTURES} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 120)
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  set(${prefix}_STDOUT "${out}" PARENT_SCOPE)
  set(${prefix}_STDERR "${err}" PARENT_SCOPE)
  set(${prefix}_RESULT "${result}" PARENT_SCOPE)
  set(${prefix}_LINES "${lines}" PARENT_SCOPE)
endfunction()

# expect_clean_run(<out-prefix>): the run ended with status 0 and reported no error.
function(expect_clean_run prefix)
  expect_equal("${${prefix}_RESULT}" 0 "exit status:\n${${prefix}_STDERR}")
  string(FIND "${${prefix}_STDERR}" "[error]" error_at)
  expect_equal(${error_at} -1 "errors on standard error:\n${${prefix}_STDERR}")
endfunction()

# expect_dumped_scenes(<out-prefix> <scenes> [<labels>]): the run printed one dump line per scene in the
# list <scenes>, each made in that scene; a failure names the dump by its entry in <labels> (a list of the
# same length), else by its index.
function(expect_dumped_scenes prefix scenes)
  set(labels "${ARGN}")
  list(LENGTH ${prefix}_LINES lines)
  list(LENGTH scenes count)
  expect_equal(${lines} ${count} "dump lines")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    list(GET ${prefix}_LINES ${index} line)
    list(GET scenes ${index} scene)
    if(labels)
      list(GET labels ${index} label)
    else()
      set(label "step ${index}")
    endif()
    dump_get(where "${line}" scene)
    expect_equal("${where}" ${scene} "scene after ${label}")
  endforeach()
endfunction()

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(expect_equal actual expected what)
  if(NOT "${actual}" STREQUAL "${expected}")
    fail("${what}: expected '${expected}', got '${actual}'")
  endif()
endfunction()

function(expect_contains text needle)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    fail("expected to find '${needle}' in:\n${text}")
  endif()
endfunction()

# Fails unless needle occurs exactly once in text.
function(expect_once text needle)
  string(FIND "${text}" "${needle}" first)
  string(FIND "${text}" "${needle}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    fail("expected '${needle}' exactly once in:\n${text}")
  endif()
endfunction()

# dump_get(<var> <line> <json-path...>) reads a value of a dump line.
function(dump_get var line)
  string(JSON value ERROR_VARIABLE error GET "${line}" ${ARGN})
  if(error)
    fail("dump line has no ${ARGN}: ${error}\n${line}")
  endif()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# object_index(<var> <line> <name>) finds the index of the first dumped object with that name.
function(object_index var line name)
  string(JSON count LENGTH "${line}" objects)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON object_name GET "${line}" objects ${i} name)
      if(object_name STREQUAL name)
        set(${var} ${i} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
  fail("no object '${name}' in the dump:\n${line}")
endfunction()

# expect_focus(<line> <a> <b> <what>): the focus of the first two dumped objects, both players.
function(expect_focus line a b what)
  dump_get(focus_a "${line}" objects 0 components Player _focused)
  dump_get(focus_b "${line}" objects 1 components Player _focused)
  expect_equal("${focus_a}/${focus_b}" "${a}/${b}" "focus of PlayerA/PlayerB ${what}")
endfunction()

# append_solution_script(<var> <solution text>) appends the runner lines of a stored solution to <var>.
function(append_solution_script var solution)
  string(JSON lines LENGTH "${solution}" script)
  set(text "${${var}}")
  math(EXPR last "${lines} - 1")
  foreach(i RANGE ${last})
    string(JSON line GET "${solution}" script ${i})
    string(APPEND text "${line}\n")
  endforeach()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# slides(<var> <settle seconds> <direction>...) sets <var> to the runner lines of one slide per
# direction, each followed by a settle of at most that many seconds.
function(slides var seconds)
  set(text "")
  foreach(direction ${ARGN})
    string(APPEND text "action ${direction}\naction Move\nsettle ${seconds}\n")
  endforeach()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
