# Forward against the platform, then left into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(PerspectiveAndPlatforms StickyShowcase Move Left)
