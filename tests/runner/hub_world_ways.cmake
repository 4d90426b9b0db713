# The ways between two worlds' hubs, both ways: from the Forest hub's start the player moves up into the
# way above it and rises into the Mountain hub at the landing behind its last lock; a step forward from
# there, down the Mountain's way on, it drops back into the Forest hub onto the first corner ahead of
# the start.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Playthrough.cmake)

read_catalogue()
lay_out_hub(LevelSelectMountain 1)

# Up from a corner, as into a level: forward pressed while forward is chosen chooses up.
set(up "action Left\naction Forward\naction Forward\naction Move\n")
set(forward "action Left\naction Forward\naction Move\n")
set(script ${CMAKE_CURRENT_BINARY_DIR}/hub_world_ways.txt)
file(WRITE ${script} "step 2\nsettle 5\n${up}step 1.2\nsettle 5\ndump Player\n${forward}step 1.2\nsettle 5\ndump Player\n")
run_headless(${JORVEL} ways --scene LevelSelectForest --script ${script})
expect_clean_run(ways)
list(LENGTH ways_LINES count)
expect_equal(${count} 2 "dump lines")

# Corner <step> of <hub>'s staircase from the origin, as a dump writes it.
function(corner var hub step)
  file(READ ${PLAYTHROUGH_CONTENT}/scenes/${hub}.json text)
  string(REGEX MATCH "\"_stepLength\": *([0-9]+)" found "${text}")
  set(length 3)
  if(found)
    set(length ${CMAKE_MATCH_1})
  endif()
  math(EXPR x "(${step} + 1) / 2 * ${length}")
  math(EXPR z "${step} / 2 * ${length}")
  set(${var} "[${x}.0,0.0,${z}.0]" PARENT_SCOPE)
endfunction()
function(player_at line scene step what)
  dump_get(where "${line}" scene)
  expect_equal("${where}" ${scene} "${what}: the scene")
  dump_get(position "${line}" objects 0 position)
  string(REPLACE " " "" position "${position}")
  corner(expected ${scene} ${step})
  expect_equal("${position}" "${expected}" "${what}: where the player stands")
endfunction()

list(GET ways_LINES 0 up)
math(EXPR landing "${LevelSelectMountain_WAY_DOWN} - 1")
player_at("${up}" LevelSelectMountain ${landing} "up the Forest's way back")
list(GET ways_LINES 1 down)
player_at("${down}" LevelSelectForest 2 "down the Mountain's way on")
