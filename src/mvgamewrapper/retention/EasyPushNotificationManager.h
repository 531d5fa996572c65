#pragma once
// Push notifications of the GameThrive service through the push SDK: registers the device and
// opens the link a notification carries when the player comes back through it. Its application
// id and sender number are the setting `psh` (sub-settings `app` and `sender`); without it, or
// on a device without push, it stays off.
#include <memory>
#include <string>

namespace rt {
class ExtensionContext;
}

namespace morvane::mvgamewrapper::urlHandlers {
class IURLHandler;
}

namespace morvane::playerservices {

class EasyPushNotificationManager {
 public:
  // The one instance (the last made), made by the host's delayed start-up; throws when push is
  // configured and the SDK is missing.
  static std::shared_ptr<EasyPushNotificationManager> make();
  static EasyPushNotificationManager* instance();
  static void reset();

  EasyPushNotificationManager();

  bool active() const { return active_; }

 private:
  void onStatus(const std::string& code, const std::string& level);
  void openLink(const std::string& link);

  std::shared_ptr<rt::ExtensionContext> sdk_;
  bool active_ = false;
  std::shared_ptr<mvgamewrapper::urlHandlers::IURLHandler> urlHandler_;
};

}  // namespace morvane::playerservices
