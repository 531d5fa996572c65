/*
 * Connects the application's events to the running game. Focus changes enter through onActivate
 * and onDeactivate and reach the game as notices; isStageActive_ makes repeated events harmless,
 * and resumeTimer_ holds a resume that has not been sent yet. A Back key goes through
 * backKeyScene, a decision function and applyBackKey, which acts on the result. Commands from the
 * game come back through the wrapper's signaller and open the more-games page or quit.
 * SingleAppController adds that the application ends along with its game.
 */
#include "mvgamewrapper/AppController.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/MoreGamesShim.h"
#include "mvgamewrapper/TestHarness.h"
#include "mvgamewrapper/adservices/InterstitialAdapters.h"
#include "mvgamewrapper/adservices/InGameAd.h"
#include "mvgamewrapper/gameservices/LootsieService.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/app/NativeApplication.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/time/NextTurn.h"
#include "rt/text/TextField.h"
#include "rt/time/Timeout.h"
#include "ui/InlineCommand.h"

namespace morvane::mvgamewrapper {
namespace {

using tracking::TrackingManager;

rt::NativeApplication& application() { return rt::NativeApplication::nativeApplication(); }

}  // namespace

AppController::AppController(rt::Stage& stage, std::shared_ptr<AppContext> context)
    : stage_(stage), context_(std::move(context)) {
  gameWrapper = std::make_shared<GameWrapper>(stage_, context_, this);
  // The callbacks below are not unregistered when the controller goes, so they may run after it.
  // Each holds only a weak reference to alive_, which expires with the controller, and checks it
  // before touching this. A new callback that captures this needs the same check.
  std::weak_ptr<bool> alive = alive_;
  gameWrapper->signaller.bind([this, alive](const std::string& command) {
    if (!alive.expired()) onGameEvent(command);
  });
  if (context_->testing) {
    harness_ = std::make_unique<TestHarness>();
    std::vector<std::shared_ptr<ui::ICommand>> commands = {std::make_shared<ui::InlineCommand>(
        "Simulate Back Button", rt::Fn([this, alive](const rt::Args&) {
          if (!alive.expired()) simulateBackButton();
          return rt::Value();
        }))};
    harness_->createConsole(commands);
    // The console keeps the normal trace and adds the harness window. It goes to the wrapper as
    // well, so lines from both appear in one place.
    ConsoleLog console = [harness = harness_.get()](const std::string& text, int level) {
      traceConsoleLog()(text, level);
      harness->log(text, level);
    };
    log = console;
    gameWrapper->log = console;
  }
  isStageActive_ = true;
  auto& app = application();
  app.addEventListener(rt::Event::ACTIVATE, rt::Handler([this, alive](rt::Event&) {
                         if (!alive.expired()) onActivate();
                       }));
  app.addEventListener(rt::Event::DEACTIVATE, rt::Handler([this, alive](rt::Event&) {
                         if (!alive.expired()) onDeactivate();
                       }));
  app.addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::Handler([this, alive](rt::Event& e) {
                         if (!alive.expired()) onMainKeyDown(static_cast<rt::KeyboardEvent&>(e));
                       }));
}

AppController::~AppController() {
  *alive_ = false;
  // Zero means that no resume is pending.
  if (resumeTimer_) rt::clearTimeout(resumeTimer_);
}

void AppController::loadGame(const std::string& gameURL) { gameWrapper->loadGame(gameURL); }

void AppController::pauseGame() {
  TrackingManager::trackCustomEvent("GameDeactivate");
  gameWrapper->checkForPackages = true;
  notifyGame("mvwGamePausing");
}

void AppController::resumeGame() {
  TrackingManager::trackCustomEvent("GameReactivate");
  application().setSystemIdleMode(rt::NativeApplication::IDLE_KEEP_AWAKE);
  notifyGame("mvwGameResumed");
}

void AppController::quitGame() {
  textDebug("quitGame");
  gameWrapper->shutdownGame();
}

// Exit comes last, so that the quit event and the end of the session have been handed to tracking
// before the application stops.
void AppController::quitApp() {
  TrackingManager::trackCustomEvent("GameQuit");
  TrackingManager::endSession();
  application().exit(0);
}

void AppController::notifyGame(const std::string& notice) {
  if (gameWrapper) gameWrapper->notifyGame(notice);
}

void AppController::onGameQuit() { quitGame(); }

// Commands other than these two are ignored. Both calls are virtual, so a subclass decides what
// quitting means.
void AppController::onGameEvent(const std::string& command) {
  if (command == "mvRequestShowMoreGames") showMoreGames();
  else if (command == "mvRequestQuitGame") onGameQuit();
}

