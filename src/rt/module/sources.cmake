target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CodeDomain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClassRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModuleContext.cpp)
