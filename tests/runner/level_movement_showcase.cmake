# The first level: past the walkthrough, right, forward, left onto the air block, back into the soft
# block, up, and left into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(MovementShowcase Mountain_02 walkthrough Right Forward Left Back Forward+Forward Left)
