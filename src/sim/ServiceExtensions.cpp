// Simulated outside analytics and sharing extensions (see rt/native/ServiceExtensions.h): each
// call writes a device-log line, so runs show what was tracked and shared.
#include <map>
#include <memory>

#include "rt/native/ServiceExtensions.h"
#include "sim/ScriptedSide.h"
#include "sim/SimulatedDevice.h"
#include "sim/SimulatedSides.h"

namespace sim {
namespace {

using rt::Args;
using rt::Value;

// A missing argument reads as an empty string, so short calls still produce a line.
std::string arg(const Args& args, std::size_t i) { return i < args.size() ? args[i].toString() : std::string(); }

void deviceLine(const std::string& tag, const std::string& text) { writeDeviceLog("I/" + tag + ": " + text); }

std::unique_ptr<rt::NativeSide> googleAnalytics() {
  auto side = std::make_unique<ScriptedSide>(rt::services::kGoogleAnalytics);
  // Shared, because the handler outlives this function. Each side made has its own map, so the
  // numbering starts again with a new context.
  auto trackers = std::make_shared<std::map<std::string, std::string>>();
  side->on("isSupported", [](const Args&) { return Value(true); })
      .on("getTracker",
          [trackers](const Args& a) {
            // The size is read before the insertion, so the first new id gets "tracker-1" and the
            // second "tracker-2". Asking again for a known id returns its first name and leaves
            // the map as it was.
            auto [it, made] = trackers->try_emplace(arg(a, 0), "tracker-" + std::to_string(trackers->size() + 1));
            if (made) deviceLine("GoogleAnalytics", "tracker " + it->second + " for " + it->first);
            return Value(it->second);
          })
      .on("trackView", [](const Args& a) {
        deviceLine("GoogleAnalytics", "screen view " + arg(a, 1) + " on " + arg(a, 0));
        return Value();
      });
  return side;
}

std::unique_ptr<rt::NativeSide> flurry() {
  auto side = std::make_unique<ScriptedSide>(rt::services::kFlurry);
  // The application key is a secret of the build: it never reaches the log.
  side->on("startSession", [](const Args&) {
        // Writing a line here also keeps ScriptedSide::call from adding its default one, which
        // would list the arguments.
        deviceLine("Flurry", "session started");
        return Value();
      })
      .on("logEvent",
          [](const Args& a) {
            std::string line = "event " + arg(a, 0);
            // The parameters are optional: when absent or none, the line ends after the event
            // name.
            if (a.size() > 1 && !a[1].isNone()) {
              line += ' ';
              line += a[1].stringifyJson();
            }
            deviceLine("Flurry", line);
            return Value();
          })
      .on("endSession", [](const Args&) {
        deviceLine("Flurry", "session ended");
        return Value();
      });
  return side;
}

// Both handlers only log their arguments in call order and return an empty value; nothing leaves
// the program.
std::unique_ptr<rt::NativeSide> sharing() {
  auto side = std::make_unique<ScriptedSide>(rt::services::kSharing);
  side->on("shareText", [](const Args& a) {
        deviceLine("Sharing", "text " + arg(a, 0) + ": " + arg(a, 1));
        return Value();
      })
      .on("shareImage", [](const Args& a) {
        deviceLine("Sharing", "picture " + arg(a, 0) + " " + arg(a, 1) + ": " + arg(a, 2));
        return Value();
      });
  return side;
}

}  // namespace

// These sides take nothing from the profile, so plain functions serve as makers. Whether each one
// is registered is still decided by the profile's offers() in installSimulatedDevice.
std::vector<SideSpec> serviceExtensions() {
  return {
      {rt::services::kGoogleAnalytics, rt::services::kContextType, googleAnalytics},
      {rt::services::kFlurry, rt::services::kContextType, flurry},
      {rt::services::kSharing, rt::services::kContextType, sharing},
  };
}

}  // namespace sim
