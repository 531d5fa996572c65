#pragma once
// The game's side of the game channel. At most one instance, made by create(); the class-wide
// operations forward to it. Commands go to the host's callback, direct calls to the host object
// by name, and host notices arrive as MVGameEvents. Class-wide state lives per module load.
#include <memory>
#include <string>
#include <vector>

#include "mvgameapi/ConfigAPI.h"
#include "mvgameapi/SubAPIs.h"
#include "mvgameapi/events/MVGameEvent.h"
#include "rt/event/EventDispatcher.h"
#include "rt/value/Value.h"

namespace rt {
class ClassRegistry;
class DisplayObject;
}  // namespace rt

namespace morvane::mvgameapi {

class MVGameAPI : public rt::EventDispatcher {
 public:
  static constexpr const char* VERSION = "0.2";
  static constexpr const char* FULL_NAME = "com.morvane.mvgameapi.MVGameAPI";
  static constexpr const char* STAT_TYPE_MIN = "min";
  static constexpr const char* STAT_TYPE_MAX = "max";
  static constexpr const char* STAT_TYPE_REPLACE = "replace";
  static constexpr const char* GAMESTATE_MAIN_MENU = "main_menu";
  static constexpr const char* GAMESTATE_LEVEL_SELECT = "level_select";
  static constexpr const char* GAMESTATE_PLAYING = "playing";
  static constexpr const char* GAMESTATE_LEVEL_END = "level_end";
  static constexpr const char* GAMESTATE_GAME_END = "game_end";

  // Throws "MVGameAPI Already Initialized." when an instance exists.
  static std::shared_ptr<MVGameAPI> create(std::shared_ptr<rt::DisplayObject> stage, const std::string& gameId);
  // Throws "MVGameAPI Not initialized; call create(Stage,gameId)." without an instance.
  static std::shared_ptr<MVGameAPI> getInstance();

  // Adds the class to the registry, so the host finds it by FULL_NAME.
  static void registerClass(rt::ClassRegistry& registry);

  // Class-wide fields.
  static std::string platform();
  static std::string playerName();
  static ConfigAPI* config();
  static bool gameHandlesBackButton();
  static void setGameHandlesBackButton(bool handles);
  static CoinsAPI& coins();
  static GamedataAPI* gamedata();
  static InsightsAPI& insights();

  // The handshake's game half.
  static void gameReady();
  bool isContainerReady() const;

  // Listeners added through the library are recorded, so __dispose can remove them all.
  static void addEventListener(const std::string& type, rt::Handler listener, bool useCapture = false,
                               int priority = 0, bool useWeakReference = false);
  void removeEventListener(const std::string& type, const rt::Handler& listener, bool useCapture = false);
  void removeSuperListener(const std::string& type, const rt::Handler& listener, bool useCapture = false);

  // Commands. Each throws "API not ready; wait for MVGameEvent.CONTAINER_READY." before the
  // host has connected.
  static void log(const std::string& text);
  static void setFrameRate(double rate);
  static void setStageQuality(const std::string& quality);
  static void changeProfile();
  void submitStat(const std::string& name, int value, bool show = true, const std::string& type = STAT_TYPE_MAX);
  void showLeaderboard(const std::string& name);
  static void openAppPurchasePage(const std::string& packageName);
  static void showAd(double x, double y);
  static void removeAd();
  static void showNextAd();
  static void customCommand(const std::string& text);
  static void showMoreGames();
  static void requestPause();
  static void requestResume();
  static void requestQuit();

  // Direct calls.
  static bool isPackageInstalled(const std::string& id);
  static bool usingGameServices();
  static std::string getGameServicesName();
  static void displayScoreboard(const std::string& scoreboardId);
  static void hideScoreboard();
  static void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
  static void grantAchievement(const std::string& id);
  static void showAchievements();
  static bool hasAchievement(const std::string& id);
  static void initChartBoost(const std::string& appId, const std::string& appSignature);
  static void chartBoostShowInterstitial(const std::string& location = "");
  static void chartBoostShowMoreApps();
  static void show3rdPartyAd(const std::string& location = "", const std::string& extraData = "");
  static std::string getFilePath(const std::string& filename);
  static std::string getConfigVariable(const std::string& varName);
  static void initPocketChange(const std::string& id);
  static void showRewardScreen();
  static void showShopScreen();
  static void showMorePocketChangeGames();
  static void reportGameState(const std::string& gameState);
  static void showRewardsOverlay(const std::string& first, const std::string& second);
  static void hideRewardsOverlay();

  // What the host calls by name.
  static void containerReady(rt::Fn hostCallback);
  static void onContainerMessage(const std::string& name);
  static void dispose();

  const std::string& gameId() const { return gameId_; }
  std::string className() const override { return "MVGameAPI"; }

  // Sends a command with this instance's game id.
  void send(const std::string& command, rt::Args args = {});

  MVGameAPI(std::shared_ptr<rt::DisplayObject> stage, std::string gameId);

 private:
  struct ListenerRecord {
    std::string type;
    rt::Handler listener;
    bool useCapture;
  };
  void addRecordedListener(const std::string& type, rt::Handler listener, bool useCapture, int priority);
  void raiseContainerReady();

  std::shared_ptr<rt::DisplayObject> stage_;
  std::string gameId_;
  std::vector<ListenerRecord> records_;
};

}  // namespace morvane::mvgameapi
