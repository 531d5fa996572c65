#pragma once
// What the interstitial manager asks of the running host before it shows an advert: the game
// services' vote, the rate prompt, the e-mail sign-up and the device store's switch. ofHost()
// reads the host; tests give their own answers.
#include <functional>
#include <optional>
#include <string>

namespace morvane::advertising {

struct InterstitialGates {
  // The game services' disableAds(); none without a game-services object.
  std::function<std::optional<bool>()> gameServicesDisableAds;
  // The host made the rate prompt (`useRateBox`).
  std::function<bool()> rateBox;
  std::function<bool()> ratePromptSupported;
  std::function<bool()> rateConditionsMet;
  std::function<void()> countRateEvent;
  // True when the sign-up was shown instead.
  std::function<bool()> showEmailSignUp;
  // A key of the device shared object's data, as text; none without the object or the key.
  std::function<std::optional<std::string>(const std::string& key)> deviceStoreValue;

  static InterstitialGates ofHost();
};

}  // namespace morvane::advertising
