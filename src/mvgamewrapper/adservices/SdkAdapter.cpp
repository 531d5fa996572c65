/*
 * Gives the adapters checked access to the two host managers, the subscription to their SDK's
 * status reports, and shared logging. An adapter must have filled sdk before it calls listen(),
 * which dereferences it and then passes each report to the adapter's own onStatus.
 */
#include "mvgamewrapper/adservices/SdkAdapter.h"

#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "rt/value/Error.h"

namespace morvane::advertising {
namespace {

// Marked noreturn because both accessors below dereference the slot straight after their null
// test.
[[noreturn]] void nullReference() {
  throw rt::TypeError("Cannot access a property or method of a null object reference.", 1009);
}

}  // namespace

IInterstitialAdManager& interstitialManager() {
  // The slot is read on each call, so a manager set later is found.
  if (!AdManagerSlots::interstitial) nullReference();
  return *AdManagerSlots::interstitial;
}

IRewardAdManager& rewardManager() {
  if (!AdManagerSlots::reward) nullReference();
  return *AdManagerSlots::reward;
}

void SdkAdapter::listen() {
  // The SDK lives inside the adapter, so its reports never outlive it.
  sdk->onStatus([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

void logCreated(const AdNetworkBase& adapter) { mvgamewrapper::textDebug("Created Ad Provider:" + adapter.networkName); }

void trackAndLog(const std::string& name) {
  mvgamewrapper::tracking::TrackingManager::trackCustomEvent(name);
  mvgamewrapper::textDebug(name);
}

}  // namespace morvane::advertising
