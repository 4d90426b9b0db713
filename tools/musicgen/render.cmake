# Renders one piece of music written in ABC notation into an Ogg Vorbis track:
#   abc2midi (text to MIDI) -> fluidsynth with the General MIDI sound font (MIDI to audio)
#   -> musicgen (mastering and encoding).
# Rendered tracks are kept in CACHE_DIR under the hash of their source and of this recipe, so a
# piece is rendered once; with the track in the cache, none of the renderer's programs is needed.
#
# cmake -DSOURCE=piece.abc -DOUTPUT=piece.ogg -DCACHE_DIR=dir -DMUSICGEN=path -DWORK_DIR=dir -P render.cmake
foreach(var SOURCE OUTPUT CACHE_DIR MUSICGEN WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "render.cmake: ${var} is not set")
  endif()
endforeach()

set(SAMPLE_RATE 44100)
set(SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2)

get_filename_component(name ${SOURCE} NAME_WE)
file(READ ${SOURCE} source_text)
file(READ ${CMAKE_CURRENT_LIST_FILE} recipe_text)
file(READ ${CMAKE_CURRENT_LIST_DIR}/MusicMaster.h master_settings)
file(READ ${CMAKE_CURRENT_LIST_DIR}/MusicMaster.cpp master_text)
string(SHA256 key "${source_text}${recipe_text}${master_settings}${master_text}")
set(cached ${CACHE_DIR}/${name}-${key}.ogg)

if(NOT EXISTS ${cached})
  find_program(ABC2MIDI abc2midi)
  find_program(FLUIDSYNTH fluidsynth)
  if(NOT ABC2MIDI OR NOT FLUIDSYNTH OR NOT EXISTS ${SOUND_FONT})
    message(FATAL_ERROR
      "Cannot render the music track '${name}': the music renderer is missing "
      "(needs abc2midi, fluidsynth and ${SOUND_FONT}: the Debian packages abcmidi, fluidsynth and "
      "fluid-soundfont-gm, which scripts/install-deps.sh installs), and no rendered track for this "
      "source is in ${CACHE_DIR}.")
  endif()
  file(MAKE_DIRECTORY ${WORK_DIR} ${CACHE_DIR})
  set(midi ${WORK_DIR}/${name}.mid)
  set(wave ${WORK_DIR}/${name}.wav)
  file(REMOVE ${midi} ${wave})
  execute_process(COMMAND ${ABC2MIDI} ${SOURCE} -o ${midi} -silent
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0 OR NOT EXISTS ${midi})
    message(FATAL_ERROR "abc2midi could not read ${SOURCE}:\n${log}")
  endif()
  execute_process(COMMAND ${FLUIDSYNTH} -n -i -q -R 1 -C 1 -g 0.5 -r ${SAMPLE_RATE} -O float -T wav -F ${wave} ${SOUND_FONT} ${midi}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0 OR NOT EXISTS ${wave})
    message(FATAL_ERROR "fluidsynth could not render ${midi}:\n${log}")
  endif()
  # Written beside the cache entry and renamed, so an interrupted build leaves no half track.
  execute_process(COMMAND ${MUSICGEN} ${wave} ${cached}.part RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "musicgen could not master ${wave}")
  endif()
  file(RENAME ${cached}.part ${cached})
  file(REMOVE ${midi} ${wave})
endif()

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${cached} ${OUTPUT} ONLY_IF_DIFFERENT)
