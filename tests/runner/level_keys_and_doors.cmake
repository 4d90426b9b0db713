# Two keys of three open the door; through it to the far block, then right into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(KeysAndDoors Desert_09 Left Right Forward Left Forward Right)
