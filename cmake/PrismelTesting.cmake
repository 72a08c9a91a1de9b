# prismel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib... [WIDGETS])
# Builds one GoogleTest executable and registers its cases with CTest. WIDGETS marks a test that
# creates Qt widgets: it gets the shared main() that makes the QApplication on the offscreen
# platform, so neither the test nor its discovery at build time needs a display.
find_package(GTest REQUIRED)
include(GoogleTest)

function(prismel_add_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_WIDGETS)
    if(NOT TARGET prismel_widget_test_main)
      add_library(prismel_widget_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/WidgetTestMain.cpp)
      target_link_libraries(prismel_widget_test_main PUBLIC Qt6::Widgets GTest::gtest)
    endif()
    target_link_libraries(${name} PRIVATE prismel_widget_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  prismel_set_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${name}")
endfunction()
