# The campaign, screens and editor: the game's logic between and around the missions.
target_sources(skyrend_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlackCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlackFade.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CampaignDriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Credits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateCards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DryRuns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HistoryFilms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryBeams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoryText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Storyteller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioSplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StudioText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitlePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TitleScreen.cpp
)
