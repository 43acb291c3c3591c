# The installed documentation, made in ${GLIMMERFIR_DOC_DIR}: the manual page and the changelog,
# gzipped without a time stamp so the same sources give the same bytes, and the
# machine-readable copyright file (cmake/CopyrightFile.cmake).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(GLIMMERFIR_FONT_NOTICE /usr/share/doc/fonts-dosis/copyright)
file(MAKE_DIRECTORY ${GLIMMERFIR_DOC_DIR})

configure_file(${CMAKE_SOURCE_DIR}/desktop/glimmerfir.6.in ${GLIMMERFIR_DOC_DIR}/glimmerfir.6
               @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/changelog ${GLIMMERFIR_DOC_DIR}/changelog COPYONLY)
foreach(page glimmerfir.6 changelog)
  add_custom_command(OUTPUT ${GLIMMERFIR_DOC_DIR}/${page}.gz
    COMMAND ${GZIP_PROGRAM} -9 --no-name --keep --force ${GLIMMERFIR_DOC_DIR}/${page}
    DEPENDS ${GLIMMERFIR_DOC_DIR}/${page}
    VERBATIM)
endforeach()

file(GLOB licence_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSES/*.txt)
add_custom_command(OUTPUT ${GLIMMERFIR_DOC_DIR}/copyright
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_SOURCE_DIR}/desktop/copyright.in
          -DLICENSES=${CMAKE_SOURCE_DIR}/LICENSES -DFONT_NOTICE=${GLIMMERFIR_FONT_NOTICE}
          -DOUTPUT=${GLIMMERFIR_DOC_DIR}/copyright -P ${CMAKE_SOURCE_DIR}/cmake/CopyrightFile.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/desktop/copyright.in ${CMAKE_SOURCE_DIR}/cmake/CopyrightFile.cmake
          ${GLIMMERFIR_FONT_NOTICE} ${licence_texts}
  COMMENT "Copyright file for the installed game"
  VERBATIM)

add_custom_target(docs ALL DEPENDS ${GLIMMERFIR_DOC_DIR}/glimmerfir.6.gz
                  ${GLIMMERFIR_DOC_DIR}/changelog.gz ${GLIMMERFIR_DOC_DIR}/copyright)

# The release named in the changelog and the metainfo is the project's version.
file(STRINGS ${CMAKE_SOURCE_DIR}/desktop/changelog changelog_top LIMIT_COUNT 1)
file(READ ${CMAKE_SOURCE_DIR}/desktop/${GLIMMERFIR_APP_ID}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
set(metainfo_release "${CMAKE_MATCH_1}")
if(NOT changelog_top MATCHES "^glimmerfir \\(${PROJECT_VERSION}\\) "
   OR NOT metainfo_release STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release of desktop/changelog ('${changelog_top}') and of the "
                      "metainfo (${metainfo_release}) must be the project's version "
                      "${PROJECT_VERSION}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/desktop/changelog
             ${CMAKE_SOURCE_DIR}/desktop/${GLIMMERFIR_APP_ID}.metainfo.xml)
