# The main menu played with the cube: sliding into each entry opens its scene and the menu action comes
# back; the settings screen's entries open theirs, and each screen's own way back leads to where it
# came from.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(script ${CMAKE_CURRENT_BINARY_DIR}/menu_entries.txt)
# Each visit: the moves into an entry, the scene that entry opens, then the menu action. The cube starts
# aimed forward (a forward key now would aim it up), so the first entry is only a slide.
set(visits
  "Move" MovementShowcase
  "Left" LevelSelectMountain
  "Right" Settings
  "Back:Right" ProfileSelect)
set(text "step 3\n")
set(expected)
list(LENGTH visits count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
  math(EXPR scene_index "${index} + 1")
  list(GET visits ${index} moves)
  list(GET visits ${scene_index} scene)
  string(REPLACE ":" ";" moves "${moves}")
  foreach(move ${moves})
    if(NOT move STREQUAL "Move")
      string(APPEND text "action ${move}\n")
    endif()
    string(APPEND text "action Move\nsettle 5\n")
  endforeach()
  string(APPEND text "settle\ndump Player\naction GoToMenu\nsettle\nstep 3\ndump Player\n")
  list(APPEND expected ${scene} MainMenu)
endforeach()
# Settings and its screens, each left through its own block (graphics: up from the right-hand corner;
# controls: down, then left; profiles: round past profile three's switch; audio: left of the music switch).
string(APPEND text "action Right\naction Move\nsettle\nstep 3\n"
  "action Left\naction Move\nsettle\nstep 3\ndump Player\n"
  "action Right\naction Move\nsettle 5\naction Forward\naction Forward\naction Move\nsettle\nstep 3\ndump Player\n"
  "action Right\naction Move\nsettle\nstep 3\ndump Player\n"
  "action Back\naction Back\naction Move\nsettle 5\naction Left\naction Move\nsettle\nstep 3\ndump Player\n"
  "action Back\naction Move\nsettle 5\naction Right\naction Move\nsettle\nstep 3\ndump Player\n"
  "action Right\naction Move\nsettle 5\naction Forward\naction Move\nsettle 5\naction Left\naction Move\nsettle 5\n"
  "action Back\naction Move\nsettle 5\naction Right\naction Move\nsettle\nstep 3\ndump Player\n"
  "action Forward\naction Forward\naction Move\nsettle\nstep 3\ndump Player\n"
  "action Back\naction Move\nsettle 5\naction Left\naction Move\nsettle\nstep 3\ndump Player\n")
list(APPEND expected GraphicsSettings Settings Controls Settings ProfileSelect Settings AudioSettings Settings)
file(WRITE ${script} "${text}")

run_headless(${JORVEL} run --scene MainMenu --script ${script})
expect_clean_run(run)
expect_dumped_scenes(run "${expected}")
