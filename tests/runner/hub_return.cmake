# Two levels finished in a row lead back to the hub: the player is put before the block of the level
# just left, both checkboxes tick, the camera flies to the lock that has become openable and the lock
# shows itself open. The next visit ticks nothing and flies nowhere.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(script "${CMAKE_CURRENT_BINARY_DIR}/hub_return.txt")
slides(twice_round_the_ring 5 Left Forward Right Back Left Forward Right Back)
file(WRITE ${script} "frames 2
action SwitchPlayer
frames 2
action Move
settle 5
action Left
action Move
settle 5
action Back
action Move
settle 5
action SwitchPlayer
frames 2
action Forward
action Move
settle 5
action Left
action Move
settle 5
action Back
action Move
settle 5
action Right
action Move
settle
frames 2
action SwitchPlayer
frames 2
${twice_round_the_ring}action SwitchPlayer
frames 2
action Right
action Move
settle 5
action Back
action Move
settle 5
action Right
action Move
settle
dump Player LevelMountain_13 Hub
step 2
dump Hub LevelMountain_12/Canvas/Completed LevelMountain_13/Canvas/Completed Lock1/Model/Front/Open
step 5
dump CameraRig Lock1
step 2
dump Lock1/Model/Front/Open
step 7
dump CameraRig Player
load LevelSelectMountain
dump Lock1/Model/Front/Open
step 5
dump Hub LevelMountain_13/Canvas/Completed CameraRig Player
")
run_headless(${JORVEL} hub --scene Mountain_12 --script ${script})
expect_clean_run(hub)
list(LENGTH hub_LINES count)
expect_equal(${count} 7 "dump lines")

function(field var line name)
  object_index(index "${line}" ${name})
  dump_get(value "${line}" objects ${index} ${ARGN})
  set(${var} "${value}" PARENT_SCOPE)
endfunction()
# Squared horizontal distance between two dumped positions, each coordinate rounded to whole units.
function(distance var a b)
  string(JSON ax GET "${a}" 0)
  string(JSON az GET "${a}" 2)
  string(JSON bx GET "${b}" 0)
  string(JSON bz GET "${b}" 2)
  foreach(v ax az bx bz)
    set(whole "${${v}}")
    if(whole MATCHES "^(-?)([0-9]+)\\.([0-9])")
      set(whole ${CMAKE_MATCH_2})
      if(CMAKE_MATCH_3 GREATER_EQUAL 5)
        math(EXPR whole "${whole} + 1")
      endif()
      set(whole "${CMAKE_MATCH_1}${whole}")
    endif()
    set(${v} ${whole})
  endforeach()
  math(EXPR dx "${ax} - ${bx}")
  math(EXPR dz "${az} - ${bz}")
  math(EXPR d "${dx} * ${dx} + ${dz} * ${dz}")
  set(${var} ${d} PARENT_SCOPE)
endfunction()

list(GET hub_LINES 0 arrived)
dump_get(scene "${arrived}" scene)
expect_equal("${scene}" LevelSelectMountain "the last level of the world leads to the hub")
field(player "${arrived}" Player position)
field(block "${arrived}" LevelMountain_13 position)
string(JSON bx GET "${block}" 0)
string(JSON bz GET "${block}" 2)
string(REPLACE " " "" player "${player}")
expect_equal("${player}" "[${bx},0.0,${bz}]" "the player lands under the block of the level just left")

list(GET hub_LINES 1 ticked)
field(ticks "${ticked}" Hub components LevelSelectManager NumberOfCompletedLevels)
expect_equal("${ticks}" 2 "both completions tick")
object_index(first "${ticked}" Completed)
dump_get(shown "${ticked}" objects ${first} active)
expect_equal("${shown}" ON "the first block shows its completion")
math(EXPR second "${first} + 1")
dump_get(shown "${ticked}" objects ${second} active)
expect_equal("${shown}" ON "the second block shows its completion")
field(open "${ticked}" Open active)
expect_equal("${open}" OFF "the lock still looks closed before the camera has been there")

list(GET hub_LINES 2 looking)
field(rig "${looking}" CameraRig position)
field(lock "${looking}" Lock1 position)
distance(apart "${rig}" "${lock}")
if(apart GREATER 1)
  fail("the camera looks at the openable lock: rig ${rig}, lock ${lock}")
endif()
list(GET hub_LINES 3 charged)
field(open "${charged}" Open active)
expect_equal("${open}" ON "charged, the lock shows itself open")
list(GET hub_LINES 4 back)
field(rig "${back}" CameraRig position)
field(player "${back}" Player position)
distance(apart "${rig}" "${player}")
if(apart GREATER 1)
  fail("the camera returns to the player: rig ${rig}, player ${player}")
endif()
set(save "${CMAKE_CURRENT_BINARY_DIR}/runner-data/hub_return/Jorvel.json")
file(READ ${save} saved)
string(JSON looked GET "${saved}" ProfileOne GameProgress LevelLockBlocksHaveBeenLookedAtIDs)
expect_contains("${looked}" "\"MountainLock1\"")
string(JSON completed GET "${saved}" ProfileOne GameProgress CompletedLevelsSceneName)
expect_contains("${completed}" "\"Mountain_12\"")
expect_contains("${completed}" "\"Mountain_13\"")

list(GET hub_LINES 5 again)
field(open "${again}" Open active)
expect_equal("${open}" ON "on the next visit the lock shows open at once")
list(GET hub_LINES 6 later)
field(ticks "${later}" Hub components LevelSelectManager NumberOfCompletedLevels)
expect_equal("${ticks}" 0 "nothing ticks again")
field(shown "${later}" Completed active)
expect_equal("${shown}" OFF "the completion text belongs to the tick")
field(rig "${later}" CameraRig position)
field(player "${later}" Player position)
distance(apart "${rig}" "${player}")
if(apart GREATER 1)
  fail("the camera stays with the player: rig ${rig}, player ${player}")
endif()
