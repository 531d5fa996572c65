#include "extensions/WrapperTools.h"

#include <cstdio>
#include <functional>
#include <map>

#include "extensions/Adler.h"
#include "extensions/CRC32.h"
#include "extensions/ExtensionLink.h"
#include "rt/core/Random.h"
#include "rt/log/Log.h"
#include "rt/native/StatusEvent.h"
#include "rt/store/StorageFiles.h"
#include "rt/value/Error.h"

namespace morvane::extensions {
namespace {

using Outcome = ExtensionLink::Outcome;

ExtensionLink& link() {
  static ExtensionLink l(WrapperTools::EXTENSION_ID, WrapperTools::CONTEXT_TYPE);
  return l;
}

constexpr std::size_t kShortestPackageRow = 10;
constexpr std::size_t kUniqueIdLength = 128;

std::string hex8(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

// Before a call: handlers on the context that the call's later events need.
using Preparation = std::function<void(rt::ExtensionContext&)>;

void logEventsUnder(rt::ExtensionContext& context, const std::vector<std::pair<std::string, std::string>>& typesAndPrefixes) {
  for (const auto& [type, prefix] : typesAndPrefixes) {
    context.addEventListener(type, rt::Handler([prefix](rt::Event& e) {
                               WrapperTools::logDebug("WrapperToolsLib", prefix + e.toString());
                             }));
  }
}

struct PassThroughRow {
  PassThroughRow(std::string call_, rt::Value fallback_ = {}, bool numberResult_ = false, Preparation prepare_ = {})
      : call(std::move(call_)), fallback(std::move(fallback_)), numberResult(numberResult_), prepare(std::move(prepare_)) {}
  std::string call;
  rt::Value fallback;  // without a context, or when the call fails
  bool numberResult;   // the answer as a number, 0 when it is not one
  Preparation prepare; // handlers registered before the call
};

const std::map<std::string, PassThroughRow>& passThroughTable() {
  static const std::map<std::string, PassThroughRow> table = {
      {"logError", {"logError"}},
      {"makeToast", {"makeToast"}},
      {"initGameCircle",
       {"initGameCircle", {}, false,
        [](rt::ExtensionContext& c) {
          logEventsUnder(c, {{"mvGameCircleInitError", "GameCircle Init Error Event: "},
                             {"mvGameCircleReady", "GameCircle Ready Event: "},
                             {"mvScoreSubmitError", "GameCircle Score Submit Error Event: "},
                             {"mvScoreSubmit", "GameCircle Score Submit Event: "}});
        }}},
      {"submitGameCircleScore", {"submitGameCircleScore"}},
      {"showGameCircleScoreboard", {"showGameCircleScoreboard"}},
      {"setGameCircleAchievementProgress", {"setGameCircleAchievementProgress"}},
      {"showGameCircleAchievements", {"showGameCircleAchievements"}},
      {"initPocketChange", {"initPocketChange"}},
      {"initPocketChangeInTestMode", {"initPocketChangeInTestMode"}},
      {"showPocketChangeRewards", {"showPocketChangeRewards"}},
      {"showPocketChangeShop", {"showPocketChangeShop"}},
      {"initChartBoost",
       {"initChartBoost", {}, false,
        [](rt::ExtensionContext& c) {
          c.addEventListener(rt::StatusEvent::STATUS, rt::Handler([](rt::Event& e) {
                               WrapperTools::logDebug("EVENT", static_cast<rt::StatusEvent&>(e).code());
                             }));
        }}},
      {"chartBoostShowMoreApps", {"chartBoostShowMoreApps"}},
      {"initMouseEvents", {"initMouseEvents"}},
      {"getMouseX", {"getMouseX", rt::Value(-1), true}},
      {"getMouseY", {"getMouseY", rt::Value(-1), true}},
  };
  return table;
}

rt::Value chartBoostShowInterstitial(const rt::Args& args) {
  WrapperTools::logDebug("WrapperTools", "chartBoostShowInterstitial");
  rt::Args passed;
  if (!args.empty() && !args[0].toString().empty()) passed.push_back(args[0]);
  if (link().guardedCall("chartBoostShowInterstitial", passed).outcome == Outcome::Failed)
    WrapperTools::logDebug("WrapperTools", "chartBoostShowInterstitial Error");
  return {};
}

std::optional<std::string> installedPackagesText() {
  rt::ExtensionContext* context = link().context();
  if (!context) return std::nullopt;
  return context->call("getInstalledPackages", rt::Args{}).toString();
}

}  // namespace

void WrapperTools::logDebug(const std::string& tag, const std::string& message) {
  link().guardedCall("logDebug", {tag, message});
}

void WrapperTools::launchNabiStore(const std::string& appId) { link().guardedCall("launchNabiStore", {appId}); }

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() {
  auto text = installedPackagesText();
  if (!text) return std::nullopt;
  std::vector<PackageInfo> packages;
  std::size_t from = 0;
  while (from <= text->size()) {
    std::size_t end = text->find('\n', from);
    if (end == std::string::npos) end = text->size();
    std::string_view row = std::string_view(*text).substr(from, end - from);
    if (row.size() >= kShortestPackageRow) packages.push_back(PackageInfo::parseFromTabbedRow(row));
    from = end + 1;
  }
  return packages;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() {
  auto packages = getInstalledPackages();
  if (!packages) return std::nullopt;
  std::vector<std::string> ids;
  for (const auto& p : *packages) ids.push_back(p.packageId);
  return ids;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageLabels() {
  auto packages = getInstalledPackages();
  if (!packages) return std::nullopt;
  std::vector<std::string> labels;
  for (const auto& p : *packages)
    if (p.label && !p.label->empty()) labels.push_back(*p.label);
  return labels;
}

std::optional<std::string> WrapperTools::getLocaleCountry() {
  rt::ExtensionContext* context = link().context();
  if (!context) return std::string();
  rt::Value country = context->call("getLocaleCountry", rt::Args{});
  if (!country.isString()) return std::nullopt;
  return country.asString();
}

std::string WrapperTools::hashOf(const std::string& source) {
  CRC32 crc;
  crc.writeString(source);
  return hex8(crc.getValue()) + "-" + hex8(Adler::stringChecksum(source));
}

std::string WrapperTools::getDeviceID() {
  auto androidId = link().guardedCall("getAndroidID").text();
  return hashOf(androidId ? *androidId : uniqueId());
}

std::string WrapperTools::getAndroidID() {
  rt::log("getAndroidID has been deprecated, please use getDeviceID instead.");
  return getDeviceID();
}

std::string WrapperTools::uniqueId() {
  // The runtime offers no network-interface information, so no hardware address is ever used.
  if (rt::storageFileExists(UNIQUE_ID_FILE)) {
    std::string stored = rt::readStorageFile(UNIQUE_ID_FILE);
    if (stored.size() > 2) return stored;
  }
  std::string id;
  while (id.size() < kUniqueIdLength) {
    std::string part = rt::numberToString(rt::randomNumber() * 4294967296.0);
    if (auto dot = part.find('.'); dot != std::string::npos) part[dot] = '-';
    id += part;
  }
  rt::writeStorageFile(UNIQUE_ID_FILE, id);
  return id;
}

rt::Value WrapperTools::passThrough(const std::string& operation, const rt::Args& args) {
  if (operation == "chartBoostShowInterstitial") return chartBoostShowInterstitial(args);
  const auto& table = passThroughTable();
  auto row = table.find(operation);
  if (row == table.end()) throw rt::ArgumentError("WrapperTools has no operation " + operation);
  const PassThroughRow& r = row->second;
  rt::ExtensionContext* context = link().context();
  if (!context) return r.fallback;
  if (r.prepare) r.prepare(*context);
  auto result = link().guardedCall(r.call, args);
  if (result.outcome != Outcome::Answered) return r.fallback;
  if (r.numberResult) return rt::Value(result.value.isNumber() ? result.value.toNumber() : 0.0);
  return {};
}

void WrapperTools::reset() { link().reset(); }

}  // namespace morvane::extensions
