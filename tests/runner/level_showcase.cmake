# Forward against the air block, right, left into the soft block and on out of it into the goal; the
# last level of the world leads back to its hub.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(Showcase LevelSelectMountain Move Right Left Left)
