target_sources(skyrt PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HeadlessBackend.cpp)
