# The first cube stops against the second one, which puts it in the goal's row.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(TwoPlayers Showcase Right Forward Left)
