# Writes the machine-readable copyright file of the installed game from desktop/copyright.in:
# the licence texts no Debian system ships come from LICENSES/, and the holders of the
# typeface the game's fonts are made from come from that font package's own copyright file.
#   cmake -DTEMPLATE=<copyright.in> -DLICENSES=<LICENSES dir> -DFONT_NOTICE=<copyright file>
#         -DOUTPUT=<file> -P CopyrightFile.cmake

# A text as the body of a field: every line indented by one space, empty lines as " .".
function(as_field_body text out)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${TEMPLATE}" copyright)

# The Copyright field of the font package's paragraph for its own files ("Files: *").
file(READ "${FONT_NOTICE}" notice)
if(NOT notice MATCHES "\nFiles: \\*\nCopyright: ([^\n]*(\n [^\n]*)*)")
  message(FATAL_ERROR "${FONT_NOTICE} names no copyright holders for its fonts")
endif()
string(REPLACE "@FONT_COPYRIGHT@" "${CMAKE_MATCH_1}" copyright "${copyright}")

string(REGEX MATCHALL "@LICENSE_TEXT:[^@]+@" placeholders "${copyright}")
foreach(placeholder ${placeholders})
  string(REGEX REPLACE "@LICENSE_TEXT:([^@]+)@" "\\1" id "${placeholder}")
  file(READ "${LICENSES}/${id}.txt" text)
  as_field_body("${text}" body)
  string(REPLACE "${placeholder}" "${body}" copyright "${copyright}")
endforeach()

file(WRITE "${OUTPUT}.tmp" "${copyright}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
