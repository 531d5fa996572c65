/*
 * Picks the Back key's action from a scene alone, with no side effects. The order of the tests is
 * the priority: an open more-games page wins over the game's wishes.
 */
#include "mvgamewrapper/BackKey.h"

namespace morvane::mvgamewrapper {

BackKeyAction decideBackKeySingle(const BackKeyScene& s) {
  if (s.keyCode != kBackKeyCode) return BackKeyAction::NotBackKey;
  if (s.moreGamesOpen) return BackKeyAction::CloseMoreGames;
  if (!s.gameConnected || !s.gameHasBackFlag) return BackKeyAction::PassOn;
  return s.gameHandlesBackKey ? BackKeyAction::TellGame : BackKeyAction::LeaveApp;
}

// A game that declines the key is quit unless the picker is already showing; a connected game
// without the flag gets PassOn.
BackKeyAction decideBackKeyMulti(const BackKeyScene& s) {
  if (s.keyCode != kBackKeyCode) return BackKeyAction::NotBackKey;
  if (s.moreGamesOpen) return BackKeyAction::CloseMoreGames;
  if (s.gameConnected && s.gameHasBackFlag) {
    if (s.gameHandlesBackKey) return BackKeyAction::TellGame;
    return s.pickerOnStage ? BackKeyAction::PassOn : BackKeyAction::QuitGame;
  }
  if (!s.gameConnected && !s.pickerOnStage) return BackKeyAction::QuitGame;
  return BackKeyAction::PassOn;
}

}  // namespace morvane::mvgamewrapper
