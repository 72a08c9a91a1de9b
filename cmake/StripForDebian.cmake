# CPack pre-build script: strips every ELF file in the package's staging folder as Debian's
# dh_strip does. CMake's own strip keeps the compiler's .comment and .note sections, which
# lintian reports as unneeded. Set by cmake/Packaging.cmake: CPACK_PRISMEL_STRIP (the strip tool).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(
      COMMAND "${CPACK_PRISMEL_STRIP}" --remove-section=.comment --remove-section=.note
              --strip-unneeded "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "Stripped ${file}")
  endif()
endforeach()