// The event is passed straight to onMainKeyDown and not dispatched, so the game's own key
// listeners do not see it. With a game that lacks the flag the decision is PassOn, nothing cancels
// the key and the application exits; with TellGame the key is cancelled and the application stays.
void AppController::simulateBackButton() {
  log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.", 0);
  rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN, true, true);
  key.keyCode = kBackKeyCode;
  onMainKeyDown(key);
  // No platform acts on a simulated key, so its default action, leaving, is done here.
  if (!key.isDefaultPrevented()) application().exit(0);
}

// Takes a fresh snapshot for each key press, since the game may change its flag at any time.
// Without a connected API the game fields stay false, and pickerOnStage is left false because this
// controller has no picker.
BackKeyScene AppController::backKeyScene(unsigned keyCode) const {
  BackKeyScene scene;
  scene.keyCode = keyCode;
  scene.moreGamesOpen = showingMoreGames_;
  if (auto* proxy = gameWrapper ? gameWrapper->apiProxy() : nullptr) {
    scene.gameConnected = true;
    scene.gameHasBackFlag = proxy->apiClass().hasField("gameHandlesBackButton");
    // The field test comes first, so the static is read only when the class has it.
    scene.gameHandlesBackKey = scene.gameHasBackFlag && proxy->apiClass().getStatic("gameHandlesBackButton").truthy();
  }
  return scene;
}

void AppController::applyBackKey(BackKeyAction action, rt::KeyboardEvent& key) {
  // A handler ahead of the host's (the game's, on the stage) took the key: leave everything as it is.
  if (key.isDefaultPrevented()) return;
  // Both calls are needed: the first cancels the platform's default action, the second keeps later
  // listeners from handling the same press.
  auto stopKey = [&] {
    key.preventDefault();
    key.stopImmediatePropagation();
  };
  switch (action) {
    case BackKeyAction::CloseMoreGames:
      closeMoreGames();
      stopKey();
      break;
    case BackKeyAction::TellGame:
      textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
      notifyGame("mvUserPressedBackButton");
      stopKey();
      break;
    case BackKeyAction::LeaveApp:
      textDebug("Game is not handling handling back button events.");
      // The key is deliberately not stopped here, so the platform goes on to its default. The idle
      // mode is put back because resumeGame sets it to keep the device awake.
      application().setSystemIdleMode(rt::NativeApplication::IDLE_NORMAL);
      break;
    case BackKeyAction::QuitGame:
      onGameQuit();
      stopKey();
      break;
    case BackKeyAction::NotBackKey:
    case BackKeyAction::PassOn:
      break;
  }
}

void AppController::onMainKeyDown(rt::KeyboardEvent& key) {
  if (key.keyCode != kBackKeyCode) return;
  textDebug("Back Button Pressed:" + std::to_string(key.keyCode));
  BackKeyScene scene = backKeyScene(key.keyCode);
  // Logged only when the flag can matter, as an open more-games page takes the key before the game
  // is considered.
  if (!scene.moreGamesOpen && scene.gameHasBackFlag) textDebug("API has game handles back button variable");
  applyBackKey(decideBackKeySingle(scene), key);
}

void AppController::onDeactivate() {
  // A second deactivation in a row would otherwise send the game another pause.
  if (!isStageActive_) return;
  // A loss of focus right after its return keeps the game paused.
  if (resumeTimer_) {
    // For example, focus returning at 0 schedules a resume at 250; if focus is lost at 100, the
    // timer is cleared and the game gets the pause but no late resume after it.
    rt::clearTimeout(resumeTimer_);
    resumeTimer_ = 0;
  }
  log("sending pause command to game", 0);
  pauseGame();
  // Rewards are earned only while the player is here.
  playerservices::LootsieService::toggleTimer(false);
  isStageActive_ = false;
}

void AppController::onActivate() {
  // isStageActive_ starts out true, so an activation arriving before any deactivation sends no
  // resume.
  if (isStageActive_) return;
  TrackingManager::trackCustomEvent("GameReactivate");
  if (rt::NativeApplication::supportsOrientationChange() && MVGameWrapper::instance) {
    textDebug("On resume.  Stage Orientation:" + stage_.orientation());
    const std::string& initial = MVGameWrapper::instance->initialOrientation;
    // An empty initial orientation means there is nothing to restore, and an equal one needs no
    // turn.
    if (!initial.empty() && stage_.orientation() != initial) {
      textDebug("Setting Orientation to Deafult:" + initial);
      stage_.setOrientation(initial);
    }
  }
  // With the overlay, the game stays paused until the player taps and activateGame sends the
  // resume; without it, the resume goes out by itself after the delay.
  if (context_->wrapperTapToResume && !ALSettings::is("stg", "noScaleForced")) {
    log("showing 'tap to resume' overlay", 0);
    showResumeOverlay();
  } else {
    textDebug("sending resume commmand to game");
    std::weak_ptr<bool> alive = alive_;
    resumeTimer_ = rt::setTimeout([this, alive] {
      if (alive.expired()) return;
      // Cleared first, so that a later deactivation does not try to cancel a timer that has
      // already fired.
      resumeTimer_ = 0;
      notifyGame("mvwGameResumed");
      playerservices::OverlayManager::onActivate();
    }, RESUME_DELAY);
  }
  isStageActive_ = true;
}

