# Push the block against the breakable one, land against it again and slide back into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(BreakAndPush Mountain_07 Right Right Back)
