# The first level: the opening walkthrough (turn the camera, zoom, pick a direction), then right,
# forward, left onto the air block, back into the soft block, up, and left into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(MovementShowcase BreakAndPush do=CameraRotate,0.01,0 wait=0.6 do=CameraZoom,0.01,0 wait=2.1 do=Left wait=0.7
             Right Forward Left Back Forward+Forward Left)
