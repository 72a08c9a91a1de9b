# Install rules for the desktop integration and the documents, where the freedesktop.org
# standards and Debian look for them. The program's own rule sits beside its target in
# platform/qt/.
#
# Two sets of files: everything a plain `cmake --install` puts in place, and the component
# `Debian` (files only a Debian package carries), installed only when asked for by name, as
# cmake/Packaging.cmake does.

# Desktop entries, hicolor icons and Debian packages belong to freedesktop.org systems.
if(WIN32 OR APPLE)
  return()
endif()

if(NOT DEFINED PRISMEL_INSTALL_BINDIR)
  set(PRISMEL_INSTALL_BINDIR "games" CACHE STRING
      "Directory of the program, relative to the install prefix (Debian puts games in games/)")
endif()
set(PRISMEL_APP_ID "org.prismel.Prismel")
set(PRISMEL_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/prismel")
set(PRISMEL_ICON_SIZES 16 22 24 32 48 64 128 256)

# A umask stricter than 022 must not leak into the package's directories.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
set(generated_dir "${PROJECT_BINARY_DIR}/packaging")

# gzip -9n, as Debian wants manual pages and changelogs: best compression, and no file name or
# time stamp in the header, so that two builds give the same bytes.
find_program(PRISMEL_GZIP gzip REQUIRED)
set(compressed_files "")
function(prismel_gzip source name)
  set(output "${generated_dir}/${name}.gz")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${generated_dir}/${name}"
    COMMAND "${PRISMEL_GZIP}" -9nf "${generated_dir}/${name}"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  set(compressed_files ${compressed_files} "${output}" PARENT_SCOPE)
endfunction()
prismel_gzip("${packaging_dir}/prismel.6" "prismel.6")
prismel_gzip("${PROJECT_SOURCE_DIR}/CHANGELOG.md" "changelog")
prismel_gzip("${packaging_dir}/debian/changelog" "changelog.Debian")
add_custom_target(prismel_compressed_docs ALL DEPENDS ${compressed_files})

# The desktop entry names the program by its absolute path, which is known only at install time
# (`cmake --install --prefix` and CPack both choose the prefix then).
install(CODE "
  set(PRISMEL_DESKTOP_TEMPLATE [[${packaging_dir}/${PRISMEL_APP_ID}.desktop.in]])
  set(PRISMEL_DESKTOP_SCRATCH [[${generated_dir}]])
  set(PRISMEL_INSTALL_BINDIR [[${PRISMEL_INSTALL_BINDIR}]])
  set(PRISMEL_DESKTOP_DESTINATION [[${CMAKE_INSTALL_DATADIR}/applications]])
  include([[${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake]])
")
install(FILES "${packaging_dir}/${PRISMEL_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(size IN LISTS PRISMEL_ICON_SIZES)
  install(FILES "${PROJECT_SOURCE_DIR}/res/icon/hicolor/${size}x${size}/apps/${PRISMEL_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

install(FILES "${generated_dir}/prismel.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
# The machine-readable copyright file holds the full licence; Debian wants no second copy.
install(FILES "${packaging_dir}/debian/copyright" "${generated_dir}/changelog.gz"
        DESTINATION "${PRISMEL_INSTALL_DOCDIR}")

install(FILES "${generated_dir}/changelog.Debian.gz"
        DESTINATION "${PRISMEL_INSTALL_DOCDIR}" COMPONENT Debian EXCLUDE_FROM_ALL)
install(FILES "${packaging_dir}/debian/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME prismel
        COMPONENT Debian EXCLUDE_FROM_ALL)

include(Packaging)
