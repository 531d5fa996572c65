#pragma once
// What the simulated ad SDKs do, per network and per advert unit ("adNetworks" of the device
// description). Networks and units left out behave as the defaults: present, supported,
// filling every load.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim::ads {

struct UnitProfile {
  // One entry per load, the last repeating: "fill", "nofill", "error:CODE" or "slow" (fails
  // with "timeout" after timeoutMs).
  std::vector<std::string> fill{"fill"};
  double loadMs = 300;
  double showMs = 3000;
  double timeoutMs = 8000;
  std::string outcome = "completed";  // "completed", "closedEarly", "declined", "failed"
  std::string reward = "beforeClose";  // "beforeClose", "afterClose", "never"
  // Network-specific answers: lengthS/watchedS, rewardDescription, statusCode, adUnits,
  // showResult; the mediation library's networkName, providesGUI and currency.
  nlohmann::json payload = nlohmann::json::object();

  std::string fillOf(std::size_t load) const { return fill.empty() ? "fill" : fill[std::min(load, fill.size() - 1)]; }
};

// A status report the SDK sends by itself, once at atMs or every everyMs after it starts.
struct ScriptedEvent {
  std::optional<double> atMs;
  std::optional<double> everyMs;
  std::string event;
  std::string level;
};

struct NetworkProfile {
  bool present = true;  // false: the extension is missing from the build
  bool supported = true;
  double initMs = 0;
  std::vector<ScriptedEvent> events;
  std::map<std::string, UnitProfile> units;

  const UnitProfile& unit(const std::string& name) const;
};

struct AdsProfile {
  std::map<std::string, NetworkProfile> networks;

  const NetworkProfile& network(const std::string& name) const;
  // Throws nlohmann::json::exception for a field of the wrong kind.
  static AdsProfile fromJson(const nlohmann::json& adNetworks);
};

}  // namespace sim::ads
