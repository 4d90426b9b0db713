# Pick the chain up, slide it into the slot, and lead it back the whole row into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(StickyShowcase TwoPlayers Right Forward Right Left)
