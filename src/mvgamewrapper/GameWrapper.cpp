#include "mvgamewrapper/GameWrapper.h"

#include <cmath>

#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/Placement.h"
#include "mvgamewrapper/PlatformComponents.h"
#include "mvgamewrapper/PlatformType.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/InGameAd.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"
#include "rt/module/CodeSignature.h"
#include "rt/module/Loader.h"
#include "rt/time/NextTurn.h"
#include "rt/module/UncaughtErrorEvent.h"
#include "rt/time/Clock.h"
#include "rt/time/Timeout.h"
#include "rt/value/Error.h"

namespace morvane::mvgamewrapper {
namespace {

constexpr const char* kApiClass = "com.morvane.mvgameapi.MVGameAPI";
constexpr const char* kGpuFrameworkClass = "com.morvane.gpu.DisplayFramework";

// What the game's library holds as its `wrapperAPI`: the wrapper's operations by name, without
// keeping the wrapper (which keeps the module) alive.
class WrapperHandle : public rt::Object {
 public:
  explicit WrapperHandle(std::weak_ptr<GameWrapper> wrapper) : wrapper_(std::move(wrapper)) {}
  std::string className() const override { return "GameWrapper"; }
  bool hasProperty(const std::string& name) const override {
    auto wrapper = wrapper_.lock();
    return wrapper && wrapper->hasProperty(name);
  }
  rt::Value callMethod(const std::string& name, const rt::Args& args) override {
    auto wrapper = wrapper_.lock();
    return wrapper ? wrapper->callMethod(name, args) : rt::Value();
  }

