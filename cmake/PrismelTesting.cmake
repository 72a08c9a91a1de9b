# prismel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib... [WIDGETS])
# Builds one GoogleTest executable and registers its cases with CTest. WIDGETS marks a test
# that creates Qt widgets: it runs on the offscreen platform, so no display is needed.
find_package(GTest REQUIRED)
include(GoogleTest)

function(prismel_add_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  prismel_set_warnings(${name})
  set(env "")
  if(ARG_WIDGETS)
    set(env "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" LABELS "${name}")
endfunction()
