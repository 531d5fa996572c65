target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Multitouch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Accelerometer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputRouter.cpp)
