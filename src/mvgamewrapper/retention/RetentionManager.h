#pragma once
// The maker's e-mail newsletter, switched on by the setting `eml`: an e-mail button on the
// main menu, and an opt-in screen the interstitial manager may show in place of an advert.
// Both compose the sign-up mail in the device's mail client.
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Loader;
}  // namespace rt

namespace morvane::ui {
class StageButtonAdapter;
}

namespace morvane::playerservices {

class RetentionManager {
 public:
  // The one instance, made by the host's init; a static operation used before makes it.
  static std::shared_ptr<RetentionManager> make();
  static RetentionManager& instance();
  // Forgets the instance (tests; a new run).
  static void reset();

  RetentionManager();
  ~RetentionManager();

  // "main_menu" shows the e-mail button; any other state takes it away.
  static void receiveGameState(const std::string& gameState);
  // Shows the opt-in screen when it is switched on and loaded; true when it is on screen.
  static bool showEmailSignUpAd();

  // "fromMenu" or "fromAd": opens the sign-up mail.
  void sendEmail(const std::string& fromSource);

  bool useEmail = false;
  std::string signUpSource = "game";
  std::string listAddress = "newsletter@morvane.com";

  const std::shared_ptr<rt::Sprite>& emailButton() const { return emailButton_; }
  const std::shared_ptr<rt::DisplayObject>& optInScreen() const { return optIn_; }
  bool touchInputStopped() const { return inputStopped_; }

 private:
  void onOptInLoaded();
  void bindButtons(rt::DisplayObjectContainer& level);
  void sizeOptIn();
  void showOptIn();
  void closeOptIn();
  void signUpFromScreen();
  void cancelFromScreen();
  void stopInput();
  void resumeInput();
  void onEmailButton();

  std::shared_ptr<rt::Sprite> emailButton_;
  std::shared_ptr<rt::Loader> optInLoader_;
  std::shared_ptr<rt::DisplayObject> optIn_;
  std::vector<std::unique_ptr<ui::StageButtonAdapter>> adapters_;
  bool inputStopped_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::playerservices
