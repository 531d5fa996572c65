/*
 * Builds a device profile from JSON in two layers. fromJson() starts with a default profile,
 * overwrites the fields present and lets JSON exceptions out; load() reads the file through the
 * size-bounded readFile() and turns read and JSON failures into a log line plus defaults. A
 * profile is returned only when complete, so one field of the wrong kind discards the whole
 * description, not just that field.
 */
#include "sim/DeviceProfile.h"

#include <nlohmann/json.hpp>

#include "rt/data/FileBytes.h"
#include "rt/log/Log.h"

namespace sim {

using nlohmann::json;

DeviceProfile DeviceProfile::fromJson(const json& d) {
  DeviceProfile p;
  p.deviceId = d.value("deviceId", p.deviceId);
  p.androidId = d.value("androidId", p.androidId);
  p.packageName = d.value("packageName", p.packageName);
  p.localeCountry = d.value("localeCountry", p.localeCountry);
  // Each package needs an "id", and at() throws without one; a missing label becomes empty text.
  for (const auto& package : d.value("installedPackages", json::array()))
    p.installedPackages.push_back({package.at("id").get<std::string>(), package.value("label", std::string())});
  if (d.contains("referral")) {
    const auto& referral = d["referral"];
    p.referralTag = referral.value("tag", std::string());
    p.referral = referral.value("values", std::map<std::string, std::string>());
  }
  if (d.contains("accelerometer")) p.accelerometer = d["accelerometer"].get<bool>();
  // Width and height come as a pair: giving one without the other throws.
  if (d.contains("fullScreen")) {
    p.fullScreenWidth = d["fullScreen"].at("width").get<int>();
    p.fullScreenHeight = d["fullScreen"].at("height").get<int>();
  }
  p.localNotifications = d.value("localNotifications", p.localNotifications);
  p.ratePrompt = d.value("ratePrompt", p.ratePrompt);
  p.audioEnhancement = d.value("audioEnhancement", p.audioEnhancement);
  // Kept in a named variable because items() only refers to its object, and a temporary could be
  // gone before the loop runs.
  const json scripted = d.value("scripted", json::object());
  for (const auto& [extension, calls] : scripted.items()) {
    for (const auto& [call, answer] : calls.items()) {
      // "throw" wins when both keys are present; with neither, at("value") throws.
      p.scripted[extension][call] = answer.contains("throw") ? ScriptedAnswer::failure(answer.at("throw").get<std::string>())
                                                             : ScriptedAnswer::answer(rt::Value::fromJson(answer.at("value")));
    }
  }
  if (d.contains("adNetworks")) p.ads = ads::AdsProfile::fromJson(d["adNetworks"]);
  // Three cases: an absent key keeps the default id, null clears it, and text replaces it.
  if (d.contains("advertisingId")) {
    p.advertisingId = d["advertisingId"].is_null() ? std::nullopt : std::optional(d["advertisingId"].get<std::string>());
  }
  // An empty array differs from an absent key: with [] offers() is false for every id, while unset
  // it is true for every id.
  if (d.contains("extensions")) p.extensions = d["extensions"].get<std::set<std::string>>();
  return p;
}

std::vector<std::uint8_t> DeviceProfile::readFile(const std::string& path) {
  return rt::readBoundedFile(path, kMaxFileBytes);
}

DeviceProfile DeviceProfile::load(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = readFile(path);
  } catch (const rt::FileReadError& e) {
    rt::log("[sim] no device description at " + path + " (" + e.what() + "); using the defaults");
    return {};
  }
  try {
    return fromJson(json::parse(bytes));
  } catch (const json::exception& e) {
    rt::log("[sim] device description " + path + " is malformed (" + e.what() + "); using the defaults");
    return {};
  }
}

}  // namespace sim
