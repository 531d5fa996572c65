/*
 * Binds the advert gates to the running host. The lambdas capture nothing and look the host up
 * when called, so gates made before the controller or the wrapper exists pick them up once they
 * do.
 */
#include "mvgamewrapper/adservices/InterstitialGates.h"

#include "extensions/DeviceSharedObject.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/PlatformComponents.h"
#include "mvgamewrapper/retention/RetentionManager.h"

namespace morvane::advertising {

InterstitialGates InterstitialGates::ofHost() {
  using mvgamewrapper::MVGameWrapper;
  InterstitialGates g;
  g.gameServicesDisableAds = []() -> std::optional<bool> {
    auto& controller = MVGameWrapper::appController;
    // The chain is checked link by link because nullopt, meaning no object to ask, must stay
    // distinct from a false answer.
    if (!controller || !controller->gameWrapper || !controller->gameWrapper->gameServicesAPI) return std::nullopt;
    return controller->gameWrapper->gameServicesAPI->disableAds();
  };
  g.rateBox = [] { return MVGameWrapper::instance && MVGameWrapper::instance->useRateBox; };
  g.ratePromptSupported = [] { return mvgamewrapper::RatePrompt::component().isSupported(); };
  g.rateConditionsMet = [] { return mvgamewrapper::RatePrompt::conditionsMet(); };
  g.countRateEvent = [] { mvgamewrapper::RatePrompt::incrementEventCount(); };
  g.showEmailSignUp = [] { return playerservices::RetentionManager::showEmailSignUpAd(); };
  g.deviceStoreValue = [](const std::string& key) -> std::optional<std::string> {
    const auto& dso = extensions::DeviceSharedObject::instance();
    if (!dso) return std::nullopt;
    // A missing key gives nullopt, so a caller can tell it from a key whose text is empty.
    auto it = dso->data()->find(key);
    if (it == dso->data()->end()) return std::nullopt;
    return it->second.toString();
  };
  return g;
}

}  // namespace morvane::advertising
