/*
 * Gives the fixed answers the host gets when the native extensions are absent: placeholder
 * strings, no package list, and launches that do nothing; logDebug alone has an effect, a line in
 * the runtime log.
 */
#include "placeholders/playerservices/NativeExtensions.h"

#include "rt/log/Log.h"

namespace morvane::playerservices {

std::string PARVI::getPARVI() { return "unknown"; }
std::string PARVI::getPackageName() { return "unknown"; }

void ReferralExtension::run(const std::string&) {}
std::string ReferralExtension::getDeviceID() { return "x0000000-00000000"; }

void WrapperTools::logDebug(const std::string& tag, const std::string& message) {
  rt::log("[device] " + tag + ": " + message);
}
// nullopt rather than an empty list, so a caller can tell "not known" from "nothing installed".
std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() { return std::nullopt; }
void WrapperTools::launchNabiStore(const std::string&) {}

void AndroidOS::launchViewIntent(const std::string&) {}

}  // namespace morvane::playerservices
