target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Matrix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorTransform.cpp)
