/*
 * Turns the `agc` setting into a feature list, opens the GameCircle context with it and forwards
 * score and achievement calls to that context. make() registers the service only after the
 * constructor, and with it initialize(), has succeeded, so a service that throws never reaches the
 * manager. Status reports from the SDK are only logged.
 */
#include "mvgamewrapper/gameservices/AmazonGameCircleService.h"

#include <algorithm>
#include <cctype>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/gameservices/GameServicesManager.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/native/StatusEvent.h"
#include "rt/value/Error.h"

namespace morvane::playerservices {
namespace {
using mvgamewrapper::textDebug;
}  // namespace

std::shared_ptr<AmazonGameCircleService> AmazonGameCircleService::make() {
  auto service = std::make_shared<AmazonGameCircleService>();
  GameServicesManager::addProvider(service);
  return service;
}

AmazonGameCircleService::AmazonGameCircleService() {
  // Features are found as lower-case substrings, so the separators do not matter:
  // "Achievements;WhisperSync" sets two flags. Without the setting all three stay false.
  std::string features = mvgamewrapper::ALSettings::getSetting("agc").value_or("");
  // Taking unsigned char matters: std::tolower is undefined for the negative values a plain char
  // can hold.
  std::transform(features.begin(), features.end(), features.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  hasAchievements = features.find("achievements") != std::string::npos;
  hasLeaderboards = features.find("leaderboards") != std::string::npos;
  hasWhispersync = features.find("whispersync") != std::string::npos;
  // Must come last, since initialize() builds its list from the flags.
  initialize();
}

void AmazonGameCircleService::initialize() {
  std::string list;
  // A comma goes in only once the list has a name: achievements and whispersync give
  // "Achievements,Whispersync". No features give an empty list, which is still passed to create.
  for (auto [wanted, name] : {std::pair{hasAchievements, "Achievements"}, std::pair{hasLeaderboards, "Leaderboards"},
                              std::pair{hasWhispersync, "Whispersync"}})
    if (wanted) list += (list.empty() ? "" : ",") + std::string(name);
  textDebug("Creating game circle with features:" + list);
  sdk_ = rt::ExtensionContext::create(rt::sdk::kGameCircle, rt::sdk::kContextType);
  if (!sdk_) throw rt::Error(std::string("The extension ") + rt::sdk::kGameCircle + " has no default context.");
  // Subscribed before create is called, so a report raised during that call is heard. The handler
  // captures nothing and so does not depend on the service's lifetime.
  sdk_->addEventListener(rt::StatusEvent::STATUS, rt::Handler([](rt::Event& e) {
                           auto& status = static_cast<rt::StatusEvent&>(e);
                           if (status.code() == rt::sdk::kServiceReady) textDebug("Gamecircle is ready to be used.");
                           else if (status.code() == rt::sdk::kServiceNotReady) textDebug("Gamecircle NOT READY");
                           else return;
                           textDebug(status.level());
                         }));
  sdk_->call("create", list);
}

void AmazonGameCircleService::displayScoreboard(const std::string& id) {
  textDebug("Showing Leaderboard:" + id);
  sdk_->call("showLeaderboards");
}

void AmazonGameCircleService::submitScore(const std::string& id, double score, const std::string&) {
  sdk_->call("submitScore", id, score);
}

void AmazonGameCircleService::displayAchievements() { sdk_->call("showAchievements"); }

void AmazonGameCircleService::grantAchievement(const std::string& id) { sdk_->call("submitAchievement", id, 100); }

}  // namespace morvane::playerservices
