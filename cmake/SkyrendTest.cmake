# skyrend_test(<name> SOURCES ... [LIBS ...] [PROPERTIES ...]): one GoogleTest executable registered
# with CTest; PROPERTIES go to every test it holds (e.g. RESOURCE_LOCK for a shared resource).
# Tests run from the build's bin folder so packaged files (app/) and modules are found; every
# binary runs headless and knows the leak suppressions (tests/support), and processes it starts
# can be given SKYREND_LSAN_SUPPRESSIONS.
function(skyrend_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/HeadlessEnvironment.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/LeakSuppressions.cpp)
  target_link_libraries(${name} PRIVATE skyrt GTest::gtest GTest::gmock GTest::gtest_main ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE SKYREND_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/tests/support/lsan.supp")
  set(properties)
  if(T_PROPERTIES)
    set(properties PROPERTIES ${T_PROPERTIES})
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60 ${properties})
endfunction()
