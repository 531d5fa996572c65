#pragma once
// Retention, quick launch and push as the host calls them; each records
// what it was asked and shows nothing.
#include <string>

#include "placeholders/playerservices/Recorder.h"

namespace morvane::playerservices {

struct RetentionManager {
  RetentionManager();
  static void receiveGameState(const std::string& state);
  // Whether it put up the e-mail sign-up instead of an advert: the stand-in never does.
  static bool showEmailSignUpAd();
};

struct QuickLaunchManager {
  QuickLaunchManager();
  static void checkOverlaysWithGameLocation(const std::string& state);
};

struct EasyPushNotificationManager {
  EasyPushNotificationManager();
};

}  // namespace morvane::playerservices
