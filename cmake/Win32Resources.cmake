# The Windows program's resources, compiled from a script that tools/rcgen writes at build time
# from the tables in res/ and its artwork. Include this file at the top of the directory that
# defines the executable (or one above it), then call prismel_add_win32_resources(<executable>);
# when not building for Windows both do nothing.
#
# rcgen runs on the build machine, so in a cross build it is built by that machine's compiler
# (c++ or g++ from the PATH), as a project of its own in <build>/rcgen.
include_guard(GLOBAL)
if(NOT WIN32)
  function(prismel_add_win32_resources target)
  endfunction()
  return()
endif()

enable_language(RC)  # at file scope, as CMake requires
include(ExternalProject)

set(prismel_win32_root "${CMAKE_CURRENT_LIST_DIR}/..")
cmake_path(NORMAL_PATH prismel_win32_root)

if(CMAKE_CROSSCOMPILING)
  find_program(PRISMEL_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED
               DOC "The build machine's C++ compiler, for rcgen")
else()
  set(PRISMEL_HOST_CXX "${CMAKE_CXX_COMPILER}")
endif()

set(prismel_rcgen_dir "${CMAKE_BINARY_DIR}/rcgen")
set(PRISMEL_RCGEN "${prismel_rcgen_dir}/rcgen${CMAKE_HOST_EXECUTABLE_SUFFIX}")
# BUILD_ALWAYS: its own build decides what is out of date, including the tables it compiles.
ExternalProject_Add(prismel_rcgen
  SOURCE_DIR "${prismel_win32_root}/tools/rcgen"
  BINARY_DIR "${prismel_rcgen_dir}"
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${PRISMEL_HOST_CXX} -DCMAKE_BUILD_TYPE=Release
             -DPRISMEL_WARNINGS_AS_ERRORS=${PRISMEL_WARNINGS_AS_ERRORS}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS "${PRISMEL_RCGEN}"
  USES_TERMINAL_BUILD ON
)

# Everything the script is made from, so that a changed table or picture writes it again.
file(GLOB prismel_win32_pictures CONFIGURE_DEPENDS "${prismel_win32_root}/res/bitmaps/*.png")
set(prismel_win32_inputs
  "${prismel_win32_root}/res/pictures.qrc"
  "${prismel_win32_root}/res/icon/prismel.ico"
  ${prismel_win32_pictures}
)

function(prismel_add_win32_resources target)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}-resources")
  # The manifest carries the version of the project that builds the program.
  configure_file("${prismel_win32_root}/res/prismel.manifest.in" "${out}/prismel.manifest" @ONLY)
  add_custom_command(
    OUTPUT "${out}/prismel.rc"
    COMMAND "${PRISMEL_RCGEN}" --res "${prismel_win32_root}/res" --manifest "${out}/prismel.manifest"
            --version "${PROJECT_VERSION}" --out "${out}"
    DEPENDS prismel_rcgen "${PRISMEL_RCGEN}" "${out}/prismel.manifest" ${prismel_win32_inputs}
    COMMENT "Writing the resource script of ${target}"
    VERBATIM
  )
  # The compiler does not report the files the script names; they change only with the script.
  set_source_files_properties("${out}/prismel.rc" PROPERTIES
    OBJECT_DEPENDS "${out}/prismel.manifest;${prismel_win32_root}/res/icon/prismel.ico")
  target_sources(${target} PRIVATE "${out}/prismel.rc")
endfunction()
