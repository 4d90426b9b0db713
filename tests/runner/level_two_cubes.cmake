# The first cube goes ahead; the second one stops against it, which puts the second in the goal's row.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(Mountain_11 Mountain_12 press=SwitchPlayer Move Right press=SwitchPlayer Forward press=SwitchPlayer Left Forward)
