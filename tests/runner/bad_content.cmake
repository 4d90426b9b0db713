# Faulty content is reported once each, naming the file and the JSON path, and the rest of the scene
# still loads and runs.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

run_headless(${JORVEL} run --scene BadRunner --script ${FIXTURES}/scripts/grid.txt)
expect_equal("${run_RESULT}" 0 "exit status: bad content is survived")
set(file "${FIXTURES}/scenes/BadRunner.json")
expect_once("${run_STDERR}" "[error] ${file}: /objects/1/components/0/size: expected [x, y, z]")
expect_once("${run_STDERR}" "[error] ${file}: /objects/2/components/0/colour: unknown field")
expect_once("${run_STDERR}" "[error] ${file}: /objects/3/components/0/type: unknown component type 'Spinner'")
expect_once("${run_STDERR}" "[error] ${file}: /objects/4/prefab: unknown prefab 'NoSuchPrefab'")
expect_once("${run_STDERR}" "[error] ${file}: /grid/layers/0/0: '?' (column 1) is not in the legend")
string(REGEX MATCHALL "\\[error\\]" errors "${run_STDERR}")
list(LENGTH errors count)
expect_equal(${count} 5 "error lines")

list(GET run_LINES 0 all)
object_index(survivor "${all}" Survivor)
dump_get(size "${all}" objects ${survivor} components BoxCollider size 0)
expect_equal("${size}" 2.0 "the good object's field")
object_index(unknown "${all}" UnknownPrefab)
string(REGEX MATCHALL "\"name\":\"Box\"" boxes "${all}")
list(LENGTH boxes count)
expect_equal(${count} 2 "grid cells placed around the bad character")

# A malformed file loads nothing and names the place of the fault.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/runner-data/Malformed.json "{\"objects\": [\n  {\"name\": 1,, }\n]}")
run_headless(${JORVEL} broken --scene ${CMAKE_CURRENT_BINARY_DIR}/runner-data/Malformed.json)
expect_equal("${broken_RESULT}" 1 "exit status when the start scene does not load")
expect_contains("${broken_STDERR}" "Malformed.json: parse error at line 2, column")
