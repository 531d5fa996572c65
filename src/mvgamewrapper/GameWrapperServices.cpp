// The game wrapper's operations behind the game's direct calls, the game-state fan-out, the
// store-page opener and the forwards other host parts use.
#include <algorithm>
#include <cctype>

#include "apis/MVCoinsAPI.h"
#include "apis/MVGameDataAPI.h"
#include "extensions/PARVI.h"
#include "extensions/WrapperTools.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/FileStorage.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/MakerAddresses.h"
#include "mvgamewrapper/PlatformComponents.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/IRewardAdManager.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/tracking/SharingManager.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "mvgamewrapper/retention/QuickLaunchManager.h"
#include "mvgamewrapper/retention/RetentionManager.h"

namespace morvane::mvgamewrapper {
namespace {

using advertising::AdManagerSlots;
using playerservices::OverlayManager;

// The maker's app whose store id was once published misspelt, and its correct id.
constexpr const char* kMisspeltPackage = "air.com.morvane.skyrnd";
constexpr const char* kCorrectPackage = "air.com.morvane.skyrend";

rt::Value arg(const rt::Args& args, std::size_t i) { return i < args.size() ? args[i] : rt::Value(); }
std::string text(const rt::Args& args, std::size_t i, const std::string& fallback = "") {
  rt::Value v = arg(args, i);
  return v.isNone() ? fallback : v.toString();
}
rt::Fn fn(const rt::Args& args, std::size_t i) {
  rt::Value v = arg(args, i);
  return v.isFn() ? v.asFn() : rt::Fn();
}
template <class F>
rt::Value none(F&& f) {
  f();
  return {};
}

// A forward to the rewarded-video manager: logged by name, empty without a manager.
using RewardCall = rt::Value (*)(advertising::IRewardAdManager&, const rt::Args&);
std::function<rt::Value(GameWrapper&, const rt::Args&)> reward(const char* name, RewardCall call) {
  return [name, call](GameWrapper&, const rt::Args& args) {
    textDebug(std::string("GameWrapper:") + name);
    auto manager = AdManagerSlots::reward;
    return manager ? call(*manager, args) : rt::Value();
  };
}

}  // namespace

const std::map<std::string, GameWrapper::Operation, std::less<>>& GameWrapper::operations() {
  using G = GameWrapper;
  using A = rt::Args;
  using R = advertising::IRewardAdManager;
  static const std::map<std::string, Operation, std::less<>> table = {
      {"isPackageInstalled", [](G& g, const A& a) { return rt::Value(g.isPackageInstalled(text(a, 0))); }},
      {"usingGameServices", [](G& g, const A&) { return rt::Value(g.usingGameServices()); }},
      {"getGameServicesName", [](G& g, const A&) { return rt::Value(g.getGameServicesName()); }},
      {"displayScoreboard", [](G& g, const A& a) { return none([&] { g.displayScoreboard(text(a, 0)); }); }},
      {"hideScoreboard", [](G& g, const A&) { return none([&] { g.hideScoreboard(); }); }},
      {"submitScore",
       [](G& g, const A& a) { return none([&] { g.submitScore(text(a, 0), arg(a, 1).toNumber(), text(a, 2)); }); }},
      {"showAchievements", [](G& g, const A&) { return none([&] { g.showAchievements(); }); }},
      {"grantAchievement", [](G& g, const A& a) { return none([&] { g.grantAchievement(text(a, 0)); }); }},
      {"hasAchievement", [](G& g, const A& a) { return rt::Value(g.hasAchievement(text(a, 0))); }},
      {"showAdvertisement", [](G& g, const A& a) { return none([&] { g.showAdvertisement(text(a, 0), text(a, 1)); }); }},
      {"chartBoostShowInterstitial", [](G& g, const A& a) { return none([&] { g.showAdvertisement(text(a, 0)); }); }},
      {"initChartBoost", [](G&, const A&) { return rt::Value(); }},
      {"chartBoostShowMoreApps", [](G&, const A&) { return rt::Value(); }},
      {"initPocketChange", [](G&, const A&) { return rt::Value(); }},
      {"showRewardScreen", [](G&, const A&) { return rt::Value(); }},
      {"showShopScreen", [](G&, const A&) { return rt::Value(); }},
      {"getFilePath", [](G&, const A& a) { return rt::Value(FileStorage::getFilePath(text(a, 0))); }},
      {"getConfigVariable",
       [](G&, const A& a) {
         auto v = GameConfig::get(text(a, 0));
         return v ? rt::Value(*v) : rt::Value();
       }},
      {"showMorePocketChangeGames", [](G& g, const A&) { return none([&] { g.showMorePocketChangeGames(); }); }},
      {"reportGameState", [](G& g, const A& a) { return none([&] { g.reportGameState(text(a, 0)); }); }},
      {"coinsInit", [](G& g, const A& a) { return none([&] { g.coinsInit(text(a, 0), arg(a, 1).toInt()); }); }},
      {"coinsGetLoggedIn", [](G&, const A&) { return rt::Value(apis::MVCoinsAPI::loggedIn()); }},
      {"coinsGetUsername", [](G& g, const A&) { return rt::Value(g.coinsGetUsername()); }},
      {"coinsGrant",
       [](G&, const A& a) {
         return none([&] {
           apis::MVCoinsAPI::grantCurrency(text(a, 0), arg(a, 1).toInt(), text(a, 2), text(a, 3), fn(a, 4), fn(a, 5));
         });
       }},
      {"coinsSpend",
       [](G&, const A& a) {
         return none([&] {
           apis::MVCoinsAPI::spendCurrency(text(a, 0), arg(a, 1).toInt(), text(a, 2), text(a, 3), fn(a, 4), fn(a, 5));
         });
       }},
      {"gamedataSubscribeEmail",
       [](G&, const A& a) {
         return none([&] { apis::MVGameDataAPI::subscribe(text(a, 0), text(a, 1), fn(a, 2), fn(a, 3)); });
       }},
      {"gamedataLogStat",
       [](G&, const A& a) {
         return none([&] { apis::MVGameDataAPI::logStat(arg(a, 0).toInt(), text(a, 1), fn(a, 2), fn(a, 3)); });
       }},
      {"onOpenAppPurchasePage", [](G& g, const A& a) { return none([&] { g.onOpenAppPurchasePage(text(a, 0)); }); }},
      {"getDeviceId", [](G& g, const A&) { return rt::Value(g.getDeviceId()); }},
      {"shareImage",
       [](G&, const A& a) {
         return none([&] {
           textDebug("GameWrapper: Sharing Image");
           tracking::SharingManager::shareImage(arg(a, 0), text(a, 1), text(a, 2));
         });
       }},
      {"shareText",
       [](G&, const A& a) {
         return none([&] {
           textDebug("GameWrapper: Sharing Text");
           tracking::SharingManager::shareText(text(a, 0), text(a, 1));
         });
       }},
      {"scheduleLocalNotification",
       [](G&, const A& a) {
         return none([&] {
           if (!LocalNotifications::component().isSupported()) return;
           textDebug("Scheduling local notification:" + text(a, 1) + " in " + rt::numberToString(arg(a, 0).toNumber()) +
                     " seconds");
           LocalNotifications::schedule(100, arg(a, 0).toNumber(), text(a, 1), text(a, 2));
         });
       }},
      {"logEvent",
       [](G&, const A& a) {
         return none([&] {
           textDebug("GameWrapper::logEvent:: " + text(a, 0));
           tracking::TrackingManager::trackCustomEventWithParams(text(a, 0), arg(a, 1));
         });
       }},
      {"addFakePackageId", [](G& g, const A& a) { return none([&] { g.addFakePackageId(text(a, 0)); }); }},
      {"onDSOReady", [](G& g, const A&) { return none([&] { g.onDSOReady(); }); }},
      {"onDSOFailed", [](G& g, const A&) { return none([&] { g.onDSOFailed(); }); }},
      {"requestRewardedVideo", reward("requestRewardedVideo", [](R& m, const A&) { return none([&] { m.requestRewardedVideo(); }); })},
      {"requestRewardedVideoFiltered",
       reward("requestRewardedVideoFiltered",
              [](R& m, const A& a) { return none([&] { m.requestRewardedVideoFiltered(text(a, 0), text(a, 1)); }); })},
      {"isRewardedVideoAvailable",
       reward("isRewardedVideoAvailable",
              [](R& m, const A& a) {
                return rt::Value(m.isRewardedVideoAvailable(text(a, 0, "replace"), text(a, 1, "replace"),
                                                            text(a, 2, "replace"), text(a, 3, "replace")));
              })},
      {"isRewardedVideoAvailableFiltered",
       reward("isRewardedVideoAvailableFiltered",
              [](R& m, const A& a) { return rt::Value(m.isRewardedVideoAvailableFiltered(text(a, 0), text(a, 1))); })},
      {"customOptIn", reward("customOptIn", [](R& m, const A& a) { return none([&] { m.customOptIn(arg(a, 0).truthy()); }); })},
      {"customOptInFiltered",
       reward("customOptInFiltered",
              [](R& m, const A& a) { return none([&] { m.customOptInFiltered(arg(a, 0).truthy(), text(a, 1)); }); })},
      {"listenForCurrencyEvent",
       reward("listenForCurrencyEvent", [](R& m, const A& a) { return none([&] { m.listenForCurrencyEvent(arg(a, 0)); }); })},
      {"showCurrencyOffer", reward("showCurrencyOffer", [](R& m, const A&) { return none([&] { m.showCurrencyOffer(); }); })},
      {"supplyRewardUI", reward("supplyRewardUI", [](R& m, const A& a) { return none([&] { m.supplyRewardUI(arg(a, 0)); }); })},
  };
  return table;
}

bool GameWrapper::hasProperty(const std::string& name) const { return operations().contains(name); }

rt::Value GameWrapper::callMethod(const std::string& name, const rt::Args& args) {
  auto found = operations().find(name);
  if (found == operations().end()) return rt::Object::callMethod(name, args);
  rt::CodeDomain::Scope hostCode(nullptr);
  return found->second(*this, args);
}

bool GameWrapper::onDesktop() const { return context_->getPlatformName() == "desktop"; }

void GameWrapper::showTestMessage(const std::string& message) {
  GameConfig::set("testingMessage", message);
  OverlayManager::checkOverlaysWithGameLocation("message");
}

std::string GameWrapper::getGameServicesName() const { return gameServicesAPI ? gameServicesAPI->getName() : "none"; }

void GameWrapper::displayScoreboard(const std::string& id) {
  textDebug("DisplayScoreboard: " + id);
  log("DisplayScoreboard: " + id, 0);
  if (onDesktop()) {
    showTestMessage("Display Leaderboard with id:\n" + id +
                    "\n\nThe actual leaderboard system used will vary by environment.");
  } else if (gameServicesAPI) {
    gameServicesAPI->displayScoreboard(id);
  }
}

void GameWrapper::hideScoreboard() {
  if (gameServicesAPI) gameServicesAPI->hideScoreboard();
}

void GameWrapper::submitScore(const std::string& id, double score, const std::string& extra) {
  std::string line = "Submitting score of:" + rt::numberToString(score) + "\n with leaderboard id:" + id;
  textDebug(line);
  log(line, 0);
  if (onDesktop()) {
    showTestMessage(line + "\n\n If you want to display a leaderboard you must call displayScoreboard");
  } else if (gameServicesAPI) {
    gameServicesAPI->submitScore(id, score, extra);
  }
}

void GameWrapper::showAchievements() {
  if (gameServicesAPI) gameServicesAPI->displayAchievements();
}

void GameWrapper::grantAchievement(const std::string& achievementId) {
  std::string id;
  for (unsigned char c : achievementId)
    if (!std::isspace(c)) id += char(c);
  textDebug("achievement granted:" + id);
  log("achievement granted:" + id, 0);
  if (onDesktop()) {
    showTestMessage("Achievement granted with id:\n" + id +
                    "\n\nThe actual achievement system used will vary by environment.");
  } else if (gameServicesAPI) {
    gameServicesAPI->grantAchievement(id);
  }
}

bool GameWrapper::hasAchievement(const std::string& id) { return gameServicesAPI && gameServicesAPI->hasAchievement(id); }

void GameWrapper::showAdvertisement(const std::string& location, const std::string&) {
  textDebug("show advertisement:" + location);
  log("Calling show advertisment with location: " + location, 0);
  if (onDesktop()) {
    showTestMessage("Full screen ad called with location:\n" + location +
                    "\n\nThe actual ad system used will change over time. We monitor and adjust to run the best "
                    "performing networks.");
  } else if (AdManagerSlots::interstitial) {
    AdManagerSlots::interstitial->showAd(location);
  }
}

void GameWrapper::showMorePocketChangeGames() {
  if (controller_) controller_->showMoreGames("", rewardGamesBase());
}

void GameWrapper::reportGameState(const std::string& state) {
  log("Game state is:" + state, 0);
  textDebug("Game state is:" + state);
  if (state == "main_menu" && GameConfig::is("showAdOnMainMenu", "true")) showAdvertisement("main_menu_auto_ad");
  if (state == "game_end" && AdManagerSlots::interstitial) AdManagerSlots::interstitial->gameEnd();
  if (state == "level_end") grantAchievement("level_end");
  if (ALSettings::has("pellix")) {
    if (auto* mediation = dynamic_cast<advertising::IGameScreenReceiver*>(AdManagerSlots::reward.get()))
      mediation->reportGameState(state);
  }
  playerservices::RetentionManager::receiveGameState(state);
  if (AdManagerSlots::interstitial) AdManagerSlots::interstitial->receiveGameState(state);
  OverlayManager::checkOverlaysWithGameLocation(state);
  textDebug("Checking Quicklaunch Manager");
  playerservices::QuickLaunchManager::checkOverlaysWithGameLocation(state);
  if (gameServicesAPI) {
    textDebug("Passing the game state to GameServices of:" + gameServicesAPI->getName());
    gameServicesAPI->receiveGameState(state);
  }
  textDebug("End of receive game state.");
}

void GameWrapper::coinsInit(const std::string& appId, int gameId) {
  apis::MVCoinsAPI::getCurrencySchemas();
  apis::MVCoinsAPI::loginFromDevice(getDeviceId(), gameId);
  apis::MVCoinsAPI::onAuth = rt::Fn([appId](const rt::Args&) {
    apis::MVCoinsAPI::grantAppInstall(appId);
    return rt::Value();
  });
}

std::string GameWrapper::coinsGetUsername() const {
  return apis::MVCoinsAPI::loggedIn() ? apis::MVCoinsAPI::username() : "Guest";
}

void GameWrapper::onOpenAppPurchasePage(const std::string& packageName) {
  log("open app purchase with:" + packageName, 0);
  textDebug("open app purchase with:" + packageName);
  if (!context_->useMoreGames) {
    if (controller_) controller_->showMoreGames();
    return;
  }
  if (auto link = context_->directLinkFor(packageName)) {
    apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
    textDebug("uri:" + *link);
    context_->urlHandler->handleURL(urlHandlers::SimpleURL::parseString(*link));
    return;
  }
  std::string missing = "Unable to determine link URL when trying to open app purchase page for: " + packageName;
  log(missing, 0);
  textDebug(missing);
  if (context_->defaultDirectLink == AppContext::NO_LINK) return;
  if (!packageName.empty() && packageName.front() == 'c') textDebug("Adding air.");
  auto link = context_->defaultStoreLink(packageName, ALSettings::applicationId());
  textDebug("Trying the default:" + link->substr(0, link->find(AppContext::REFERRER)));
  context_->urlHandler->handleURL(urlHandlers::SimpleURL::parseString(*link));
}

std::string GameWrapper::getDeviceId() const {
  try {
    return extensions::PARVI::getPARVI();
  } catch (const std::exception&) {
    return "Unknown";
  }
}

bool GameWrapper::isPackageInstalled(const std::string& gameId) {
  textDebug("Looking for package:" + gameId);
  auto list = packageList();
  bool found = std::find(list.begin(), list.end(), gameId) != list.end() ||
               std::find(list.begin(), list.end(), "air." + gameId) != list.end();
  textDebug(found ? "found it" : "not found");
  return found;
}

std::vector<std::string> GameWrapper::packageList() {
  if (!checkForPackages && packageCache_) return *packageCache_;
  checkForPackages = false;
  try {
    auto installed = extensions::WrapperTools::getInstalledPackageIDs();
    if (installed && !installed->empty()) {
      if (std::find(installed->begin(), installed->end(), kMisspeltPackage) != installed->end())
        installed->push_back(kCorrectPackage);
      packageCache_ = std::move(installed);
      return *packageCache_;
    }
  } catch (const std::exception&) {
  }
  textDebug("error getting package");
  // Never no list: the fallback answers now and the device is asked again next time.
  packageCache_.reset();
  checkForPackages = true;
  return fallbackPackages_;
}

void GameWrapper::addFakePackageId(const std::string& packageId) { fallbackPackages_.push_back(packageId); }

void GameWrapper::onDSOReady() {
  dsoReady = true;
  textDebug("GameWrapper::onDSOReady");
}

void GameWrapper::onDSOFailed() {
  dsoReady = true;
  textDebug("GameWrapper::onDSOFailed");
}

}  // namespace morvane::mvgamewrapper
