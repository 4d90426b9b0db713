# Secrets found by walking the hubs: the one raised over the forest path, the demo hub's three, and
# the main menu counting them against the full game's seven or the demo's three.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

# expect_found(<line> <name> <what>): the dumped secret block has been hit.
function(expect_found line name what)
  object_index(index "${line}" ${name})
  dump_get(found "${line}" objects ${index} components SecretBlock _isAlreadyFound)
  expect_equal("${found}" ON "${what}")
endfunction()

# expect_menu_count(<line> <text>): the main menu's found-secrets counter.
function(expect_menu_count line text)
  object_index(index "${line}" Secrets)
  dump_get(shown "${line}" objects ${index} components Text text)
  expect_equal("${shown}" "${text}" "the main menu's secret counter")
endfunction()

# Along the path to the first bare corner past the drop corner, then up against the block floating
# over it; back down and on along the path.
set(script "${CMAKE_CURRENT_BINARY_DIR}/hub_secrets_forest.txt")
slides(up_to_the_secret 1 Right Forward Right Forward Forward)
slides(on_along_the_path 1 Right)
file(WRITE ${script} "frames 2
${up_to_the_secret}dump RaisedSecret1
action Back
action Back
action Move
settle 1
${on_along_the_path}dump Player
load MainMenu
frames 2
dump Secrets
")
run_headless(${JORVEL} forest --scene LevelSelectForest --script ${script})
expect_clean_run(forest)
list(GET forest_LINES 0 raised)
expect_found("${raised}" RaisedSecret1 "the secret over the forest path")
list(GET forest_LINES 1 onward)
dump_get(position "${onward}" objects 0 position)
string(REGEX REPLACE "[ \n]" "" position "${position}")
expect_equal("${position}" "[18.0,0.0,12.0]" "the player back on the path, at the next corner")
list(GET forest_LINES 2 menu)
expect_menu_count("${menu}" "1 OF 7")

# The demo hub lists the demo catalogue in its order; its pocket secret and both raised ones are
# found on the way along the first group.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../content/prefabs/LevelCatalogue.json catalogue)
string(JSON count LENGTH "${catalogue}" components 0 _demoLevels)
math(EXPR last "${count} - 1")
set(expected_levels "")
foreach(i RANGE ${last})
  string(JSON scene GET "${catalogue}" components 0 _demoLevels ${i} SceneName)
  list(APPEND expected_levels Level${scene})
endforeach()

set(script "${CMAKE_CURRENT_BINARY_DIR}/hub_secrets_demo.txt")
slides(to_the_first_raised_secret 1 Back Forward Right Forward Right Forward Forward)
slides(to_the_second_raised_secret 1 Right Forward Forward)
list(JOIN expected_levels " " level_names)
file(WRITE ${script} "frames 2
dump
dump ${level_names}
${to_the_first_raised_secret}action Back
action Back
action Move
settle 1
${to_the_second_raised_secret}dump Secret RaisedSecret1 RaisedSecret2
load MainMenu
frames 2
dump Secrets
")
run_headless(${JORVEL} demo --content-dir ${FIXTURES}/demo --scene LevelSelectDemo --script ${script})
expect_clean_run(demo)
list(GET demo_LINES 0 hub)
string(REGEX MATCHALL "\"LevelBlock\":{" blocks "${hub}")
list(LENGTH blocks block_count)
expect_equal("${block_count}" "${count}" "level blocks in the demo hub")
list(GET demo_LINES 1 levels)
set(previous_x -1)
foreach(name ${expected_levels})
  object_index(index "${levels}" ${name})
  dump_get(x "${levels}" objects ${index} position 0)
  if(NOT x GREATER previous_x)
    fail("${name} stands before the level listed ahead of it")
  endif()
  set(previous_x ${x})
endforeach()
list(GET demo_LINES 2 secrets)
expect_found("${secrets}" Secret "the demo hub's pocket secret")
expect_found("${secrets}" RaisedSecret1 "the demo hub's first raised secret")
expect_found("${secrets}" RaisedSecret2 "the demo hub's second raised secret")
list(GET demo_LINES 3 menu)
expect_menu_count("${menu}" "3 OF 3")
