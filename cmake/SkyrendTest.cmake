# skyrend_test(<name> SOURCES ... [LIBS ...]): one GoogleTest executable registered with CTest.
# Tests run from the build's bin folder so packaged files (app/) and modules are found.
function(skyrend_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/HeadlessEnvironment.cpp)
  target_link_libraries(${name} PRIVATE skyrt GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60)
endfunction()
