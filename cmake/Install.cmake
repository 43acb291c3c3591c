# What an installation holds: the game, its whole asset folder, the menu entry, the
# software-centre description with its screenshots, the icons the asset generator draws, the
# manual page, the copyright file and the changelog. Two layouts:
#  - `cmake --install` (component "game"): <prefix>/bin/glimmerfir and <prefix>/share/glimmerfir,
#    with the licence texts in <prefix>/share/doc/glimmerfir/LICENSES;
#  - the Debian package (component "debian", left out of a plain `cmake --install`; CPack
#    installs it under /usr): /usr/games/glimmerfir and /usr/share/games/glimmerfir, as Debian
#    lays out games. The installed game finds its asset folder from its own place in either.
set(GLIMMERFIR_APP_ID org.glimmerfir.glimmerfir)
set(GLIMMERFIR_DEBIAN_PREFIX /usr)
set(GLIMMERFIR_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(GLIMMERFIR_SHOTS_DIR ${CMAKE_BINARY_DIR}/screenshots)

include(cmake/Docs.cmake)
include(cmake/Screenshots.cmake)

# The dialogs' TrueType file, which the asset generator copies from the system's font package
# into two folders of the asset folder.
set(GLIMMERFIR_SYSTEM_DIALOG_FONT /usr/share/fonts/opentype/dosis/Dosis-Bold.otf)
set(GLIMMERFIR_DIALOG_FONT_FOLDERS gfx/fonts gfx/gui/enterText)

# glimmerfir_install_layout(<bin-dir> <data-dir> COMPONENT <name> [EXCLUDE_FROM_ALL]
#                           [LINK_SYSTEM_FONT])
# LINK_SYSTEM_FONT: the dialogs' font is a link to the font package's file (which the package
# then depends on) instead of a second copy of it.
function(glimmerfir_install_layout bindir datadir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "EXCLUDE_FROM_ALL;LINK_SYSTEM_FONT" "COMPONENT" "")
  set(part COMPONENT ${arg_COMPONENT})
  if(arg_EXCLUDE_FROM_ALL)
    list(APPEND part EXCLUDE_FROM_ALL)
  endif()
  set(doc share/doc/glimmerfir)

  install(TARGETS glimmerfir RUNTIME DESTINATION ${bindir} ${part})
  if(arg_LINK_SYSTEM_FONT)
    install(DIRECTORY ${GLIMMERFIR_ASSET_DIR}/ DESTINATION ${datadir} ${part}
            PATTERN bluehigh.ttf EXCLUDE)
    # Relative links, as Debian wants them within /usr (the package's prefix).
    foreach(folder ${GLIMMERFIR_DIALOG_FONT_FOLDERS})
      set(link ${CMAKE_BINARY_DIR}/system-font/${folder}/bluehigh.ttf)
      file(RELATIVE_PATH target ${GLIMMERFIR_DEBIAN_PREFIX}/${datadir}/${folder}
           ${GLIMMERFIR_SYSTEM_DIALOG_FONT})
      file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/system-font/${folder})
      file(CREATE_LINK ${target} ${link} SYMBOLIC)
      install(FILES ${link} DESTINATION ${datadir}/${folder} ${part})
    endforeach()
  else()
    install(DIRECTORY ${GLIMMERFIR_ASSET_DIR}/ DESTINATION ${datadir} ${part})
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/${GLIMMERFIR_APP_ID}.desktop
          DESTINATION share/applications ${part})
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/${GLIMMERFIR_APP_ID}.metainfo.xml
          DESTINATION share/metainfo ${part})
  foreach(size 48 64 128 256)
    install(FILES ${GLIMMERFIR_ASSET_DIR}/gfx/icon/glimmerfir_${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${GLIMMERFIR_APP_ID}.png
            ${part})
  endforeach()
  install(FILES ${GLIMMERFIR_ASSET_DIR}/gfx/icon/glimmerfir.svg
          DESTINATION share/icons/hicolor/scalable/apps RENAME ${GLIMMERFIR_APP_ID}.svg ${part})
  install(FILES ${GLIMMERFIR_DOC_DIR}/glimmerfir.6.gz DESTINATION share/man/man6 ${part})
  install(FILES ${GLIMMERFIR_DOC_DIR}/copyright ${GLIMMERFIR_DOC_DIR}/changelog.gz
          DESTINATION ${doc} ${part})
  install(FILES ${GLIMMERFIR_SCREENSHOTS} DESTINATION ${doc}/screenshots ${part})
endfunction()

glimmerfir_install_layout(bin share/glimmerfir COMPONENT game)
# A Debian system keeps the texts its copyright file refers to in /usr/share/common-licenses;
# elsewhere they come with the game.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/LICENSES DESTINATION share/doc/glimmerfir COMPONENT game)

glimmerfir_install_layout(games share/games/glimmerfir COMPONENT debian EXCLUDE_FROM_ALL
                          LINK_SYSTEM_FONT)
include(cmake/Package.cmake)