 private:
  std::weak_ptr<GameWrapper> wrapper_;
};

}  // namespace

std::uint32_t GameWrapper::splashColour() {
  auto text = ALSettings::getSetting("bgc");
  if (!text || text->empty()) return 0;
  try {
    std::size_t used = 0;
    bool hex = text->starts_with("0x") || text->starts_with("0X");
    unsigned long value = std::stoul(hex ? text->substr(2) : *text, &used, hex ? 16 : 10);
    return used == (hex ? text->size() - 2 : text->size()) ? std::uint32_t(value) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

GameWrapper::GameWrapper(rt::Stage& stage, std::shared_ptr<AppContext> context, AppController* controller)
    : stage_(stage), context_(std::move(context)), controller_(controller) {
  fallbackPackages_.push_back("empty");
  textDebug("Game Wrapper Created.");
}

GameWrapper::~GameWrapper() {
  *alive_ = false;
  if (splashTimer_) rt::clearTimeout(splashTimer_);
}

rt::Fn GameWrapper::hostCallback() {
  std::weak_ptr<bool> alive = alive_;
  return rt::Fn([this, alive](const rt::Args& args) {
    if (alive.expired()) return rt::Value();
    // The host's own work belongs to no module, whoever called it.
    rt::CodeDomain::Scope hostCode(nullptr);
    rt::Value list = args.size() > 2 ? args[2] : rt::Value();
    onGameApiEvent(args.empty() ? "" : args[0].toString(), args.size() > 1 ? args[1].toString() : "",
                   list.isList() ? list.asList() : rt::makeList());
    return rt::Value();
  });
}

void GameWrapper::loadGame(const std::string& gameURL) {
  textDebug("Loading game:" + gameURL);
  gameURL_ = gameURL;
  if (context_->skipSplash) loadAndShowGame(gameURL);
  else loadAndShowSplash();
}

void GameWrapper::loadAndShowSplash() {
  showingSplash_ = true;
  log("Init Container.", 0);
  splashBackground_ = std::make_shared<rt::Shape>();
  splashBackground_->graphics().beginFill(splashColour(), 1);
  splashBackground_->graphics().drawRect(0, 0, stage_.stageWidth(), stage_.stageHeight());
  splashBackground_->graphics().endFill();
  stage_.addChild(splashBackground_);
  splashLoader_ = std::make_shared<rt::Loader>();
  stage_.addChild(splashLoader_);
  std::weak_ptr<bool> alive = alive_;
  auto& info = splashLoader_->contentLoaderInfo();
  info.addEventListener(rt::Event::COMPLETE, [this, alive](rt::Event&) {
    if (!alive.expired()) onSplashLoaded();
  });
  // Without its animation the splash is skipped, so the game still comes.
  info.addEventListener(rt::ErrorEvent::IO_ERROR, [this, alive](rt::Event& e) {
    if (alive.expired() || !showingSplash_) return;
    textDebug("Splash animation not loaded: " + static_cast<rt::ErrorEvent&>(e).text());
    onSplashComplete();
  });
  splashLoader_->load(SPLASH_ANIMATION);
}

void GameWrapper::onSplashLoaded() {
  if (!splashLoader_) return;
  std::weak_ptr<bool> alive = alive_;
  splashTimer_ = rt::setTimeout([this, alive] {
    if (alive.expired()) return;
    splashTimer_ = 0;
    onSplashComplete();
  }, SPLASH_DURATION);
  auto& info = splashLoader_->contentLoaderInfo();
  splashLoader_->setX(stage_.stageWidth() / 2.0 - info.width() / 2.0);
  splashLoader_->setY(stage_.stageHeight() / 2.0 - info.height() / 2.0);
}

void GameWrapper::onSplashComplete() {
  textDebug("GameWrapper::onSplashComplete::");
  removeSplash();
  if (gameURL_) loadAndShowGame(*gameURL_);
}

void GameWrapper::removeSplash() {
  if (splashTimer_) {
    rt::clearTimeout(splashTimer_);
    splashTimer_ = 0;
  }
  if (splashLoader_ && splashLoader_->parent()) {
    try {
      splashLoader_->unloadAndStop();
    } catch (const std::exception&) {
      textDebug("unable to shut down the splash");
    }
    stage_.removeChild(splashLoader_.get());
  }
  if (splashBackground_ && splashBackground_->parent()) stage_.removeChild(splashBackground_.get());
  splashLoader_.reset();
  splashBackground_.reset();
  showingSplash_ = false;
}

void GameWrapper::loadAndShowGame(const std::string& url) {
  log("Load game...", 0);
  gameLoader_ = std::make_shared<rt::Loader>();
  const rt::Rectangle& initial = MVGameWrapper::originalScreenRect;
  ModulePlacement placement = placeGameModule(stage_.stageWidth(), stage_.stageHeight(), int(initial.width),
                                              int(initial.height), ALSettings::getSetting("stg").value_or(""),
                                              ALSettings::is("aln", "top"));
  if (placement.moved) {
    gameLoader_->setX(placement.x);
    gameLoader_->setY(placement.y);
    context_->yOffset = placement.yOffset;
    textDebug("Y offset to center content:" + rt::numberToString(placement.y));
  } else if (placement.exactFit) {
    if (MVGameWrapper::instance) MVGameWrapper::instance->useExactScale = true;
    stage_.setScaleMode("exactFit");
  }
  std::weak_ptr<bool> alive = alive_;
  auto& info = gameLoader_->contentLoaderInfo();
  info.addEventListener(rt::Event::COMPLETE, [this, alive](rt::Event&) {
    if (!alive.expired()) onGameLoaded();
  });
  info.addEventListener(rt::ErrorEvent::IO_ERROR, [this, alive](rt::Event& e) {
    if (!alive.expired()) onGameLoadFailed(static_cast<rt::ErrorEvent&>(e).text());
  });
  stage_.addChildAt(gameLoader_, 0);
  gameLoader_->setVisible(false);
  textDebug("begin loading '" + url + "'");
  rt::LoaderContext loadContext;
  if (context_->platform == PlatformType::IOS) {
    textDebug("iOS platform");
    loadContext.domain = rt::CodeDomainChoice::Host;
  }
  loadContext.trustedKey = rt::publicKeyFromHex(ALSettings::getSetting("sig").value_or(""));
  gameLoader_->load(url, loadContext);
  gameLoader_->uncaughtErrorEvents().addEventListener(rt::UncaughtErrorEvent::UNCAUGHT_ERROR, [this, alive](rt::Event& e) {
    if (alive.expired()) return;
    auto& error = static_cast<rt::UncaughtErrorEvent&>(e);
    std::string line = "Uncaught error " + std::to_string(error.errorID()) + ": " + error.errorName() + ": " +
                       error.message() + " " + error.toString();
    textDebug(line);
    textDebug("--->stack:" + error.stackTrace());
    log(line, 2);
    log("--->stack:" + error.stackTrace(), 2);
  });
}

void GameWrapper::onGameLoadFailed(const std::string& reason) {
  log("[ERROR] could not load game:" + reason, 2);
  forgetGameLoader();
  if (controller_) controller_->onGameLoadFailed();
}

void GameWrapper::forgetGameLoader() {
  if (!gameLoader_) return;
  auto loader = std::move(gameLoader_);
  loader->unloadAndStop();
  if (loader->parent()) loader->parent()->removeChild(loader.get());
  releaseLater(std::move(loader));
  apiProxy_.reset();
  gameURL_.reset();
}

void GameWrapper::releaseLater(std::shared_ptr<rt::Loader> loader) {
  // The loader may be dispatching the event that brought us here.
  rt::runNextTurn([loader = std::move(loader)]() mutable { loader.reset(); });
}

void GameWrapper::onGameLoaded() {
  textDebug("Game Loaded successfully.");
  auto loader = gameLoader_;  // a quit during the handshake forgets gameLoader_
  auto& info = loader->contentLoaderInfo();
  if (info.frameRate() > 0) stage_.setFrameRate(info.frameRate());
  auto api = info.classes().find(kApiClass);
  if (!api) {
    log(std::string("[ERROR] could not load game: the module has no ") + kApiClass, 2);
    textDebug(std::string("The game module has no ") + kApiClass + "; it is unloaded.");
    forgetGameLoader();
    if (controller_) controller_->onGameLoadFailed();
    return;
  }
  if (auto* host = MVGameWrapper::instance) {
    auto gpu = info.classes().find(kGpuFrameworkClass);
    host->usesGpuFramework = gpu != nullptr;
    host->gpuFrameworkClass = gpu;
    textDebug(gpu ? "The game uses the GPU display framework." : "The game does not use the GPU display framework.");
  }
  writeApiFields(*api);
  apiProxy_ = std::make_unique<ApiProxy>(api, hostCallback());
  writeConfigFlags(*api);
  // The handshake and the notices may quit the game; stop when they did.
  apiProxy_->tellGameAPIReady();
  if (!apiProxy_) return;
  sendPlatformToGame(context_);
  if (!apiProxy_) return;
  textDebug("API created successfully.");
  gameLoader_->setVisible(true);
  apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_GAME_PLAY);
  MVGameWrapper* host = MVGameWrapper::instance;
  if (host && host->showGameStartAd) showAdvertisement("gameStart");
  if (host && host->useExactScale) stage_.setScaleMode("exactFit");
  textDebug("Width at game loaded:" + std::to_string(stage_.stageWidth()));
  textDebug("Height at game loaded:" + std::to_string(stage_.stageHeight()));
}

void GameWrapper::writeApiFields(rt::ClassDef& api) {
  api.setStatic("platform", context_->getPlatformName());
  api.setStatic("playerName", "Guest");
  try {
    auto self = std::static_pointer_cast<GameWrapper>(shared_from_this());
    api.setStatic("wrapperAPI", rt::Value(std::make_shared<WrapperHandle>(self)));
  } catch (const std::exception&) {
    log("Outdated Client API used", 0);
  }
}

void GameWrapper::writeConfigFlags(rt::ClassDef& api) {
  try {
    auto config = api.getStatic("config").as<rt::Object>();
    if (!config) throw rt::TypeError("Cannot access a property or method of a null object reference.", 1009);
    config->setProperty("showQuitButtons", !GameConfig::is("showQuitButtons", "false"));
    config->setProperty("showMoreGamesButtons", !GameConfig::is("showMoreGamesButtons", "false"));
    config->setProperty("showLeaderboardButtons", GameConfig::is("showLeaderboardButtons", "true"));
  } catch (const std::exception&) {
    log("This game is not using API v.2 or newer.  Configuration variables are not supported.", 0);
    log("You may also get this error if you are not calling MVGAmeAPI.create within your games constructor class.", 0);
    log("Please see documentation for example.", 0);
    textDebug("This game is not using API v.02 or newer.  Configuration variables are not supported.");
    textDebug("You may also get this error if you are not calling MVGAmeAPI.create within your games constructor "
              "class. Please see documentation for example.");
  }
}

void GameWrapper::notifyGame(const std::string& notice) {
  if (!apiProxy_) return;
  rt::log("notice " + notice);
  apiProxy_->notifyGame(notice);
}

void GameWrapper::sendPlatformToGame(std::shared_ptr<AppContext> context) {
  context_ = std::move(context);
  if (!apiProxy_) throw rt::Error("apiProxy is null");
  std::string name = PlatformType::platformToString(context_->platform);
  apiProxy_->apiClass().setStatic("platform", name);
  log("Platform sent to game: " + name, 0);
  notifyGame("mvSetPlatform");
}

void GameWrapper::shutdownGame() {
  if (showingSplash_) removeSplash();
  if (!gameLoader_) return;
  textDebug("shutting down game");
  notifyGame("mvwGameQuitting");
  if (apiProxy_) apiProxy_->dispose();
  try {
    gameLoader_->unloadAndStop();
  } catch (const std::exception&) {
    textDebug("unable to shut down game");
  }
  shutInGameAd();
  textDebug("ad is shut down");
  if (gameLoader_->parent()) gameLoader_->parent()->removeChild(gameLoader_.get());
  releaseLater(std::move(gameLoader_));
  apiProxy_.reset();
  gameURL_.reset();
  textDebug("events and variables cleared");
}

void GameWrapper::onGameApiEvent(const std::string& command, const std::string& gameId, const rt::List& args) {
  rt::log("command " + command + " " + gameId);
  auto arg = [&](std::size_t i) { return i < args->size() ? (*args)[i] : rt::Value(); };
  auto* rewards = advertising::AdManagerSlots::reward.get();
  if (command == "mvGameReady") {
    apis::MVGameDataAPI::comboGameLoaded(gameId);
  } else if (command == "mvLog") {
    textDebug("Log From API:" + arg(0).toString());
    log("API log:" + arg(0).toString(), 0);
  } else if (command == "customCommand") {
    std::string text = arg(0).toString();
    textDebug("Log From API:Custom Command:" + text);
    log("API log:Custom Command:" + text, 0);
    if (text == "show3rdpartyad") showAdvertisement("gameEndScreen");
    if (text == "incrementRateBox" && RatePrompt::component().isSupported()) RatePrompt::incrementEventCount();
  } else if (command == "mvChangeProfile") {
    log("Change profile command received.", 0);
  } else if (command == "mvReceiveStat") {
    log("Stat Received, Name:" + arg(0).toString() + " value:" + arg(1).toString() + " statType:" + arg(3).toString(), 0);
  } else if (command == "mvShowLeaderBoard") {
    log("Show leaderboard command received for stat: " + arg(0).toString(), 0);
    if (gameServicesAPI) gameServicesAPI->displayScoreboard(arg(0).toString());
  } else if (command == "openAppPurchasePage") {
    log(arg(0).toString(), 0);
    onOpenAppPurchasePage(arg(0).toString());
  } else if (command == "mvShowAd") {
    showInGameAd(arg(0).toNumber(), arg(1).toNumber());
  } else if (command == "mvRemoveAd") {
    shutInGameAd();
  } else if (command == "mvShowNextAd") {
    if (inGameAd_) inGameAd_->showNextAd();
  } else if (command == "mvRequestPauseGame") {
    notifyGame("mvwGamePausing");
    if (rewards) rewards->pause();
  } else if (command == "mvRequestResumeGame") {
    notifyGame("mvwGameResumed");
    if (rewards) rewards->resume();
  } else if (command == "mvRequestQuitGame") {
    apis::MVGameDataAPI::unloadComboGame();
    log("Game Quit.", 0);
  }
  signaller.dispatch(command);
}

void GameWrapper::showInGameAd(double x, double y) {
  MVGameWrapper* host = MVGameWrapper::instance;
  if (host && host->show3rdPartyWithInternal) {
    double now = rt::Clock::nowMs();
    if (now > lastCombinedAdTime_ + COMBINED_AD_INTERVAL) {
      showAdvertisement("synced with internall 300x250");
      lastCombinedAdTime_ = now;
    } else {
      textDebug("Ad already shown within the last 45 seconds.");
    }
  }
  shutInGameAd();
  inGameAd_ = std::make_shared<advertising::InGameAd>(&stage_, context_, ALSettings::applicationId());
  textDebug("showing ad");
  inGameAd_->log = log;
  double loaderX = gameLoader_ ? std::floor(gameLoader_->x() + 0.5) : 0;
  double loaderY = gameLoader_ ? std::floor(gameLoader_->y() + 0.5) : 0;
  inGameAd_->loadAndShowAd(int(std::trunc(x) + loaderX), int(std::trunc(y) + loaderY));
}

void GameWrapper::shutInGameAd() {
  if (!inGameAd_) return;
  inGameAd_->shutdownAd();
  inGameAd_.reset();
}

}  // namespace morvane::mvgamewrapper
