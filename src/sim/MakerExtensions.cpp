// Simulated native sides of the maker's own extensions: device identifier, install referral,
// notification polls, Android system calls and the wrapper tools.
#include <memory>

#include "sim/ScriptedSide.h"
#include "sim/SimulatedDevice.h"
#include "sim/SimulatedSides.h"

namespace sim {
namespace {

using rt::Args;
using rt::Value;

// Joins the arguments, starting at the given index. The separator test compares with that index
// and not with 0, so skipping a leading tag leaves no stray space; a start at or past the end
// gives an empty string.
std::string joined(const Args& args, std::size_t from = 0) {
  std::string out;
  for (std::size_t i = from; i < args.size(); ++i) {
    if (i > from) out += ' ';
    out += args[i].toString();
  }
  return out;
}

// A missing argument reads as an empty string, so handlers can take calls with too few arguments.
std::string arg(const Args& args, std::size_t i) { return i < args.size() ? args[i].toString() : std::string(); }

// A device-log line "L/tag: text".
ScriptedSide::Call logTo(char level, std::string fixedTag = "") {
  // Without a fixed tag the first argument is the tag and the rest is the text: level D with (net,
  // up, again) gives "D/net: up again". With the fixed tag "toast" every argument is text: level T
  // with (Saved) gives "T/toast: Saved".
  return [level, fixedTag](const Args& args) {
    bool tagged = fixedTag.empty();
    writeDeviceLog(std::string(1, level) + "/" + (tagged ? arg(args, 0) : fixedTag) + ": " + joined(args, tagged ? 1 : 0));
    return Value();
  };
}

// The handler itself does nothing: ScriptedSide::call has already journalled the call and adds the
// default log line afterwards.
ScriptedSide::Call recordOnly() {
  return [](const Args&) { return Value(); };
}

std::unique_ptr<rt::NativeSide> parvi(const DeviceProfile& p) {
  auto side = std::make_unique<ScriptedSide>("com.pellix.parvi");
  // Handlers capture copies of the profile's fields because they can run after the reference p has
  // ended.
  side->on("getPARVI", [id = p.deviceId](const Args&) { return Value(id); })
      .on("getPackageName", [name = p.packageName](const Args&) { return Value(name); })
      .on("log", logTo('D', "PARVI"));
  return side;
}

std::unique_ptr<rt::NativeSide> referral(const DeviceProfile& p) {
  auto side = std::make_unique<ScriptedSide>("com.pellix.extensions.referral");
  side->on("getReferralTag", [tag = p.referralTag](const Args&) { return Value(tag); })
      .on("getReferral",
          [values = p.referral](const Args&) {
            // The pairs go out flat, each key followed by its value, so two entries make a list of
            // four.
            auto list = rt::makeList();
            for (const auto& [key, value] : values) {
              list->push_back(key);
              list->push_back(value);
            }
            return Value(list);
          })
      .on("getDeviceID", [id = p.deviceId](const Args&) { return Value(id); })
      .on("getPackageName", [name = p.packageName](const Args&) { return Value(name); })
      .on("init", recordOnly());
  return side;
}

std::unique_ptr<rt::NativeSide> notifyService() {
  auto side = std::make_unique<ScriptedSide>("com.morvane.mvnotifyservice");
  side->on("initExtension", recordOnly()).on("checkPollService", recordOnly());
  return side;
}

std::unique_ptr<rt::NativeSide> androidOs() {
  auto side = std::make_unique<ScriptedSide>("com.morvane.android");
  side->on("launchViewIntent", recordOnly())
      .on("logDebug", logTo('D', "OSExtension"))
      .on("logError", logTo('E', "OSExtension"))
      .on("makeToast", logTo('T', "toast"));
  return side;
}

std::unique_ptr<rt::NativeSide> wrapperTools(const DeviceProfile& p) {
  auto side = std::make_unique<ScriptedSide>("com.tovrek.wrappertools");
  side->on("logDebug", logTo('D'))
      .on("logError", logTo('E'))
      .on("makeToast", logTo('T', "toast"))
      .on("launchNabiStore", recordOnly())
      .on("getInstalledPackages",
          [packages = p.installedPackages](const Args&) {
            std::string rows;
            // Each row is id, tab, label and a closing newline, so the text ends in a newline too;
            // no packages give an empty string.
            for (const auto& package : packages) rows += package.id + "\t" + package.label + "\n";
            return Value(rows);
          })
      .on("getAndroidID", [id = p.androidId](const Args&) { return Value(id); })
      .on("getLocaleCountry", [country = p.localeCountry](const Args&) { return Value(country); });
  return side;
}

}  // namespace

std::vector<SideSpec> makerExtensions(const DeviceProfile& profile) {
  // Each id must equal the one its side passes to ScriptedSide: registration uses this one, while
  // the journal and the scripted answers go by the side's own. The lambdas copy the profile
  // because they run later, once per context made.
  return {
      {"com.pellix.parvi", "PARVIExtension", [profile] { return parvi(profile); }},
      {"com.pellix.extensions.referral", "SampleExtension", [profile] { return referral(profile); }},
      {"com.morvane.mvnotifyservice", "MVNotifyExtension", [] { return notifyService(); }},
      {"com.morvane.android", "OSExtension", [] { return androidOs(); }},
      {"com.tovrek.wrappertools", "WrapperTools", [profile] { return wrapperTools(profile); }},
  };
}

}  // namespace sim
