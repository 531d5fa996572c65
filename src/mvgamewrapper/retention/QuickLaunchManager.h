#pragma once
// The game's quick-launch entry on the device's lock screen (setting `qui` "true"): on the main
// menu the lock-screen SDK offers its opt-in, a settings button shows at the stage's top-right
// corner and the promotion overlays show their quick-launch hint.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"
#include "ui/ActionManager.h"

namespace rt {
class ExtensionContext;
}

namespace morvane::playerservices {

class QuickLaunchManager {
 public:
  // The one instance, made by the host's delayed start-up; throws when quick launch is on and
  // the SDK is missing.
  static std::shared_ptr<QuickLaunchManager> make();
  static QuickLaunchManager* instance();
  static void reset();

  QuickLaunchManager();
  ~QuickLaunchManager();

  // Only while active: "main_menu" asks for the opt-in, shows the settings button and hands
  // the overlays "showQuickLaunchSettingsOverlay"; any other state takes the button away.
  static void checkOverlaysWithGameLocation(const std::string& gameState);

  bool active() const { return active_; }
  const std::shared_ptr<rt::Sprite>& settingsButton() const { return settingsButton_; }
  void showSettings();

 private:
  std::shared_ptr<rt::ExtensionContext> sdk_;
  bool active_ = false;
  std::shared_ptr<rt::Sprite> settingsButton_;
  ui::ActionHandlerRef settingsAction_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::playerservices
