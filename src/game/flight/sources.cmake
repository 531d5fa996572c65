# Flight and combat: building, flying and ending the missions.
target_sources(skyrend_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BackgroundLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bullet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlyingObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GunMount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlaneBuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyKinds.cpp
)
