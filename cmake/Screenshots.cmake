# The screenshots the metainfo shows in software centres, taken by the game itself, headless,
# from the build's asset folder: the main menu, a level and the tree. Each is described by its
# input script in desktop/screenshots/ (<name>.input; its first line "# frame N [level FILE]"
# gives the frame of the picture and, for a level, the level file to start in).
# The metainfo names every picture by the URL its release publishes it at,
#   https://glimmerfir.org/screenshots/<version>/<name>.png
# and that URL pattern is checked here, so the installed pictures are the published ones.
set(GLIMMERFIR_SCREENSHOT_URL https://glimmerfir.org/screenshots/${PROJECT_VERSION})
file(GLOB shot_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/desktop/screenshots/*.input)
file(READ ${CMAKE_SOURCE_DIR}/desktop/${GLIMMERFIR_APP_ID}.metainfo.xml metainfo)
string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${metainfo}")
list(LENGTH images image_count)
list(LENGTH shot_scripts script_count)
if(NOT image_count EQUAL script_count)
  message(FATAL_ERROR "The metainfo shows ${image_count} screenshots; desktop/screenshots/ "
                      "describes ${script_count}")
endif()

set(GLIMMERFIR_SCREENSHOTS)
foreach(script ${shot_scripts})
  get_filename_component(name ${script} NAME_WE)
  if(NOT metainfo MATCHES ">${GLIMMERFIR_SCREENSHOT_URL}/${name}.png</image>")
    message(FATAL_ERROR "The metainfo does not show ${GLIMMERFIR_SCREENSHOT_URL}/${name}.png")
  endif()
  file(STRINGS ${script} header LIMIT_COUNT 1)
  if(NOT header MATCHES "^# frame ([0-9]+)( level ([^ ]+))?$")
    message(FATAL_ERROR "${script} does not start with \"# frame N [level FILE]\"")
  endif()
  set(shot ${GLIMMERFIR_SHOTS_DIR}/${name}.png)
  add_custom_command(OUTPUT ${shot}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:glimmerfir> -DASSETS=${GLIMMERFIR_ASSET_DIR}
            -DWORK=${GLIMMERFIR_SHOTS_DIR}/${name}.run -DFRAME=${CMAKE_MATCH_1}
            -DINPUT=${script} -DLEVEL=${CMAKE_MATCH_3} -DOUTPUT=${shot}
            -P ${CMAKE_SOURCE_DIR}/cmake/Screenshot.cmake
    DEPENDS glimmerfir assets ${CMAKE_BINARY_DIR}/tools/assetgen/assets.stamp ${script}
            ${CMAKE_SOURCE_DIR}/cmake/Screenshot.cmake
    COMMENT "Screenshot ${name}.png"
    VERBATIM)
  list(APPEND GLIMMERFIR_SCREENSHOTS ${shot})
endforeach()
add_custom_target(screenshots ALL DEPENDS ${GLIMMERFIR_SCREENSHOTS})
# A script's first line is read here: a change to it configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shot_scripts})
