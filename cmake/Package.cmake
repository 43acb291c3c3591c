# The Debian package, built by CPack from a Release build (scripts/package):
#   cpack -G DEB --config <build>/CPackConfig.cmake
# It holds the "debian" install component only: the game laid out as Debian lays out games
# (cmake/Install.cmake), under /usr. Its dependencies come from the libraries the stripped
# executable links (dpkg-shlibdeps), and the font package its dialogs' font links into.
set(CPACK_PACKAGE_NAME glimmerfir)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Glimmerfir team")
set(CPACK_PACKAGE_CONTACT "The Glimmerfir team <team@glimmerfir.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 puzzle game with a Christmas tree to decorate")
set(CPACK_PACKAGE_DESCRIPTION
    "Swap neighbouring tiles so that three or more alike stand in a line, clear
the plates under them, break chains and fire bonus tiles before the clock runs
out. Between levels the stars the levels pay buy baubles, lights, chains,
ornaments, presents and a tree-top star, to be placed freely on a Christmas
tree shown by night or by day.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://glimmerfir.org/)
set(CPACK_PACKAGING_INSTALL_PREFIX ${GLIMMERFIR_DEBIAN_PREFIX})
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/cpack)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialogs' font is a link into the font package (cmake/Install.cmake).
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dosis)
# Files under /usr/share/games/glimmerfir are the game's own, never a user's configuration.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
