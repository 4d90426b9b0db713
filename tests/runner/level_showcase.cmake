# Two cubes take turns as each other's stop; the last normal level of the world leads back to its hub.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(Mountain_13 LevelSelectMountain Move SwitchPlayer Right Forward SwitchPlayer Right SwitchPlayer Back Left
             Back SwitchPlayer Left Forward)
