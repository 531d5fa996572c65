target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VectorRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShadowRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenderStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BandPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BandedFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp)
