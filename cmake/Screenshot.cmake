# Takes one screenshot: runs the game headless in its asset folder, from an empty data folder,
# with an input script, and fails unless the picture was written.
#   cmake -DGAME=<exe> -DASSETS=<asset dir> -DWORK=<scratch dir> -DFRAME=<n> -DOUTPUT=<png>
#         [-DINPUT=<script>] [-DLEVEL=<level file>] -P Screenshot.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(REMOVE "${OUTPUT}")
math(EXPR frames "${FRAME} + 10")
set(environment GLIMMERFIR_HEADLESS=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
    XDG_DATA_HOME=${WORK}/data GLIMMERFIR_FRAMES=${frames} GLIMMERFIR_SHOTS=${FRAME}:${OUTPUT})
if(INPUT)
  list(APPEND environment GLIMMERFIR_INPUT=${INPUT})
endif()
if(LEVEL)
  list(APPEND environment GLIMMERFIR_LEVEL=${LEVEL})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${GAME}
                WORKING_DIRECTORY "${ASSETS}" RESULT_VARIABLE result
                OUTPUT_FILE "${WORK}/game.log" ERROR_FILE "${WORK}/game.log" TIMEOUT 300)
if(NOT result EQUAL 0 OR NOT EXISTS "${OUTPUT}")
  file(READ "${WORK}/game.log" log)
  message(FATAL_ERROR "The game (${result}) took no screenshot ${OUTPUT}:\n${log}")
endif()
file(REMOVE_RECURSE "${WORK}")
