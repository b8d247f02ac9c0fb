# add_qt_test(NAME SOURCES ... LIBRARIES ...)
# One QtTest executable per concept, registered with CTest and run on Qt's
# offscreen platform so that window tests need no display, with a desktop's
# screen on which every window fits at its designed size (Qt's own is 800 x 800).
# Each sees the helpers shared by every test, in tests/support.
function(add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/desktop-screen.json;LC_ALL=C.UTF-8")
endfunction()
