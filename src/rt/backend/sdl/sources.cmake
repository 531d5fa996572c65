target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PresentPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlKeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowPlacement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlBackend.cpp)
