# cmake --install into a fresh prefix, then the installed game plays a scene headless from the
# content it installed (a scene copied there exists nowhere else).
include(${CMAKE_CURRENT_LIST_DIR}/../runner/support/Runner.cmake)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE result)
expect_equal("${result}" 0 "cmake --install: ${err}")

foreach(installed bin/jorvel share/jorvel/content/scenes/Showcase.json share/jorvel/content/fonts/DejaVuSans.ttf
        share/jorvel/content/audio/undo.wav share/applications/jorvel.desktop
        share/icons/hicolor/scalable/apps/jorvel.svg)
  if(NOT EXISTS ${PREFIX}/${installed})
    fail("not installed: ${installed}")
  endif()
endforeach()
file(GLOB_RECURSE build_files ${PREFIX}/share/jorvel/content/*.cmake ${PREFIX}/share/jorvel/content/CMakeFiles/*)
expect_equal("${build_files}" "" "build files among the installed content")
file(GLOB notices ${PREFIX}/share/doc/*/LICENSE ${PREFIX}/share/doc/*/THIRD_PARTY_NOTICES)
list(LENGTH notices notice_count)
expect_equal(${notice_count} 2 "licence and notices installed")
file(READ ${PREFIX}/share/applications/jorvel.desktop desktop)
expect_contains("${desktop}" "Exec=${PREFIX}/bin/jorvel\n")
expect_contains("${desktop}" "Icon=jorvel\n")

file(COPY_FILE ${PREFIX}/share/jorvel/content/scenes/Showcase.json ${PREFIX}/share/jorvel/content/scenes/OnlyInstalled.json)
file(WRITE ${PREFIX}/script.txt "action Right\naction Move\nsettle\ndump Player\n")
execute_process(COMMAND ${PREFIX}/bin/jorvel --headless --data-dir ${PREFIX}/data --scene OnlyInstalled
    --script ${PREFIX}/script.txt
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 120)
expect_equal("${result}" 0 "the installed game's exit status: ${err}")
string(FIND "${err}" "[error]" error_at)
expect_equal(${error_at} -1 "errors on standard error:\n${err}")
dump_get(position "${out}" objects 0 position)
string(REGEX REPLACE "[ \n]" "" position "${position}")
expect_equal("${position}" "[5.0,0.0,0.0]" "the player after one slide to the right")
