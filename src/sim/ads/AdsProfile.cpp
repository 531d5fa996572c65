/*
 * Turns the JSON description of the ad networks into profiles and answers lookups by network and
 * unit name. Fields left out keep the defaults of the structs, and a name with no entry gets a
 * shared default profile instead of an error.
 */
#include "sim/ads/AdsProfile.h"

namespace sim::ads {
namespace {

using nlohmann::json;

// Keys copied into a unit's payload as raw JSON, whatever their type; the reporters interpret them
// later.
constexpr const char* kPayloadKeys[] = {"lengthS", "watchedS", "rewardDescription", "statusCode", "adUnits", "showResult",
                                  "networkName", "providesGUI", "currency"};

UnitProfile unitFromJson(const json& u) {
  UnitProfile p;
  // A single string becomes a list of one, and since the last entry repeats, "nofill" alone leaves
  // every load unfilled.
  if (u.contains("fill")) {
    p.fill = u["fill"].is_array() ? u["fill"].get<std::vector<std::string>>()
                                  : std::vector<std::string>{u["fill"].get<std::string>()};
  }
  p.loadMs = u.value("loadMs", p.loadMs);
  p.showMs = u.value("showMs", p.showMs);
  p.timeoutMs = u.value("timeoutMs", p.timeoutMs);
  p.outcome = u.value("outcome", p.outcome);
  p.reward = u.value("reward", p.reward);
  for (const char* key : kPayloadKeys)
    if (u.contains(key)) p.payload[key] = u[key];
  return p;
}

}  // namespace

const UnitProfile& NetworkProfile::unit(const std::string& name) const {
  // Static, so the returned reference stays valid after the call.
  static const UnitProfile fallback;
  auto it = units.find(name);
  return it == units.end() ? fallback : it->second;
}

const NetworkProfile& AdsProfile::network(const std::string& name) const {
  static const NetworkProfile fallback;
  auto it = networks.find(name);
  return it == networks.end() ? fallback : it->second;
}

AdsProfile AdsProfile::fromJson(const json& adNetworks) {
  AdsProfile profile;
  for (const auto& [name, n] : adNetworks.items()) {
    NetworkProfile p;
    p.present = n.value("present", p.present);
    p.supported = n.value("supported", p.supported);
    p.initMs = n.value("initMs", p.initMs);
    for (const auto& e : n.value("events", json::array())) {
      ScriptedEvent event;
      if (e.contains("atMs")) event.atMs = e["atMs"].get<double>();
      if (e.contains("everyMs")) event.everyMs = e["everyMs"].get<double>();
      // The one required field of an event: at throws when it is missing, while both times may be
      // absent.
      event.event = e.at("event").get<std::string>();
      event.level = e.value("level", std::string());
      p.events.push_back(std::move(event));
    }
    for (const auto& [unitName, u] : n.items()) {
      // Settings and units share one object and are told apart by type: {"initMs": 50, "video":
      // {"loadMs": 10}} gives the single unit "video".
      if (u.is_object()) p.units[unitName] = unitFromJson(u);
    }
    profile.networks[name] = std::move(p);
  }
  return profile;
}

}  // namespace sim::ads
