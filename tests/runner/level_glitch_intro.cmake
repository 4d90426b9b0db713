# The glitch's first level: the flat view lines the cube up with the goal, and left takes it there.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(GlitchIntro Ascend_01 press=TogglePerspective Left)
