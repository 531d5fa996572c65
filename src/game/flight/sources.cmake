# Flight and combat: building, flying and ending the missions.
target_sources(skyrend_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Background.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BackgroundLayers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bullet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BulletPool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlightModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlyingObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GunMount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Guns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HitTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelBuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelGoals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainLoop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pilots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlaneBuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayEnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayLevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayTimers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreRender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PropertyKinds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Radar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Teardown.cpp
)
