# Lays out the application folder from the assets: the program's own files are
# refreshed on every build; the data folders are copied only when they are not
# there yet, so stories, pictures, options and the path file made by users survive.
# Inputs: SRC (assets folder), DEST (application folder), HASHER, PRERENDER.
file(MAKE_DIRECTORY ${DEST})
if(EXISTS ${SRC}/art)
  file(COPY ${SRC}/art DESTINATION ${DEST})
endif()
# The first window's picture, drawn ahead (PRERENDER: the drawing tool).
if(DEFINED PRERENDER AND EXISTS ${DEST}/art/bg_intro.svg)
  # Drawings ahead that earlier versions kept in other forms are not read any more.
  file(GLOB stale ${DEST}/art/bg_intro@*.png ${DEST}/art/bg_intro@*.rgba ${DEST}/art/bg_intro@*.argb32)
  if(stale)
    file(REMOVE ${stale})
  endif()
  # The intro's picture in every language it has words in (art/de...), too.
  file(GLOB localised ${DEST}/art/*/bg_intro.svg)
  set(artfolders ${DEST}/art)
  foreach(svg ${localised})
    get_filename_component(folder ${svg} DIRECTORY)
    list(APPEND artfolders ${folder})
  endforeach()
  foreach(folder ${artfolders})
    execute_process(COMMAND ${PRERENDER} ${folder} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(WARNING "The intro's picture could not be drawn ahead in ${folder}; the program draws it at start")
    endif()
  endforeach()
endif()
if(EXISTS ${SRC}/waves)
  file(COPY ${SRC}/waves DESTINATION ${DEST})
else()
  file(MAKE_DIRECTORY ${DEST}/waves)
endif()
# The kinds-of-story document, with its twins in other languages (storytypelist_de.rtf...).
file(GLOB storytypes ${SRC}/storytypelist.rtf ${SRC}/storytypelist_*.rtf)
if(storytypes)
  file(COPY ${storytypes} DESTINATION ${DEST})
endif()
foreach(folder storypicsets symbols endings)
  if(NOT EXISTS "${DEST}/${folder}")
    if(EXISTS "${SRC}/data/${folder}")
      file(COPY "${SRC}/data/${folder}" DESTINATION ${DEST})
    else()
      file(MAKE_DIRECTORY "${DEST}/${folder}")
    endif()
  endif()
endforeach()
file(MAKE_DIRECTORY "${DEST}/saved stories")

# The installation's default teacher password, taken from the environment of the
# build (FABLEWICK_DEFAULT_PASSWORD) and kept only in its hashed form. Without it
# an earlier install.ini stays as it is.
if(DEFINED ENV{FABLEWICK_DEFAULT_PASSWORD})
  execute_process(COMMAND ${HASHER} OUTPUT_VARIABLE stored
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not hash the default teacher password")
  endif()
  file(WRITE ${DEST}/install.ini "[install]\nDefaultPassword=${stored}\n")
endif()
