# The level that cannot be done in depth: the first try of the flat view is held back, the view turns
# flat by itself a few seconds later, and right then lands against the goal in its own depth plane.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(DarkTowerImpossible Descend_01 press=TogglePerspective wait=7 Right)
