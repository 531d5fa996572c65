#pragma once
// The host's one road to analytics: every named event goes to the host log and to the services
// the settings switch on, a Google Analytics tracker (`ana`, the tracking id) as screen views
// and a Flurry session (`flr`, the application key). Missing services leave only the log line.
#include <string>

#include "rt/value/Value.h"

namespace morvane::mvgamewrapper::tracking {

class TrackingManager {
 public:
  // Starts the services the settings name and becomes the single instance.
  TrackingManager();

  // The manager's switches; each static operation makes the instance first when none exists.
  static const TrackingManager& getInstance();
  static void trackCustomEvent(const std::string& name);
  // `params`: a record of texts, or none.
  static void trackCustomEventWithParams(const std::string& name, const rt::Value& params);
  static void endSession();
  // Forgets the instance and the services' contexts (tests).
  static void reset();

  bool flurryInUse() const { return flurry_; }
  bool googleAnalyticsInUse() const { return !tracker_.empty(); }

 private:
  void screenView(const std::string& name) const;
  bool flurry_ = false;
  std::string tracker_;  // the Google Analytics tracker handle; empty: not in use
};

}  // namespace morvane::mvgamewrapper::tracking
