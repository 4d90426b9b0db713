# The normal game, played from a fresh profile through the levels and the hubs, ends with the light
# tower completed.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Playthrough.cmake)
play_through(LightTower)
