# Pick the chain up, slide it into the slot so that the player stops beneath the goal, and rise into it.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(StickyShowcase Forest_07 Right Forward Right Forward+Forward)
