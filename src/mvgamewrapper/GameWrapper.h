#pragma once
// The host end of the game channel: shows the splash, loads one game module at a time, places
// it, connects its MVGameAPI by the handshake, acts on the game's commands (then tells the
// Signaller), sends notices and shuts the module down. Its public operations are reachable
// from the game by name (see GameWrapperServices.cpp); only those names answer.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mvgamewrapper/ApiProxy.h"
#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/Signaller.h"
#include "mvgamewrapper/gameservices/IGameServicesAPI.h"
#include "rt/value/Object.h"
#include "rt/value/Value.h"

namespace rt {
class Stage;
class Loader;
class Shape;
class Event;
}  // namespace rt
namespace morvane::advertising {
class InGameAd;
}

namespace morvane::mvgamewrapper {

class AppController;

class GameWrapper : public rt::Object {
 public:
  static constexpr double SPLASH_DURATION = 3000;
  static constexpr const char* SPLASH_ANIMATION = "mvSplashAnim.dat";
  static constexpr const char* DEFAULT_GAME = "game";
  static constexpr double COMBINED_AD_INTERVAL = 45000;

  // The splash background colour, setting `bgc`: decimal, or hexadecimal after "0x"; anything
  // else is black. The stage shows it too wherever nothing covers it, before and after the splash.
  static std::uint32_t splashColour();

  GameWrapper(rt::Stage& stage, std::shared_ptr<AppContext> context, AppController* controller);
  ~GameWrapper() override;

  void loadGame(const std::string& gameURL);
  void notifyGame(const std::string& notice);
  // Throws "apiProxy is null" while no module is connected.
  void sendPlatformToGame(std::shared_ptr<AppContext> context);
  void shutdownGame();

  Signaller signaller;
  std::shared_ptr<playerservices::IGameServicesAPI> gameServicesAPI;
  ConsoleLog log = traceConsoleLog();
  bool checkForPackages = true;
  bool dsoReady = false;

  // The module's API class while one is connected.
  ApiProxy* apiProxy() const { return apiProxy_.get(); }
  bool showingSplash() const { return showingSplash_; }
  const std::optional<std::string>& gameURL() const { return gameURL_; }
  rt::Loader* gameLoader() const { return gameLoader_.get(); }
  advertising::InGameAd* inGameAd() const { return inGameAd_.get(); }
  const std::shared_ptr<AppContext>& context() const { return context_; }

  // --- Operations the game reaches by name (and other host parts call) ---
  bool isPackageInstalled(const std::string& gameId);
  bool usingGameServices() const { return gameServicesAPI != nullptr; }
  std::string getGameServicesName() const;
  void displayScoreboard(const std::string& scoreboardId);
  void hideScoreboard();
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
  void showAchievements();
  void grantAchievement(const std::string& achievementId);
  bool hasAchievement(const std::string& achievementId);
  void showAdvertisement(const std::string& location, const std::string& extraData = "");
  void showMorePocketChangeGames();
  void reportGameState(const std::string& gameState);
  void coinsInit(const std::string& appId, int gameId);
  std::string coinsGetUsername() const;
  void onOpenAppPurchasePage(const std::string& packageName);
  std::string getDeviceId() const;
  void addFakePackageId(const std::string& packageId);
  void onDSOReady();
  void onDSOFailed();

  // Direct calls by name: only the names of the operation table answer.
  bool hasProperty(const std::string& name) const override;
  rt::Value callMethod(const std::string& name, const rt::Args& args) override;
  std::string className() const override { return "GameWrapper"; }

  // The host callback of the channel: (command, game id, argument list).
  void onGameApiEvent(const std::string& command, const std::string& gameId, const rt::List& args);

 private:
  using Operation = std::function<rt::Value(GameWrapper&, const rt::Args&)>;
  static const std::map<std::string, Operation, std::less<>>& operations();

  void loadAndShowSplash();
  void onSplashLoaded();
  void onSplashComplete();
  void removeSplash();
  void loadAndShowGame(const std::string& url);
  void onGameLoaded();
  void onGameLoadFailed(const std::string& reason);
  void writeApiFields(rt::ClassDef& api);
  void writeConfigFlags(rt::ClassDef& api);
  void forgetGameLoader();
  static void releaseLater(std::shared_ptr<rt::Loader> loader);
  void showInGameAd(double x, double y);
  void shutInGameAd();
  bool onDesktop() const;
  void showTestMessage(const std::string& text);
  std::vector<std::string> packageList();
  rt::Fn hostCallback();

  rt::Stage& stage_;
  std::shared_ptr<AppContext> context_;
  AppController* controller_;
  std::optional<std::string> gameURL_;
  std::shared_ptr<rt::Loader> gameLoader_;
  std::unique_ptr<ApiProxy> apiProxy_;
  bool showingSplash_ = false;
  std::shared_ptr<rt::Loader> splashLoader_;
  std::shared_ptr<rt::Shape> splashBackground_;
  std::uint32_t splashTimer_ = 0;
  std::shared_ptr<advertising::InGameAd> inGameAd_;
  double lastCombinedAdTime_ = -50000;
  std::optional<std::vector<std::string>> packageCache_;
  std::vector<std::string> fallbackPackages_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::mvgamewrapper
