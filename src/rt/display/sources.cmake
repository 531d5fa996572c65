target_sources(skyrt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlendMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChildList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorMatrixFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DisplayObjectContainer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DropShadowFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlowFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Graphics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractiveObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MovieClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Shape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Stage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StageQuality.cpp
)
