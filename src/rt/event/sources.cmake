target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Event.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventDispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventFields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MouseEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimerEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InvokeEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccelerometerEvent.cpp)
