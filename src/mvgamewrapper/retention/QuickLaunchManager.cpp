/*
 * Runs the quick-launch SDK and ties it to the game's screens. With the setting on, the
 * constructor starts the SDK, builds the settings button and registers an action; a tap on the
 * button and the action both end in showSettings(). Game states come in through the static
 * checkOverlaysWithGameLocation, which works on the current instance and puts the button on the
 * stage or takes it off. With the setting off the instance still exists, but without SDK context,
 * button or action.
 */
#include "mvgamewrapper/retention/QuickLaunchManager.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/retention/RetentionPictures.h"
#include "rt/app/Application.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/GameServiceSdks.h"
#include "rt/native/StatusEvent.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::textDebug;

// The action the packaged quick-launch hint sends when tapped.
constexpr const char* kSettingsAction = "showQuickLaunchSettings";

std::shared_ptr<QuickLaunchManager>& current() {
  static std::shared_ptr<QuickLaunchManager> instance;
  return instance;
}

}  // namespace

std::shared_ptr<QuickLaunchManager> QuickLaunchManager::make() {
  // The old instance goes first, so that its destructor unregisters its action and removes its
  // button before the new one registers under the same action name. If the new constructor throws,
  // no instance is left.
  current().reset();
  current() = std::make_shared<QuickLaunchManager>();
  return current();
}

QuickLaunchManager* QuickLaunchManager::instance() { return current().get(); }
void QuickLaunchManager::reset() { current().reset(); }

QuickLaunchManager::QuickLaunchManager() {
  if (!mvgamewrapper::ALSettings::is("qui", "true")) return;
  textDebug("QuickLaunch Creating");
  sdk_ = rt::ExtensionContext::create(rt::sdk::kQuickLaunch, rt::sdk::kContextType);
  if (!sdk_) throw std::runtime_error("the quick-launch SDK has no context of its type");
  sdk_->addEventListener(rt::StatusEvent::STATUS, rt::Handler([](rt::Event& e) {
                           textDebug("QuickLaunch: " + static_cast<rt::StatusEvent&>(e).code());
                         }));
  sdk_->call("start");
  textDebug("QuickLaunch Finished");
  active_ = true;
  // The handlers below capture a raw this, so they also carry this weak reference: once the
  // manager and its alive_ are gone it has expired, and they return without touching this.
  std::weak_ptr<bool> alive = alive_;
  settingsButton_ = std::make_shared<rt::Sprite>();
  settingsButton_->addChild(lockscreenPicture());
  settingsButton_->setButtonMode(true);
  settingsButton_->setMouseChildren(false);
  // The picture must already be a child here, because the width comes from it: 64 on a stage 1024
  // wide puts the button at x = 960.
  if (auto* app = rt::Application::current()) settingsButton_->setX(app->stage().stageWidth() - settingsButton_->width());
  settingsButton_->addEventListener(rt::MouseEvent::CLICK, rt::Handler([this, alive](rt::Event&) {
                                      if (alive.expired()) return;
                                      textDebug("QuickLaunch onShowSettings");
                                      showSettings();
                                    }));
  // The packaged hint asks for the settings screen by this action: it opens while quick launch is on.
  settingsAction_ = ui::ActionManager::makeHandler(0, [this, alive](const std::vector<std::string>&) {
    if (!alive.expired()) showSettings();
  });
  ui::ActionManager::register_(kSettingsAction, settingsAction_);
}

QuickLaunchManager::~QuickLaunchManager() {
  *alive_ = false;
  // Action and button are null in an instance made with the setting off.
  if (settingsAction_) ui::ActionManager::unregister(kSettingsAction, settingsAction_);
  if (settingsButton_ && settingsButton_->parent()) settingsButton_->parent()->removeChild(settingsButton_.get());
}

// Needs sdk_, which is null with the setting off; the button and the action that lead here are
// created after it is set.
void QuickLaunchManager::showSettings() { sdk_->call("showSettings"); }

void QuickLaunchManager::checkOverlaysWithGameLocation(const std::string& gameState) {
  QuickLaunchManager* q = instance();
  // The active_ test also protects the dereference of settingsButton_ below, which is null in an
  // inactive instance.
  if (!q || !q->active_) return;
  textDebug("QuickLaunch: received game state: " + gameState);
  auto& button = *q->settingsButton_;
  if (gameState != "main_menu") {
    if (button.parent()) button.parent()->removeChild(&button);
    return;
  }
  textDebug("QuickLaunch Showing Opt-In");
  q->sdk_->call("showOptIn");
  if (auto* app = rt::Application::current()) app->stage().addChild(q->settingsButton_);
  OverlayManager::checkOverlaysWithGameLocation("showQuickLaunchSettingsOverlay");
}

}  // namespace morvane::playerservices
