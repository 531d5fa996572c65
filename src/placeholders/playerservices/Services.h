#pragma once
// Tracking, retention, sharing, promotion overlays, quick launch, push and notification polls
// as the host calls them; each records what it was asked and shows nothing.
#include <functional>
#include <string>

#include "placeholders/playerservices/Recorder.h"
#include "rt/value/Value.h"

namespace morvane::playerservices {

struct TrackingManager {
  TrackingManager();
  static void trackCustomEvent(const std::string& name);
  static void trackCustomEventWithParams(const std::string& event, const rt::Value& params);
  static void endSession();
};

struct RetentionManager {
  RetentionManager();
  static void receiveGameState(const std::string& state);
  // Whether it put up the e-mail sign-up instead of an advert: the stand-in never does.
  static bool showEmailSignUpAd();
};

struct SharingManager {
  SharingManager();
  static void shareImage(const rt::Value& imageData, const std::string& title, const std::string& message);
  static void shareText(const std::string& title, const std::string& message);
};

struct OverlayManager {
  static void registerOverlay(const std::string& item);
  // Logs "Check overlay with location of:" + location.
  static void checkOverlaysWithGameLocation(const std::string& location);
  static void onActivate();
};

struct QuickLaunchManager {
  QuickLaunchManager();
  static void checkOverlaysWithGameLocation(const std::string& state);
};

struct EasyPushNotificationManager {
  EasyPushNotificationManager();
};

// Downloads the daily levels of `gameName`; without a server it ends at once. An error thrown
// by onComplete is swallowed.
void DailyLevelUpdater(const std::string& gameName, const std::function<void()>& onComplete);

struct MVNotifyExtension {
  // Throws "Channel must be alphanumeric, ..." for a channel with anything but letters,
  // digits and "_"; otherwise throws as the missing extension does.
  void checkPollService(const std::string& channel, const std::string& context);
};

}  // namespace morvane::playerservices
