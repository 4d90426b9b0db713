# The tower: up, right, up, left, up to the goal at its top; the last level of its world leads to its
# hub.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(LightTower LevelSelectAscend Forward Right Forward+Forward Left Forward+Forward)
