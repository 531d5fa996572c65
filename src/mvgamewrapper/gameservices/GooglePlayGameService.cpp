/*
 * Connects the game-services calls to the Google Play SDK. initialize() finds the SDK, subscribes
 * to its status and starts sign-in, whose result arrives through onStatus(). Leaderboard and score
 * calls first make sure the player is signed in, while achievement calls test supported_ alone.
 * Game ids are translated through the `goo` setting, and an id without an entry reaches the log
 * but not the SDK.
 */
#include "mvgamewrapper/gameservices/GooglePlayGameService.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/SettingsText.h"
#include "mvgamewrapper/gameservices/GameServicesManager.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/native/StatusEvent.h"
#include "rt/value/Value.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::textDebug;

// Either the controller or its game wrapper may be absent; the notice is then dropped.
void notifyGame(const std::string& notice) {
  auto& controller = mvgamewrapper::MVGameWrapper::appController;
  if (controller && controller->gameWrapper) controller->gameWrapper->notifyGame(notice);
}

// A device without the SDK has it unavailable.
std::shared_ptr<rt::ExtensionContext> sdkIfPresent(const char* id) {
  // The presence test comes first, so a missing extension gives null here, which initialize()
  // treats as unsupported rather than as an error.
  return rt::hasNativeExtension(id) ? rt::ExtensionContext::create(id, rt::sdk::kContextType) : nullptr;
}

// For log text only: callers test the optional itself, so the word "null" is never sent as an id.
std::string shown(const std::optional<std::string>& id) { return id.value_or("null"); }

}  // namespace

std::shared_ptr<GooglePlayGameService> GooglePlayGameService::make() {
  auto service = std::make_shared<GooglePlayGameService>();
  GameServicesManager::addProvider(service);
  return service;
}

GooglePlayGameService::GooglePlayGameService() {
  textDebug("Creating GooglePlay Game Service");
  initialize();
}

std::optional<std::string> GooglePlayGameService::mappedId(const std::string& gameId) {
  auto id = mvgamewrapper::ALSettings::getSubSetting("goo", gameId);
  if (!id) textDebug("No GooglePlay id for: " + gameId);
  return id;
}

void GooglePlayGameService::initialize() {
  // The constructor already runs this, and a "main_menu" state calls it again. The flag is set
  // before the SDK is looked for, so a device without it is not tried a second time.
  if (initialized_) return;
  initialized_ = true;
  sdk_ = sdkIfPresent(rt::sdk::kGooglePlayGames);
  // The null test must come first. Leaving here keeps available_ and supported_ false, and those
  // flags are what keep the other methods away from a null sdk_.
  if (!sdk_ || !sdk_->call("isAvailable").truthy()) {
    textDebug("GooglePlay Service Not Supported");
    return;
  }
  available_ = true;
  textDebug("Initializing Google Game Service");
  sdk_->call("create");
  textDebug("Done");
  supported_ = true;
  // Both the listener and supported_ = true must precede signIn(): a failure reported during that
  // call is then heard, and the false it sets is not overwritten.
  sdk_->addEventListener(rt::StatusEvent::STATUS, rt::Handler([this](rt::Event& e) {
                           onStatus(static_cast<rt::StatusEvent&>(e).code());
                         }));
  signIn();
}

// Score results are passed on to the game as notices, while sign-in results stay in this class.
// Other codes are ignored.
void GooglePlayGameService::onStatus(const std::string& code) {
  if (code == rt::sdk::kSignInSucceeded) {
    textDebug("player signed in – ready to use google games services!");
  } else if (code == rt::sdk::kSignInFailed) {
    textDebug("something went wrong signing into GooglePlay Services.");
    supported_ = false;
  } else if (code == rt::sdk::kScoreSubmitted) {
    textDebug("GooglePlayGameServices::onScoreSuccess");
    notifyGame("mvScoreSubmitSuccess");
  } else if (code == rt::sdk::kScoreFailed) {
    textDebug("GooglePlayGameServices::onScoreFailed");
    notifyGame("mvScoreSubmitFailed");
  }
}

bool GooglePlayGameService::signedIn() { return sdk_->call("isSignedIn").truthy(); }

void GooglePlayGameService::signIn() { sdk_->call("signIn"); }

void GooglePlayGameService::displayScoreboard(const std::string& id) {
  textDebug("Showing Leaderboard:" + id);
  // available_ is tested first because signedIn() dereferences sdk_. A request made while signed
  // out only starts the sign-in; it is not queued, so the leaderboard has to be asked for again.
  if (available_ && !signedIn()) {
    signIn();
    return;
  }
  // Without the SDK, available_ is false, the sign-in step is skipped and the call ends here.
  if (!supported_) {
    textDebug("DisplayScoreboard, but GooglePlay service is not supported");
    return;
  }
  auto mapped = mappedId(id);
  textDebug("Showing leaderboardId of:" + id + " which maps to:" + shown(mapped) + " on google.");
  if (mapped) sdk_->call("showLeaderboard", *mapped);
}

void GooglePlayGameService::submitScore(const std::string& id, double score, const std::string&) {
  // Mapped ahead of the checks so that the log shows both ids even for a score that is not sent.
  auto mapped = mappedId(id);
  textDebug("Score of:" + rt::numberToString(score) + " leaderboardId of:" + id + " which maps to:" + shown(mapped) +
            " on google.");
  if (available_ && !signedIn()) {
    textDebug("Submit Score, but GooglePlay service not signed in");
    signIn();
    return;
  }
  if (!supported_) {
    textDebug("Submit Score, but GooglePlay service is not supported");
    return;
  }
  if (!mapped) return;
  sdk_->call("submitScore", *mapped, score);
  textDebug("GooglePlayGameServices:  Score submitted");
}

void GooglePlayGameService::grantAchievement(const std::string& id) {
  // Enough to protect sdk_ as well, since supported_ becomes true only after the SDK was found.
  if (!supported_) {
    textDebug("Grant Achievement, but GooglePlay service is not supported");
    return;
  }
  auto mapped = mappedId(id);
  textDebug("AchievementId of:" + id + " which maps to:" + shown(mapped) + " on google.");
  if (mapped) sdk_->call("unlockAchievement", *mapped);
}

void GooglePlayGameService::displayAchievements() {
  if (!supported_) {
    textDebug("DisplayAchievements, but GooglePlay service is not supported");
    return;
  }
  sdk_->call("showAchievements");
}

void GooglePlayGameService::receiveGameState(const std::string& state) {
  if (state == "main_menu") initialize();
}

}  // namespace morvane::playerservices
