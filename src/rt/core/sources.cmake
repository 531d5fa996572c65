target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RuntimeOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeDomain.cpp)
