# The install layout (GNUInstallDirs) and the Debian package.
#
#   bin/morvane, bin/morvane-ustaw           small launchers (--version, --help)
#   libexec/morvane/MV, Ustaw                 the programs
#   share/morvane/                            the data the forge made, and the fonts' licence
#   share/applications/, share/metainfo/      desktop entries and the AppStream description
#   share/icons/hicolor/<n>x<n>/apps/         the icon drawn by the forge; scalable/ as SVG
#   share/doc/morvane/                        the player's guide, CZYTAJTO.TXT, licences
#   share/man/man6/                           the manual pages
#
# The game tells an installed copy from a game folder by this layout (persistence/foldery.h).

set(DIST ${PROJECT_SOURCE_DIR}/dist)
set(MORVANE_DIST_BUILD ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${MORVANE_DIST_BUILD})

# The fonts' licence travels with the data drawn from them, in a game folder too.
configure_file(${DIST}/DejaVu-LICENSE.txt ${MORVANE_GAME_DIR}/DejaVu-LICENSE.txt COPYONLY)

# Launchers: they find the programs relative to themselves, so a DESTDIR or a moved prefix works.
file(RELATIVE_PATH MORVANE_BIN_TO_PROGDIR ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_PREFIX}/${MORVANE_INSTALL_PROGDIR})
foreach(launcher morvane morvane-ustaw)
    configure_file(${DIST}/${launcher}.in ${MORVANE_DIST_BUILD}/${launcher} @ONLY)
    install(PROGRAMS ${MORVANE_DIST_BUILD}/${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

install(TARGETS MV Ustaw RUNTIME DESTINATION ${MORVANE_INSTALL_PROGDIR})

install(FILES ${MORVANE_GAME_DIR}/World.map ${MORVANE_GAME_DIR}/DejaVu-LICENSE.txt
    DESTINATION ${MORVANE_INSTALL_DATADIR})
install(DIRECTORY ${MORVANE_GAME_DIR}/Gfx ${MORVANE_GAME_DIR}/Txt ${MORVANE_GAME_DIR}/Sfx
    DESTINATION ${MORVANE_INSTALL_DATADIR})

install(FILES ${DIST}/org.morvane.Morvane.desktop ${DIST}/org.morvane.Morvane.Ustaw.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DIST}/org.morvane.Morvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
    install(FILES ${MORVANE_ICON_DIR}/morvane-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME morvane.png)
endforeach()
install(FILES ${MORVANE_ICON_DIR}/morvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the changelog compressed as Debian wants them (reproducibly: no name, no time).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(MORVANE_COMPRESSED)
foreach(page morvane.6 morvane-ustaw.6 changelog)
    add_custom_command(OUTPUT ${MORVANE_DIST_BUILD}/${page}.gz
        COMMAND ${GZIP_EXECUTABLE} -9nc ${DIST}/${page} > ${MORVANE_DIST_BUILD}/${page}.gz
        DEPENDS ${DIST}/${page}
        VERBATIM)
    list(APPEND MORVANE_COMPRESSED ${MORVANE_DIST_BUILD}/${page}.gz)
endforeach()
add_custom_target(morvane_dist ALL DEPENDS ${MORVANE_COMPRESSED})
install(FILES ${MORVANE_DIST_BUILD}/morvane.6.gz ${MORVANE_DIST_BUILD}/morvane-ustaw.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/docs/players-guide.md ${MORVANE_GAME_DIR}/CZYTAJTO.TXT
    ${DIST}/copyright ${MORVANE_DIST_BUILD}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvane)

# --- the Debian package: cpack -G DEB (or make package) from the release build ----------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Morvane developers")
set(CPACK_PACKAGE_CONTACT "The Morvane developers <developers@morvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-world role-playing game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION "Create a hero and walk six islands of forest, savanna, beach,
mountains, jungle and hell and the crypts below them, fight monsters in
turn-based combat, buy equipment in the towns and follow the quests to the
last portal. Two players on two linked computers share one world. All texts
of the game are in Polish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": that section expects the programs in /usr/games, and ours go to bin/ like any
# other program of the prefix.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries, found from what the programs link against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The install tree checked by the test command: a temporary DESTDIR, never the system.
if(MORVANE_TESTS AND MORVANE_GAME_DATA)
    add_test(NAME install_tree
        COMMAND ${PROJECT_SOURCE_DIR}/tests/install/check_install.sh ${CMAKE_BINARY_DIR} /usr
            ${CMAKE_INSTALL_BINDIR} ${MORVANE_INSTALL_PROGDIR} ${MORVANE_INSTALL_DATADIR} ${PROJECT_SOURCE_DIR})
    set_tests_properties(install_tree PROPERTIES TIMEOUT 120)
endif()
