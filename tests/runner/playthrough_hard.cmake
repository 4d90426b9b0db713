# The hard game, played on from the normal one from a fresh profile, ends with the screen level
# completed and the credits.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Playthrough.cmake)
play_through(DarkTower_Sublevel_End)
