target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AssetBundle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClassRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CodeSignature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ElfImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModuleAddress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModuleContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UncaughtErrorEvent.cpp)
