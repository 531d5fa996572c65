/*
 * Defines the event that Brennik dispatches for each status report it passes on, with names for
 * known report codes. Listeners register under one of these names and read the detail from param.
 */
#pragma once
// A status report of the mediation library: its code is the event's type, its level `param`.
#include <string>

#include "rt/event/Event.h"

namespace airconnector {

class BrennikEvent : public rt::Event {
 public:
  // These strings are compared with the codes sent by the library, so changing a value silently
  // stops its listeners from firing. The list does not limit what is dispatched: Brennik passes
  // any code through as the type, even one with no constant here.
  static constexpr const char* BRENNIK_INTERSTITIAL_ADS_AVAILABLE = "onInterstitialAdsAvailable";
  static constexpr const char* BRENNIK_INTERSTITIAL_AD_DISMISSED = "onInterstitialAdDismissed";
  static constexpr const char* BRENNIK_INTERSTITIAL_AD_FAILED = "onInterstitialAdFailed";
  static constexpr const char* BRENNIK_SUCCESS_REWARDED_AD_READY = "onSuccessRewardedAdReady";
  static constexpr const char* BRENNIK_SUCCESS_REWARDED_AD_UNAVAILABLE = "onSuccessRewardedAdUnavailable";
  static constexpr const char* BRENNIK_SUCCESS_REWARDED_AD_DISMISSED = "onSuccessRewardedAdDismissed";
  static constexpr const char* BRENNIK_SUCCESS_REWARDED_AD_FAILED = "onSuccessRewardedAdFailed";
  static constexpr const char* BRENNIK_SUCCESS_REWARD_GRANTED = "onSuccessRewardGranted";
  static constexpr const char* BRENNIK_HELPER_REWARDED_AD_READY = "onHelperRewardedAdReady";
  static constexpr const char* BRENNIK_HELPER_REWARDED_AD_UNAVAILABLE = "onHelperRewardedAdUnavailable";
  static constexpr const char* BRENNIK_HELPER_REWARDED_AD_DISMISSED = "onHelperRewardedAdDismissed";
  static constexpr const char* BRENNIK_HELPER_REWARDED_AD_FAILED = "onHelperRewardedAdFailed";
  static constexpr const char* BRENNIK_HELPER_REWARD_GRANTED = "onHelperRewardGranted";
  static constexpr const char* BRENNIK_NEUTRAL_REWARDED_AD_READY = "onNeutralRewardedAdReady";
  static constexpr const char* BRENNIK_NEUTRAL_REWARDED_AD_UNAVAILABLE = "onNeutralRewardedAdUnavailable";
  static constexpr const char* BRENNIK_NEUTRAL_REWARDED_AD_DISMISSED = "onNeutralRewardedAdDismissed";
  static constexpr const char* BRENNIK_NEUTRAL_REWARDED_AD_FAILED = "onNeutralRewardedAdFailed";
  static constexpr const char* BRENNIK_NEUTRAL_REWARD_GRANTED = "onNeutralRewardGranted";
  static constexpr const char* BRENNIK_VIRTUAL_CURRENCY_GRANTED = "onVirtualCurrencyGranted";
  static constexpr const char* BRENNIK_SHOWMOREGAMES_DISMISSED = "onShowMoreGamesDismissed";

  // Brennik gives only the first two arguments, so its reports neither bubble nor can be
  // cancelled.
  BrennikEvent(std::string type, std::string param, bool bubbles = false, bool cancelable = false);

  // Public and writable, so a listener that changes it alters what later listeners of the same
  // event object see; clone() copies the current value.
  std::string param;

  // Returns a separate BrennikEvent owned by the caller, keeping param, which a plain rt::Event
  // copy would lose.
  std::unique_ptr<rt::Event> clone() const override;
  std::string toString() const override;
};

}  // namespace airconnector
