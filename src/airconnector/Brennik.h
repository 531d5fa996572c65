#pragma once
// The host's one gateway to the maker's mediation library (the native extension
// "com.pellix.airconnector"): each operation is one call of the same name with the same
// arguments, and the library's status reports come out as BrennikEvents on the dispatcher
// handed over with setEventDispatcher. Without the extension the wrapper still stands: its
// operations do nothing and answer null or false.
#include <memory>
#include <optional>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/native/ExtensionContext.h"

namespace airconnector {

// A text the library may answer or take as null.
using Text = std::optional<std::string>;

class Brennik : public rt::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.pellix.airconnector";

  static Brennik& getInstance();
  // Forgets the single instance, as a new run does.
  static void reset();

  // Throws while the single instance exists.
  Brennik();
  std::string className() const override { return "Brennik"; }

  // Later calls replace the dispatcher; reports before the first are dropped.
  void setEventDispatcher(std::shared_ptr<rt::EventDispatcher> eventDispatcher);
  bool hasContext() const { return context_ != nullptr; }

  void showInterstitialAd();
  void loadSuccessAd(const Text& strAchievement, const Text& strReward, bool useGameGUI);
  void showSuccessAd(const Text& tag, const Text& filterName);
  void loadHelperAd(const Text& strCaption, const Text& strEnticementText, const Text& strReward,
                    const Text& strButtonLabel, bool useGameGUI);
  void showHelperAd(const Text& tag, const Text& filterName);
  void loadNeutralAd(const Text& strCaption, const Text& strBody, bool useGameGUI);
  void showNeutralAd(const Text& tag, const Text& filterName);
  void filterSuccessAds(const Text& filterName, const Text& filterKeywords);
  void filterHelperAds(const Text& filterName, const Text& filterKeywords);
  void filterNeutralAds(const Text& filterName, const Text& filterKeywords);
  Text getSuccessAdNetworkName(const Text& filterName);
  Text getSuccessAdNetworkType(const Text& filterName);
  Text getSuccessAdNetworkTags(const Text& filterName);
  bool doesSuccessAdProvideGUI(const Text& filterName);
  Text getHelperAdNetworkName(const Text& filterName);
  Text getHelperAdNetworkType(const Text& filterName);
  Text getHelperAdNetworkTags(const Text& filterName);
  bool doesHelperAdProvideGUI(const Text& filterName);
  Text getNeutralAdNetworkName(const Text& filterName);
  Text getNeutralAdNetworkType(const Text& filterName);
  Text getNeutralAdNetworkTags(const Text& filterName);
  bool doesNeutralAdProvideGUI(const Text& filterName);
  void reportAchievement(const Text& achievementName);
  void reportPurchase(const Text& productName, double productPrice);
  void showMoreGames();
  void showNewsletter();
  void showVeltriskGames();
  void suspendAdsForHours(int hours);
  void enableLocalNotification(const Text& message);
  void disableLocalNotification();
  bool arePushNotificationsAvailable();
  void setPushNotificationsChannel(const Text& channel);
  void enablePushNotifications();
  void disablePushNotifications();
  void enterGameScreen(const Text& name, bool allowOverlays);
  void leaveGameScreen();
  void setSuccessAdsAutoMode(const Text& strSuccessAchievement, const Text& strSuccessReward, bool useGameGUI);
  void setHelperAdsAutoMode(const Text& strHelperCaption, const Text& strHelperEnticementText,
                            const Text& strHelperReward, const Text& strHelperButtonLabel, bool useGameGUI);
  void setNeutralAdsAutoMode(const Text& strNeutralCaption, const Text& strNeutralBody, bool useGameGUI);
  void rewardedAdSetupComplete();

 private:
  rt::Value call(const std::string& name, const rt::Args& args = {});
  Text text(const std::string& name, const rt::Args& args);
  bool truth(const std::string& name, const rt::Args& args = {});

  std::shared_ptr<rt::ExtensionContext> context_;
  std::shared_ptr<rt::EventDispatcher> dispatcher_;
};

}  // namespace airconnector
