# Code modules: shared libraries the host loads at run time (the game, test modules).
# A module exports nothing but its entry point, and its symbols are never GNU-unique, so two
# modules never share state through the dynamic linker.

# skyrend_module_code(<target>): compile flags for a module and for any static library linked
# into one (such as the game channel library).
function(skyrend_module_code target)
  target_compile_options(${target} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden -fno-gnu-unique)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# skyrend_module(<name> SOURCES ... [LIBS ...]): builds bin/app/<name>.so, the packaged install
# directory, where the host's loader finds it by its bare name.
function(skyrend_module name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  target_link_libraries(${name} PRIVATE skyrt ${M_LIBS})
  skyrend_module_code(${name})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/app
    BUILD_RPATH "$ORIGIN/..")
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()
