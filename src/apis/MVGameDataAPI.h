#pragma once
// Statistics and e-mail sign-ups on the maker's game-data server. In multi-game mode it also
// records which picker game runs and for how long.
#include <string>

#include "rt/value/Value.h"

namespace morvane::apis {

class MVGameDataAPI {
 public:
  static constexpr int STAT_APP_STARTED = 1;
  static constexpr int STAT_APP_ERROR = 2;
  static constexpr int STAT_MOREGAMES_OPEN = 3;
  static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
  static constexpr int STAT_ADVERT_FOLLOW = 5;
  static constexpr int STAT_HANDLE_URL = 6;
  static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
  static constexpr int STAT_GAME_PLAY = 8;
  static constexpr int STAT_ADVERT_VIEW = 9;
  static constexpr int STAT_COMBOGAME_LOAD = 31;
  static constexpr int STAT_COMBOGAME_UNLOAD = 32;

  static void init(const std::string& gameId, const std::string& deviceId, const std::string& context,
                   bool comboGame = false);
  // Both throw rt::Error("GameData API not initialized") before init.
  static void logStat(int stat, const std::string& data = "", rt::Fn onSuccess = {}, rt::Fn onError = {});
  static void subscribe(const std::string& email, const std::string& name = "", rt::Fn onSuccess = {},
                        rt::Fn onError = {});
  // Multi-game mode only: statistic 31, then later statistics carry that game's id.
  static void comboGameLoaded(const std::string& gameId);
  // Multi-game mode with a picker game loaded only: statistic 32 with its id and whole seconds.
  static void unloadComboGame();

  static const std::string& gameId();
  static bool initialized();
  // Back to the state before init (tests).
  static void reset();
};

}  // namespace morvane::apis
