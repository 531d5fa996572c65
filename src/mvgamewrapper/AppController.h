#pragma once
// The one owner of the game wrapper: turns the application's focus changes into pause and
// resume notices, decides what the Back key does, opens and closes the more-games page and
// ends the application. SingleAppController runs one game and exits when it quits.
#include <cstdint>
#include <memory>
#include <string>

#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/BackKey.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/HostLog.h"
#include "rt/geom/Rectangle.h"

namespace rt {
class Stage;
class Sprite;
class Event;
class KeyboardEvent;
}  // namespace rt
namespace morvane::advertising {
class InGameAd;
}

namespace morvane::mvgamewrapper {

class MoreGamesShim;
class TestHarness;

class AppController {
 public:
  static constexpr double RESUME_DELAY = 250;

  AppController(rt::Stage& stage, std::shared_ptr<AppContext> context);
  virtual ~AppController();
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  virtual void start() {}
  // The game module failed to load (the wrapper has logged it and unloaded what there was).
  virtual void onGameLoadFailed() {}
  void loadGame(const std::string& gameURL);
  void pauseGame();
  void resumeGame();
  void quitGame();
  virtual void showMoreGames(const std::string& catName = "", const std::string& newBaseUrl = "");
  virtual void closeMoreGames();
  void quitApp();
  void notifyGame(const std::string& notice);

  std::shared_ptr<GameWrapper> gameWrapper;
  ConsoleLog log = traceConsoleLog();
  bool showingMoreGames() const { return showingMoreGames_; }
  bool isStageActive() const { return isStageActive_; }
  MoreGamesShim* moreGamesShim() const { return moreGamesShim_.get(); }
  TestHarness* harness() const { return harness_.get(); }
  rt::Sprite* resumeOverlay() const { return resumeOverlaySprite_.get(); }

  // The application shell's events (public so the shell's listeners and tests reach them).
  virtual void onMainKeyDown(rt::KeyboardEvent& key);
  void simulateBackButton();
  void onDeactivate();
  void onActivate();
  void activateGame();

 protected:
  virtual void onGameQuit();
  void onGameEvent(const std::string& command);
  // What the Back key sees of the connected game.
  BackKeyScene backKeyScene(unsigned keyCode) const;
  // Acts on a decision; returns whether the key's default action was cancelled.
  void applyBackKey(BackKeyAction action, rt::KeyboardEvent& key);

  rt::Stage& stage_;
  std::shared_ptr<AppContext> context_;
  std::shared_ptr<advertising::InGameAd> inGameAd_;

 private:
  void showResumeOverlay();
  void removeMoreGamesPage();

  std::shared_ptr<MoreGamesShim> moreGamesShim_;
  bool showingMoreGames_ = false;
  bool isStageActive_ = true;
  std::shared_ptr<rt::Sprite> resumeOverlaySprite_;
  std::unique_ptr<TestHarness> harness_;
  std::uint32_t resumeTimer_ = 0;
  int listenerHandle_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SingleAppController : public AppController {
 public:
  using AppController::AppController;
  void start() override;
  // Without its one game the application has nothing to show: it ends with status 1.
  void onGameLoadFailed() override;

 protected:
  void onGameQuit() override;
};

}  // namespace morvane::mvgamewrapper
