/*
 * Starts the analytics services named in the settings and passes events on to them. The first
 * event makes the single instance: its constructor reads the settings, starts the services and
 * stores a copy of itself, which later events read. The tracker handle and the Flurry flag decide
 * where an event goes, so a service that did not start is skipped. The extension links live
 * outside the instance, which is why reset clears them separately.
 */
#include "mvgamewrapper/tracking/TrackingManager.h"

#include <optional>

#include "extensions/ExtensionLink.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "rt/native/ServiceExtensions.h"

namespace morvane::mvgamewrapper::tracking {
namespace {

extensions::ExtensionLink& analytics() {
  static extensions::ExtensionLink l(rt::services::kGoogleAnalytics, rt::services::kContextType);
  return l;
}

extensions::ExtensionLink& flurry() {
  static extensions::ExtensionLink l(rt::services::kFlurry, rt::services::kContextType);
  return l;
}

std::optional<TrackingManager>& single() {
  static std::optional<TrackingManager> s;
  return s;
}

}  // namespace

TrackingManager::TrackingManager() {
  textDebug("Checking if we should create Google Analytic Tracking");
  if (auto id = ALSettings::getSetting("ana")) {
    textDebug("Google-Analytics tracking code was found:" + *id);
    textDebug("Checking if its supported.");
    auto supported = analytics().guardedCall("isSupported");
    // A reply that is not a boolean counts as unsupported, the same as a plain false.
    if (supported.value.isBool() && supported.value.truthy()) {
      textDebug("Google-Analytics is supported.  Creating instance and logging GameLaunch.");
      // A reply without text leaves the handle empty, which keeps Google Analytics off; the
      // GameLaunch view below then sends nothing.
      tracker_ = analytics().guardedCall("getTracker", {*id}).text().value_or("");
      screenView("GameLaunch");
    } else {
      textDebug("No supported.  Most likely extension is not enabled.");
    }
  }
  textDebug("Checking if we should create Flurry Tracking");
  if (auto key = ALSettings::getSetting("flr")) {
    try {
      textDebug("Flurry application key was found.");
      // Made with call inside a try block: the flag is set only once the session has started
      // without an exception, and a failure leaves the rest of the constructor running.
      flurry().call("startSession", {*key});
      textDebug("Flurry init complete.");
      flurry_ = true;
    } catch (const std::exception&) {
      textDebug("Problem setting up flurry.");
    }
  }
  // Copied last so that the stored instance has the handle and the flag set above. Until this line
  // the slot may be empty, so nothing in the constructor may use getInstance or trackCustomEvent:
  // they would construct again without end.
  single() = *this;
}

const TrackingManager& TrackingManager::getInstance() {
  // The temporary is discarded at once; what remains is the copy its constructor put in the slot.
  if (!single()) TrackingManager();
  return *single();
}

void TrackingManager::screenView(const std::string& name) const {
  if (!tracker_.empty()) analytics().guardedCall("trackView", {tracker_, name});
}

void TrackingManager::trackCustomEvent(const std::string& name) {
  const auto& manager = getInstance();
  textDebug("TrackingManager: " + name);
  if (manager.flurry_) flurry().guardedCall("logEvent", {name});
  manager.screenView(name);
}

void TrackingManager::trackCustomEventWithParams(const std::string& name, const rt::Value& params) {
  const auto& manager = getInstance();
  textDebug("TrackingManager:: trackCustomEventWithParams - " + name);
  if (manager.flurry_) {
    // An absent record is left out of the argument list instead of being passed as a none value.
    if (params.isNone())
      flurry().guardedCall("logEvent", {name});
    else
      flurry().guardedCall("logEvent", {name, params});
  }
  // Screen views carry the name alone; the parameters reach only Flurry.
  manager.screenView(name);
}

void TrackingManager::endSession() {
  if (getInstance().flurry_) flurry().guardedCall("endSession");
}

void TrackingManager::reset() {
  single().reset();
  analytics().reset();
  flurry().reset();
}

}  // namespace morvane::mvgamewrapper::tracking
