# The graphics screen on a display offering four sizes (1280x720 twice, at two refresh rates): forward
# into FULL SCREEN, then down to the first row and into 1024x768 changes the window's mode and stores it.
# A restart comes up in that mode with its block lit; a display that no longer offers it logs that,
# keeps the size in use and leaves the screen playable.
include(${CMAKE_CURRENT_LIST_DIR}/support/Runner.cmake)

set(data ${CMAKE_CURRENT_BINARY_DIR}/runner-data/menu_graphics)
file(REMOVE_RECURSE ${data})
set(modes 1920x1080@60,1680x1050@60,1280x720@60,1280x720@75,1024x768@60)

# selected_size(<var> <dump line>): "WxH" of the lit resolution block, or "none".
function(selected_size var line)
  set(${var} none PARENT_SCOPE)
  string(JSON count LENGTH "${line}" objects)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON selected ERROR_VARIABLE missing GET "${line}" objects ${i} components ResolutionKeyBlock _isSelected)
    if(NOT missing AND selected)
      string(JSON width GET "${line}" objects ${i} components ResolutionKeyBlock _resolutionForBlock width)
      string(JSON height GET "${line}" objects ${i} components ResolutionKeyBlock _resolutionForBlock height)
      set(${var} ${width}x${height} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(WRITE ${data}-choose.txt "step 3\naction Move\nsettle 5\naction Back\naction Move\nsettle 5\n"
  "action Back\naction Move\nsettle 5\naction Forward\naction Move\nsettle 5\n"
  "dump ResolutionKeyBlockLeft ResolutionKeyBlockRight\n")
rerun_headless(${JORVEL} choose --display-modes ${modes} --scene GraphicsSettings --script ${data}-choose.txt)
expect_equal("${choose_RESULT}" 0 "exit status:\n${choose_STDERR}")
expect_contains("${choose_STDERR}" "Resolution changed to: 1024x768")
list(GET choose_LINES 0 chosen)
string(JSON blocks LENGTH "${chosen}" objects)
expect_equal(${blocks} 4 "resolution blocks for four sizes")
selected_size(size "${chosen}")
expect_equal("${size}" 1024x768 "the lit block once chosen")
file(READ ${data}/prefs.json stored)
dump_get(width "${stored}" graphicsWidth)
dump_get(height "${stored}" graphicsHeight)
dump_get(full "${stored}" graphicsFullScreen)
expect_equal("${width}x${height}/${full}" 1024x768/1 "stored size and full screen")

file(WRITE ${data}-restart.txt "dump ResolutionKeyBlockLeft ResolutionKeyBlockRight FullScreen\n")
rerun_headless(${JORVEL} restart --display-modes ${modes} --scene GraphicsSettings --script ${data}-restart.txt)
expect_equal("${restart_RESULT}" 0 "exit status:\n${restart_STDERR}")
list(GET restart_LINES 0 restarted)
selected_size(size "${restarted}")
expect_equal("${size}" 1024x768 "the lit block after a restart")
object_index(switch "${restarted}" FullScreen)
dump_get(full "${restarted}" objects ${switch} components ToggleKeyBlock _active)
expect_equal("${full}" ON "the full-screen switch after a restart")

# The smaller display: right to the other corner, then up into BACK.
file(WRITE ${data}-gone.txt "dump ResolutionKeyBlockLeft ResolutionKeyBlockRight\nstep 3\naction Right\naction Move\nsettle 5\n"
  "action Forward\naction Forward\naction Move\nsettle\ndump Player\n")
rerun_headless(${JORVEL} gone --display-modes 1920x1080@60,1280x720@60 --scene GraphicsSettings --script ${data}-gone.txt)
expect_equal("${gone_RESULT}" 0 "exit status:\n${gone_STDERR}")
expect_contains("${gone_STDERR}" "[error] The stored resolution 1024x768 is not offered by the display; the current one is kept")
list(GET gone_LINES 0 kept)
selected_size(size "${kept}")
expect_equal("${size}" 1280x720 "the lit block when the stored size is gone")
list(GET gone_LINES 1 left)
dump_get(scene "${left}" scene)
expect_equal("${scene}" Settings "scene after BACK")
