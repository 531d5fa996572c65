/*
 * Opens the Lootsie context on construction and turns each method into one named call on it. The
 * constructor throws on a null context, so the methods use context_ without a test.
 */
#include "mvgamewrapper/gameservices/LootsieExtension.h"

#include "rt/native/ExtensionContext.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/value/Error.h"

namespace morvane::playerservices {

LootsieExtension::LootsieExtension() : context_(rt::ExtensionContext::create(rt::sdk::kLootsie, rt::sdk::kLootsieContextType)) {
  if (!context_) throw rt::Error(std::string("The extension ") + rt::sdk::kLootsie + " has no default context.");
}

void LootsieExtension::init(const std::string& key) { context_->call("initFunctionKey", key); }

void LootsieExtension::awardAchievement(const std::string& achievementId, const std::string& positionId) {
  // A caller that leaves out positionId still sends two arguments, the second being the header's
  // default.
  context_->call("showAchievementFunctionKey", achievementId, positionId);
}

void LootsieExtension::showWebView() { context_->call("showWebViewFunctionKey"); }

}  // namespace morvane::playerservices
