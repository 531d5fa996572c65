target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ValueCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SharedObject.cpp)
