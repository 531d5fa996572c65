target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Event.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventDispatcher.cpp)
