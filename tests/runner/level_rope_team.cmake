# Two cubes take turns as each other's stop and wear a breakable block down; the last normal level of
# the world leads back to its hub.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(Mountain_13 LevelSelectMountain press=SwitchPlayer Left Forward Right Back Left Forward Right Back
             press=SwitchPlayer Right Back Right)
