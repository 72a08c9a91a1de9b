# Install-time script: writes the desktop entry with the program's absolute path and installs it.
# Set by cmake/Install.cmake: PRISMEL_DESKTOP_TEMPLATE, PRISMEL_DESKTOP_SCRATCH,
# PRISMEL_INSTALL_BINDIR, PRISMEL_DESKTOP_DESTINATION (both folders may be relative to the prefix).
set(PRISMEL_EXEC "${PRISMEL_INSTALL_BINDIR}/prismel")
cmake_path(ABSOLUTE_PATH PRISMEL_EXEC BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
cmake_path(ABSOLUTE_PATH PRISMEL_DESKTOP_DESTINATION BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           NORMALIZE)

# One scratch folder per prefix, so that two installs to different prefixes cannot mix.
string(MD5 prefix_hash "${CMAKE_INSTALL_PREFIX}")
cmake_path(GET PRISMEL_DESKTOP_TEMPLATE STEM LAST_ONLY entry_name)
set(entry "${PRISMEL_DESKTOP_SCRATCH}/desktop-${prefix_hash}/${entry_name}")
configure_file("${PRISMEL_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
# file(INSTALL) adds DESTDIR and records the file in the install manifest, as install(FILES) does.
file(INSTALL DESTINATION "${PRISMEL_DESKTOP_DESTINATION}" TYPE FILE FILES "${entry}")
