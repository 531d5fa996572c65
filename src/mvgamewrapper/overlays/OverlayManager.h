#pragma once
// The promotion overlays of the run: registered from the setting `ovr`, handed every reported
// location, and the answers to their actions (setVar, openApp, close, closeOverlay and the
// rewarded-video test results).
#include <memory>
#include <string>
#include <vector>

namespace morvane::playerservices {

class XMLOverlay;

class OverlayManager {
 public:
  // "name[,vertical[,horizontal]]".
  static void registerOverlay(const std::string& item);
  static void checkOverlaysWithGameLocation(const std::string& location);
  // The application regained focus: nothing changes for the overlays; only counted.
  static void onActivate();
  static int activations();

  static const std::vector<std::shared_ptr<XMLOverlay>>& overlays();
  // Forgets every overlay and its actions (tests; a new run).
  static void reset();
};

}  // namespace morvane::playerservices
