target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeApplication.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageCompare.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Harness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RuntimeShell.cpp)
