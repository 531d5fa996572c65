#pragma once
// The client of the maker's coins server: device log-in, balances, grants and spends, the
// player's installed apps, the app-install grant and the currency display schemas.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rt/value/Value.h"

namespace morvane::apis {

class MVCoinsAPI {
 public:
  static void loginFromDevice(const std::string& deviceId, int gameId);
  static void requestBalance();
  static void grantCurrency(const std::string& currency, int amount, const std::string& reason,
                            const std::string& trigger, rt::Fn onSuccess = {}, rt::Fn onFailed = {});
  static void spendCurrency(const std::string& currency, int amount, const std::string& reason,
                            const std::string& trigger, rt::Fn onSuccess = {}, rt::Fn onFailed = {});
  static void getInstalledApps();
  static void grantAppInstall(const std::string& appId);
  static void getCurrencySchemas();
  // The schema's prefix, the amount and its suffix; the amount alone without a schema.
  static std::string formatCurrency(const std::string& currency, const std::string& amount);

  static bool loggedIn();
  static const std::string& username();
  static int gameId();
  // Absent until the first list arrives.
  static const std::optional<std::vector<std::string>>& apps();
  static const std::map<std::string, double>& balance();

  // Callbacks the client's user sets; none by default.
  static rt::Fn onAuth, onBalanceChange, onAppsChange;

  static void reset();  // logged out, nothing known (tests)
};

}  // namespace morvane::apis
