target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LocationChangeEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageWebView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebPage.cpp)
