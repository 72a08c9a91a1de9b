# prismel_add_test(NAME SOURCES a.cpp b.cpp LIBS lib... [WIDGETS] [PREFIX p.])
# Builds one GoogleTest executable and registers its cases with CTest, their names after PREFIX
# when the same cases run more than once (as on screens of several pixel ratios). WIDGETS marks a test that
# creates Qt widgets: it gets the shared main() that makes the QApplication on the offscreen
# platform and the program's Qt platform on it, so neither the test nor its discovery at build
# time needs a display.
find_package(GTest REQUIRED)
include(GoogleTest)

function(prismel_add_test name)
  cmake_parse_arguments(ARG "WIDGETS" "PREFIX" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_WIDGETS)
    if(NOT TARGET prismel_widget_test_main)
      add_library(prismel_widget_test_main STATIC
        ${PROJECT_SOURCE_DIR}/tests/support/WidgetTestMain.cpp
        ${PROJECT_SOURCE_DIR}/tests/support/QtInput.cpp)
      target_link_libraries(prismel_widget_test_main PUBLIC prismel_qt Qt6::Test GTest::gtest)
      prismel_set_warnings(prismel_widget_test_main)
    endif()
    target_link_libraries(${name} PRIVATE prismel_widget_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  prismel_set_warnings(${name})
  # A case is named by its name generator, never by its printed value: a value prints with spaces
  # and, for a struct without a PrintTo, as bytes, and two cases may print alike.
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    TEST_PREFIX "${ARG_PREFIX}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${name}")
endfunction()

# prismel_use_test_screen(TARGET WIDTH HEIGHT RATIO)
# Runs widget test TARGET on an offscreen screen of WIDTH x HEIGHT view pixels at RATIO device
# pixels per view pixel (tests/support/TestScreen.cpp), in place of the platform's own 800 x 800.
function(prismel_use_test_screen target width height ratio)
  math(EXPR device_width "${width} * ${ratio}")
  math(EXPR device_height "${height} * ${ratio}")
  set(screen "${CMAKE_CURRENT_BINARY_DIR}/${target}-screen.json")
  file(CONFIGURE OUTPUT "${screen}" CONTENT
       "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": ${device_width}, \"height\": ${device_height}}]}\n")
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestScreen.cpp)
  target_compile_definitions(${target} PRIVATE PRISMEL_TEST_RATIO=${ratio} PRISMEL_TEST_SCREEN="${screen}")
endfunction()
