#pragma once
// The maker's native-extension wrappers as the host calls them, without their extensions:
// each answers its "extension missing" fallback.
#include <optional>
#include <string>
#include <vector>

namespace morvane::playerservices {

struct PARVI {
  static std::string getPARVI();        // "unknown"
  static std::string getPackageName();  // "unknown"
};

struct ReferralExtension {
  static void run(const std::string& context);  // nothing
  static std::string getDeviceID();             // "x0000000-00000000"
};

struct WrapperTools {
  // One device-log line under the tag (the runtime's log, marked as the device's).
  static void logDebug(const std::string& tag, const std::string& message);
  static std::optional<std::vector<std::string>> getInstalledPackageIDs();  // none
  static void launchNabiStore(const std::string& appId);
};

struct AndroidOS {
  static void launchViewIntent(const std::string& url);
};

}  // namespace morvane::playerservices
