# The menus' screen buttons, for players with only a mouse (pressed here by taps, which reach the same
# buttons): from the main menu to the settings and each of its screens and back, a profile chosen and
# full screen switched on.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(script ${CMAKE_CURRENT_BINARY_DIR}/menu_mouse.txt)
# Each press: a button's centre on the 1280x720 screen (the row along the bottom, laid out for 1920x1080
# and scaled), the scene after it.
set(presses
  640 MainMenu:SETTINGS Settings
  490 Settings:GRAPHICS GraphicsSettings
  490 GraphicsSettings:FULL_SCREEN GraphicsSettings
  789 GraphicsSettings:BACK Settings
  640 Settings:CONTROLS Controls
  715 Controls:BACK Settings
  789 Settings:PROFILES ProfileSelect
  416 ProfileSelect:PROFILE_2 ProfileSelect
  1013 ProfileSelect:BACK Settings
  341 Settings:AUDIO AudioSettings
  715 AudioSettings:BACK Settings
  939 Settings:BACK MainMenu)
set(text "step 3\n")
set(expected)
set(buttons)
list(LENGTH presses count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 3)
  math(EXPR scene_index "${index} + 2")
  list(GET presses ${index} x)
  list(GET presses ${scene_index} scene)
  math(EXPR button_index "${index} + 1")
  list(GET presses ${button_index} button)
  list(APPEND buttons ${button})
  string(APPEND text "touch down 0 ${x} 32\nframes 2\ntouch up 0 ${x} 32\nsettle\nstep 3\ndump Player\n")
  list(APPEND expected ${scene})
endforeach()
file(WRITE ${script} "${text}")

run_headless(${JORVEL} run --scene MainMenu --script ${script})
expect_clean_run(run)
expect_dumped_scenes(run "${expected}" ${buttons})

set(data ${CMAKE_CURRENT_BINARY_DIR}/runner-data/menu_mouse)
file(READ ${data}/Jorvel.json state)
dump_get(active "${state}" LastUsedGameProfile)
expect_equal("${active}" 1 "active profile after PROFILE 2")
file(READ ${data}/prefs.json prefs)
dump_get(full "${prefs}" graphicsFullScreen)
expect_equal("${full}" 1 "stored full screen after FULL SCREEN")
