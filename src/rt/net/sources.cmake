target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Address.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpTransport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetworkSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/URLLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/URLVariables.cpp)
