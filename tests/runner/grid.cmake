# A scene file given on the command line loads its grid: one object per character, rows running
# from far (large z) to near, each on its layer and with the legend entry's overrides.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene ${FIXTURES}/scenes/RunnerGrid.json --script ${FIXTURES}/scripts/grid.txt)
expect_equal("${run_RESULT}" 0 "exit status")
expect_equal("${run_STDERR}" "" "standard error")
list(LENGTH run_LINES count)
expect_equal(${count} 2 "dump lines")
list(GET run_LINES 0 all)
list(GET run_LINES 1 goal)

dump_get(scene "${all}" scene)
expect_equal("${scene}" RunnerGrid "scene named after the file")
dump_get(frame "${all}" frame)
expect_equal("${frame}" 1 "frame after the first one ran")
string(JSON objects LENGTH "${all}" objects)
expect_equal(${objects} 6 "objects in the grid")

# "###" is the row farthest along z, "#.#" the nearest; characters run along +x.
set(expected_positions "[0,0,1]" "[1,0,1]" "[2,0,1]" "[0,0,0]" "[2,0,0]" "[0,1,1]")
foreach(i RANGE 5)
  dump_get(position "${all}" objects ${i} position)
  string(REGEX REPLACE "[ \n]|\\.0" "" position "${position}")
  list(GET expected_positions ${i} expected)
  expect_equal("${position}" "${expected}" "position of object ${i}")
  dump_get(layer "${all}" objects ${i} layer)
  expect_equal("${layer}" 3 "layer of object ${i}")
endforeach()

dump_get(name "${goal}" objects 0 name)
expect_equal("${name}" Goal "the named dump")
dump_get(trigger "${goal}" objects 0 components BoxCollider isTrigger)
expect_equal("${trigger}" ON "legend override")
