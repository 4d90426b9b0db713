# In the flat view the perspective block on the floor stops the slide, and up leads into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(PerspectiveAndPlatforms Forest_05 press=TogglePerspective Right Forward)
