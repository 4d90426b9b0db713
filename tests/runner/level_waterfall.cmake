# Push the cutter out of the column, wait for the water to reach its key and open the door, go
# through it and forward into the goal.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/Levels.cmake)
finish_level(Waterfall Desert_05 wait=1 Right wait=3.6 Left Forward)
