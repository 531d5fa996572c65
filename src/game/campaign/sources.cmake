# The campaign, screens and editor: the game's logic between and around the missions.
target_sources(skyrend_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DryRuns.cpp
)
