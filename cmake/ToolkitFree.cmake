# The game core and the portable layer know no toolkit: the toolkits are the platforms' own
# (platform/*/), reached only through framework/Platform.h. Three checks hold the line:
#  - configuration fails if a source of such a library includes a toolkit header (the system's
#    own headers, such as <windows.h> for the Windows file layer, are no toolkit: what the
#    window system brings is caught by the link check);
#  - every header of such a library is compiled on its own, seeing nothing but what the library
#    links, so a toolkit include fails the build (and so does a header that does not include
#    what it uses);
#  - configuration fails if a toolkit is ever linked into such a library.
set(PRISMEL_TOOLKIT_INCLUDES "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|Qt[A-Za-z]*/|qt6/|winuser\\.h|wingdi\\.h|commctrl\\.h|commdlg\\.h|emscripten)")

function(prismel_require_toolkit_free target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(header_units "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
    file(STRINGS ${source} includes REGEX "${PRISMEL_TOOLKIT_INCLUDES}")
    if(includes)
      message(FATAL_ERROR "${source} is part of ${target}, which knows no toolkit, but includes: ${includes}")
    endif()
    if(source MATCHES "\\.h$")
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE header)
      string(MAKE_C_IDENTIFIER ${header} unit)
      file(CONFIGURE OUTPUT ${target}_alone/${unit}.cpp CONTENT "#include \"${header}\"\n")
      list(APPEND header_units ${CMAKE_CURRENT_BINARY_DIR}/${target}_alone/${unit}.cpp)
    endif()
  endforeach()
  add_library(${target}_headers_alone OBJECT ${header_units})
  target_link_libraries(${target}_headers_alone PRIVATE ${target})
  set_target_properties(${target}_headers_alone PROPERTIES AUTOMOC OFF AUTOUIC OFF)
  prismel_set_warnings(${target}_headers_alone)
  # Linked libraries are complete only once every folder has been read.
  set_property(GLOBAL APPEND PROPERTY PRISMEL_TOOLKIT_FREE_TARGETS ${target})
  get_property(deferred GLOBAL PROPERTY PRISMEL_TOOLKIT_LINK_CHECK_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY PRISMEL_TOOLKIT_LINK_CHECK_DEFERRED TRUE)
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL prismel_check_links_no_toolkit)
  endif()
endfunction()

function(prismel_check_links_no_toolkit)
  get_property(targets GLOBAL PROPERTY PRISMEL_TOOLKIT_FREE_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if("${links};${interface}" MATCHES "Qt|user32|gdi32|comctl32|comdlg32|emscripten")
      message(FATAL_ERROR "${target} must link no toolkit: ${links};${interface}")
    endif()
  endforeach()
endfunction()
