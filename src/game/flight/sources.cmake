# Flight and combat: building, flying and ending the missions.
target_sources(skyrend_game PRIVATE
  flight/Background.cpp
  flight/BulletPool.cpp
  flight/FlightModel.cpp
  flight/Guns.cpp
  flight/HitTests.cpp
  flight/MainLoop.cpp
  flight/Pilots.cpp
  flight/PlayEnd.cpp
  flight/PlayLevel.cpp
  flight/PlayTimers.cpp
  flight/Radar.cpp
  flight/Teardown.cpp
)
