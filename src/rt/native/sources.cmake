target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExtensionContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeSide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusEvent.cpp)
