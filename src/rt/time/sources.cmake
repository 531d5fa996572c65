target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Timeout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NextTurn.cpp)
