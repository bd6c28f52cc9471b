# Installing Tessary where a desktop expects it: the program (its rule is in
# src/CMakeLists.txt), the launcher that the desktop entry starts, the help,
# the sound cues, the desktop entry, the software centre's metainfo, the
# icons and the manual pages; and a Debian package of all that through CPack
# (`cpack -G DEB` in the build directory).
if(TESSARY_CORE_ONLY)
  return()
endif()

# The launcher finds the cues relative to itself, so an install under any
# prefix works. The help file's place, by contrast, is compiled into the
# program (TESSARY_DATA_DIR): install where the build was configured for.
set(TESSARY_PROGRAM tessary)
file(RELATIVE_PATH TESSARY_SOUNDS_FROM_BIN
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tessary/sounds")
configure_file(${PROJECT_SOURCE_DIR}/assets/tessary-play.in ${PROJECT_BINARY_DIR}/tessary-play @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/tessary-play DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/help/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tessary/help)

# The cue files are made at build time into the build's play directory,
# which also holds a scores.rec when the game has been played there.
install(DIRECTORY ${PROJECT_BINARY_DIR}/play/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tessary/sounds
  FILES_MATCHING PATTERN "*.wav")

# The desktop entry and the metainfo share one reverse-DNS name (TESSARY_APP_ID,
# set in the top CMakeLists.txt), which is also the program's desktop file name.
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TESSARY_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TESSARY_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The game files' type (application/x-tessary-game, *.tessary), so a file
# manager opens them with the desktop entry above.
install(FILES ${PROJECT_SOURCE_DIR}/assets/${TESSARY_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TESSARY_APP_ID}.xml)
# Every page in assets/man, by its section's suffix.
file(GLOB TESSARY_MAN6_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/man/*.6)
install(FILES ${TESSARY_MAN6_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/tessary.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

if(TESSARY_BUILD_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
endif()

# The Debian package. It installs under the prefix the build was configured
# with, since the program looks for its help there: configure with
# -DCMAKE_INSTALL_PREFIX=/usr for a package that installs under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessary)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessary developers")
set(CPACK_PACKAGE_CONTACT "The Tessary developers <tessary@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dots and boxes for one computer or two")
set(CPACK_PACKAGE_DESCRIPTION
  "Tessary is the pencil-and-paper game of dots and boxes. Draw lines between
neighbouring dots; whoever draws the fourth side of a box wins it and moves
again. Play against the computer, with a friend sharing the mouse, or with a
friend on another computer over TCP/IP. A Hall of Records keeps the score of
every pair of players.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the program loads at run time but does not link: qt6-qpa-plugins
# holds the X11 and Wayland platform plugins (no window without it), and
# the fonts are the ones the program names. dpkg-shlibdeps adds the linked
# libraries with their versions; without it they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6network6, libpulse0, libsndfile1, ")
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hardinfo")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
