# The campaign, screens and editor: the game's logic between and around the missions.
target_sources(skyrend_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BalloonResults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BriefingDesk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BriefingPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DryRuns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Flipbook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelStats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Medals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhotoDesk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordPlayer.cpp
)
