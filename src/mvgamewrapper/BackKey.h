#pragma once
// What the device's Back key does, decided from what is on screen.
namespace morvane::mvgamewrapper {

inline constexpr unsigned kBackKeyCode = 16777238;  // 0x1000016

enum class BackKeyAction {
  NotBackKey,      // another key: left alone
  CloseMoreGames,  // close the page; the key stops here
  TellGame,        // notice "mvUserPressedBackButton"; the key stops here
  LeaveApp,        // the game does not handle it: idle mode normal, the platform's default goes on
  QuitGame,        // multi-game mode: back to the picker; the key stops here
  PassOn,          // the platform's default goes on
};

struct BackKeyScene {
  unsigned keyCode = 0;
  bool moreGamesOpen = false;
  bool gameConnected = false;        // the wrapper holds the module's API
  bool gameHasBackFlag = false;      // its library has `gameHandlesBackButton`
  bool gameHandlesBackKey = false;   // and it is true
  bool pickerOnStage = false;        // multi-game mode only
};

BackKeyAction decideBackKeySingle(const BackKeyScene& scene);
BackKeyAction decideBackKeyMulti(const BackKeyScene& scene);

}  // namespace morvane::mvgamewrapper
