# The Debian package, made by CPack from the install rules: `cpack --config CPackConfig.cmake`
# in the build folder, or tools/package.sh, which also runs lintian on the result.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "prismel")
# CPack's default version keeps three numbers and would drop the fourth.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Prismel developers")
set(CPACK_PACKAGE_CONTACT "Prismel developers <prismel@example.org>")
# The project's address is a placeholder; a package shows no Homepage rather than a false one.
set(CPACK_PACKAGE_HOMEPAGE_URL "")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game about coloured light and hidden marbles")
set(CPACK_PACKAGE_DESCRIPTION [[
Prismel hides marbles of eight kinds on a board of cells. Fire white light
into the board through the ports around its edge and watch where its six
colours come out: coloured marbles stop their own colour, let some colours
through and turn others aside, the white marble sends all light back and the
black marble stops it.

From the stripes of colour beside the ports, work out what lies inside, mark
every cell and declare the game done. The fewer ports you fired, the higher
the score. Boards range from 4 by 4 to 32 by 32 cells.]])

# The package holds what `cmake --install` installs, plus the files only a Debian package carries.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Debian;/")
# The DEB generator installs with this prefix and a staging DESTDIR, so install-time paths (the
# desktop entry's Exec) are those of the installed system. CPACK_SET_DESTDIR would lose the prefix.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_PRISMEL_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/StripForDebian.cmake")

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
# dpkg-shlibdeps finds the libraries the program links, but not the plugins Qt loads at run time.
# On Debian 12 the X11 platform plugin comes with libqt6gui6 and the others with qt6-qpa-plugins,
# which libqt6gui6 only recommends; naming it keeps the set whole where recommends are off.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's Wayland platform plugin: in a Wayland session the program runs there natively, and
# without it goes through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(Hardening)

include(CPack)
