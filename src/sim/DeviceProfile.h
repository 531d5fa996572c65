#pragma once
// What the simulated device reports, read from a JSON description (app/sim.json by default;
// see that file for every field). Fields left out keep these defaults.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rt/value/Value.h"
#include "sim/ads/AdsProfile.h"

namespace sim {

struct InstalledPackage {
  std::string id;
  std::string label;
};

// What a scripted call gives: a value, or an error it throws.
struct ScriptedAnswer {
  bool throws = false;
  rt::Value value;
  std::string error;

  static ScriptedAnswer answer(rt::Value v) { return {false, std::move(v), ""}; }
  static ScriptedAnswer failure(std::string text) { return {true, rt::Value(), std::move(text)}; }
};

struct DeviceProfile {
  std::string deviceId = "SIM-0000-0000";
  std::string androidId = "0000000000000000";
  std::string packageName = "com.morvane.skyrend";
  std::string localeCountry = "US";
  std::vector<InstalledPackage> installedPackages;
  std::string referralTag;
  std::map<std::string, std::string> referral;  // raw_referrer and the other referral values
  // What the runtime's device information reports; unset: what the backend found.
  std::optional<bool> accelerometer;
  std::optional<int> fullScreenWidth;
  std::optional<int> fullScreenHeight;
  bool localNotifications = true;
  bool ratePrompt = true;
  bool audioEnhancement = false;
  // Calls answered as scripted, by extension id and call: {"value": any JSON} or {"throw": text}.
  std::map<std::string, std::map<std::string, ScriptedAnswer>> scripted;
  // What each ad network's SDK does ("adNetworks").
  ads::AdsProfile ads;
  // The advertising identifier: an id, "limited", or unset for none.
  std::optional<std::string> advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  // The extension ids with a native side; unset: every simulated one.
  std::optional<std::set<std::string>> extensions;

  // Throws nlohmann::json::exception for a field of the wrong kind.
  static DeviceProfile fromJson(const nlohmann::json& description);
  // A description is a regular file of at most this size.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  // The file's bytes; rt::FileReadError when it is no such file.
  static std::vector<std::uint8_t> readFile(const std::string& path);
  // The file's profile; a missing or malformed file logs one line and gives the defaults.
  static DeviceProfile load(const std::string& path);

  bool offers(const std::string& extensionId) const { return !extensions || extensions->contains(extensionId); }
};

}  // namespace sim
