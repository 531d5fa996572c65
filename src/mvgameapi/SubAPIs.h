#pragma once
// The coins, game-data and insights sub-APIs: every operation is a direct call to the host.
#include <string>

#include "rt/value/Value.h"

namespace morvane::mvgameapi {

class CoinsAPI {
 public:
  void init(const std::string& appId, int gameId);
  bool loggedIn() const;
  std::string username() const;
  void grantCurrency(const std::string& currency, int amount, const std::string& reason, const std::string& trigger,
                     rt::Fn onSuccess = {}, rt::Fn onFailed = {});
  void spendCurrency(const std::string& currency, int amount, const std::string& reason, const std::string& trigger,
                     rt::Fn onSuccess = {}, rt::Fn onFailed = {});
};

class GamedataAPI {
 public:
  void subscribe(const std::string& email, const std::string& name = "", rt::Fn onSuccess = {},
                 rt::Fn onFailed = {});
  void logStat(int stat, const std::string& data = "", rt::Fn onSuccess = {}, rt::Fn onFailed = {});
};

class InsightsAPI {
 public:
  void init(const std::string& first, const std::string& second);
  void loadAB(const std::string& test);
  void recordEvent(const std::string& event);
  bool isABLoaded(const std::string& test);
  std::string getABVariable(const std::string& test, const std::string& variable, const std::string& fallback = "");
};

// A direct call of a public host operation by name. No host, or no operation of that name:
// none. A throwing operation is reported to the host as "mvLog" from game id "failed".
rt::Value apiCall(const std::string& name, rt::Args args);
// The result as yes/no or text: false and "" unless the host answered that kind.
bool apiCallBool(const std::string& name, rt::Args args);
std::string apiCallText(const std::string& name, rt::Args args);

}  // namespace morvane::mvgameapi
