# cmake --install lays out the application folder under the prefix
# (<prefix>/lib/fablewick), with a launcher on the PATH, a desktop entry and an icon.
# FABLEWICK_DEFAULT_PASSWORD in the environment of the install sets the default teacher
# password (stored hashed). FABLEWICK_ADMIN_FOLDER (a cache setting) puts the shared data
# in a folder of the school's choosing instead of the application folder.
include(GNUInstallDirs)
set(FABLEWICK_ADMIN_FOLDER "" CACHE PATH "Folder for the shared data (pictures, options, stories)")
set(FW_INSTALL_APPDIR ${CMAKE_INSTALL_LIBDIR}/fablewick)

install(TARGETS fablewick RUNTIME DESTINATION ${FW_INSTALL_APPDIR})
install(TARGETS fablewick-video fablewick-sound fablewick-print fablewick-metafile fablewick-password
                fablewick-display
        LIBRARY DESTINATION ${FW_INSTALL_APPDIR})
install(FILES ${FW_QM_FILES} DESTINATION ${FW_INSTALL_APPDIR}/translations)
install(CODE "
  set(appdir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${FW_INSTALL_APPDIR}\")
  execute_process(COMMAND \${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/assets -DDEST=\${appdir}
                          -DHASHER=$<TARGET_FILE:fablewick-hashpassword>
                          -DPRERENDER=$<TARGET_FILE:fablewick-prerender>
                          -P ${CMAKE_SOURCE_DIR}/scripts/stage-appfolder.cmake
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"Could not lay out the application folder\")
  endif()
  # The path file's own folder, for the school to give to its teachers.
  file(MAKE_DIRECTORY \"\${appdir}/school\")
  set(admin \"${FABLEWICK_ADMIN_FOLDER}\")
  if(NOT admin STREQUAL \"\")
    foreach(folder storypicsets symbols endings \"saved stories\")
      if(NOT EXISTS \"\$ENV{DESTDIR}\${admin}/\${folder}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${admin}\")
        file(COPY \"\${appdir}/\${folder}\" DESTINATION \"\$ENV{DESTDIR}\${admin}\")
      endif()
    endforeach()
    file(WRITE \"\${appdir}/school/FWpath.fwp\" \"\\\"\${admin}\\\"\\r\\n\")
  endif()
")

file(RELATIVE_PATH FW_LAUNCHER_TO_APPDIR /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${FW_INSTALL_APPDIR})
configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/fablewick.in ${CMAKE_BINARY_DIR}/fablewick-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/fablewick-launcher DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME fablewick)
# The school's set-up, run by root on the server (see the README).
file(RELATIVE_PATH FW_SETUP_TO_APPDIR /prefix/${CMAKE_INSTALL_SBINDIR} /prefix/${FW_INSTALL_APPDIR})
configure_file(${CMAKE_SOURCE_DIR}/scripts/setup-school.sh ${CMAKE_BINARY_DIR}/fablewick-setup-school @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/fablewick-setup-school DESTINATION ${CMAKE_INSTALL_SBINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/fablewick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/io.github.fablewick.Fablewick.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/fablewick.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon drawn at the theme's fixed sizes, for menus and panels that want pictures.
add_executable(fablewick-render-icon ${CMAKE_SOURCE_DIR}/tools/render-icon.cpp)
target_link_libraries(fablewick-render-icon PRIVATE Qt6::Gui Qt6::Svg)
set(FW_ICON_SIZES 16 22 24 32 48 64 128 256)
set(FW_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${FW_ICON_DIR}/256x256/apps/fablewick.png
  COMMAND fablewick-render-icon ${CMAKE_SOURCE_DIR}/assets/art/fablewick.svg ${FW_ICON_DIR} ${FW_ICON_SIZES}
  DEPENDS fablewick-render-icon ${CMAKE_SOURCE_DIR}/assets/art/fablewick.svg
  COMMENT "Drawing the icon at the theme's sizes"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${FW_ICON_DIR}/256x256/apps/fablewick.png)
foreach(size ${FW_ICON_SIZES})
  install(FILES ${FW_ICON_DIR}/${size}x${size}/apps/fablewick.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
