# Two cubes take turns as each other's stop; the last normal level of the world leads back to its hub.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(Mountain_13 LevelSelectMountain Move press=SwitchPlayer Right Forward press=SwitchPlayer Right press=SwitchPlayer Back Left
             Back press=SwitchPlayer Left Forward)