void AppController::showResumeOverlay() {
  // The panel is built on first use and kept, so its size follows the orientation known at that
  // moment. Landscape is 1024 by 600, which puts the label at x (1024 - 150) / 2 = 437 and y 600 /
  // 2 - 10 = 290; otherwise it lands at 225 and 502.
  if (!resumeOverlaySprite_) {
    bool landscape = MVGameWrapper::ORIENTATION == "landscape";
    double w = landscape ? 1024 : 600, h = landscape ? 600 : 1024;
    resumeOverlaySprite_ = std::make_shared<rt::Sprite>();
    resumeOverlaySprite_->graphics().beginFill(0xFFFFFF, 0.9);
    resumeOverlaySprite_->graphics().drawRect(0, 0, w, h);
    resumeOverlaySprite_->graphics().endFill();
    auto label = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = "Arial";
    format.size = 18;
    format.align = "center";
    label->setDefaultTextFormat(format);
    label->setWidth(150);
    label->setText("Tap to resume");
    label->setX((w - 150) / 2);
    label->setY(h / 2 - 10);
    // Lets a tap on the text hit the panel beneath, which carries the click listener.
    label->setMouseEnabled(false);
    resumeOverlaySprite_->addChild(label);
    std::weak_ptr<bool> alive = alive_;
    resumeOverlaySprite_->addEventListener(rt::MouseEvent::CLICK, rt::Handler([this, alive](rt::Event&) {
                                             if (!alive.expired()) activateGame();
                                           }));
  }
  stage_.addChild(resumeOverlaySprite_);
}

void AppController::activateGame() {
  log("sending resume commmand to game", 0);
  playerservices::LootsieService::toggleTimer(true);
  // This method is public and may run with no overlay built or shown, so both cases are checked
  // before removal.
  if (resumeOverlaySprite_ && resumeOverlaySprite_->parent()) stage_.removeChild(resumeOverlaySprite_.get());
  notifyGame("mvwGameResumed");
}

// When the "hua" setting is present its own page is tried first. If that succeeds, the method
// returns without raising showingMoreGames_ or sending notices, so the Back key does not treat a
// host page as open. If it throws a std::exception, the host's page opens instead.
void AppController::showMoreGames(const std::string& catName, const std::string& newBaseUrl) {
  if (ALSettings::has("hua")) {
    try {
      advertising::showHualeMoreGames();
      return;
    } catch (const std::exception&) {
      textDebug("Hua not active.  Showing regular more games.");
    }
  }
  showingMoreGames_ = true;
  // A page asked for while one is open replaces it: a page left behind could never be closed.
  removeMoreGamesPage();
  std::weak_ptr<bool> alive = alive_;
  auto close = std::make_shared<ui::InlineCommand>("Close", rt::Fn([this, alive](const rt::Args&) {
                                                     if (!alive.expired()) closeMoreGames();
                                                     return rt::Value();
                                                   }));
  rt::Rectangle page{stage_.x(), stage_.y(), double(stage_.stageWidth()), double(stage_.stageHeight())};
  moreGamesShim_ = std::make_shared<MoreGamesShim>(page, close, context_, ALSettings::applicationId(), newBaseUrl);
  stage_.addChild(moreGamesShim_);
  // The notice and the state report follow once the page is on stage; closeMoreGames sends the
  // matching pair.
  notifyGame("mvwMoreGamesShowing");
  if (gameWrapper) gameWrapper->reportGameState("more_games");
}

void AppController::removeMoreGamesPage() {
  if (!moreGamesShim_) return;
  // Moving the pointer out empties the member at once, so the caller can store a new page while
  // the old one is still alive.
  auto page = std::move(moreGamesShim_);
  if (page->parent()) page->parent()->removeChild(page.get());
  // The page may be dispatching the tap that closes it.
  rt::runNextTurn([page] {});
}

// The flag is lowered and the page removed before the game is told, so a game that reacts at once,
// even by asking for the page again, finds a consistent state.
void AppController::closeMoreGames() {
  showingMoreGames_ = false;
  removeMoreGamesPage();
  notifyGame("mvwMoreGamesDismissed");
  if (gameWrapper) gameWrapper->reportGameState("main_menu");
}

void SingleAppController::start() { loadGame(GameWrapper::DEFAULT_GAME); }

void SingleAppController::onGameLoadFailed() { application().exit(1); }

// The game is shut down first, because quitApp ends the process.
void SingleAppController::onGameQuit() {
  AppController::onGameQuit();
  quitApp();
}

}  // namespace morvane::mvgamewrapper
