# The campaign, screens and editor: the game's logic between and around the missions.
target_sources(skyrend_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Credits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DryRuns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioSplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitlePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleScreen.cpp
)
