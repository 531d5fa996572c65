// The maker's mediation library over the engine: the rewarded kinds "success" and "helper" and
// the neutral filters "firstNeutral" and "secondNeutral" are units loaded once the set-up is
// complete and again after each advert; "interstitial" and "offer_wall" load when shown.
#include "sim/ads/AdSdkSide.h"

namespace sim::ads {
namespace {

using rt::Args;
using rt::Value;
using H = Happening;

// Becomes the table's cachedUnits, which AdSdkSide hands to the engine on construction.
const std::vector<std::string> kRewardedUnits = {"success", "helper", "firstNeutral", "secondNeutral"};

// A missing argument and a none value both read as an empty string, so callers need no length
// check.
std::string arg(const Args& args, std::size_t i) {
  return i < args.size() && !args[i].isNone() ? args[i].toString() : std::string();
}

// The neutral unit a filter names; null or an unknown name is the first.
std::string neutralUnit(const std::string& filter) { return filter == "secondNeutral" ? filter : "firstNeutral"; }

// The kind's word in the library's codes.
std::string kindWord(const std::string& unit) {
  if (unit == "success") return "Success";
  if (unit == "helper") return "Helper";
  // Both neutral units share this word, so a report has to tell them apart by its level.
  return "Neutral";
}

// The amount goes out as text: a string is passed on bare, other JSON is serialised, so 5 becomes
// "5". Without the key there is no report.
std::vector<Report> currency(const UnitProfile& p) {
  if (!p.payload.contains("currency")) return {};
  const auto& c = p.payload["currency"];
  return {{"onVirtualCurrencyGranted", c.is_string() ? c.get<std::string>() : c.dump()}};
}

// Translates a happening into the library's codes. The two units shown on demand are handled
// first, because kindWord would call them "Neutral", as it does any name it doesn't know.
std::vector<Report> reports(H h, const std::string& unit, const std::string&, const UnitProfile& p) {
  if (unit == "interstitial") {
    if (h == H::Closed) return {{"onInterstitialAdDismissed", ""}};
    if (h == H::LoadFailed || h == H::ShowFailed) return {{"onInterstitialAdFailed", ""}};
    return {};
  }
  // An offer wall reports nothing but its currency; closing and failing are silent.
  if (unit == "offer_wall") return h == H::Rewarded ? currency(p) : std::vector<Report>{};
  std::string kind = "on" + kindWord(unit);
  // For "secondNeutral" a load gives onNeutralRewardedAdReady with the level "secondNeutral"; for
  // "helper" it gives onHelperRewardedAdReady with an empty level, as the code already names the
  // unit.
  std::string level = kindWord(unit) == "Neutral" ? unit : "";
  switch (h) {
    case H::Loaded: return {{kind + "RewardedAdReady", level}};
    case H::LoadFailed: return {{kind + "RewardedAdUnavailable", level}};
    case H::ShowFailed: return {{kind + "RewardedAdFailed", level}};
    case H::Closed: return {{kind + "RewardedAdDismissed", level}};
    case H::Rewarded: {
      // The grant itself goes first, followed by the currency if the profile has one.
      auto out = std::vector<Report>{{kind + "RewardGranted", level}};
      for (auto& r : currency(p)) out.push_back(r);
      return out;
    }
    // Happenings without a code, such as Shown, produce no report.
    default: return {};
  }
}

// Shows the unit; a unit with nothing loaded reports its failure.
SdkCall showsUnit(std::function<std::string(const Args&)> unitOf) {
  // unitOf picks the unit from the arguments at call time, so one helper serves both the fixed
  // units and the filtered ones. Argument 0 is passed to the engine as the location.
  return [unitOf](AdSdkEngine& e, const Args& args) {
    std::string unit = unitOf(args);
    // The call answers nothing, so the caller learns of a failure only by this report, for
    // instance onSuccessRewardedAdFailed.
    if (!e.show(unit, arg(args, 0))) e.report(H::ShowFailed, unit, "");
    return Value();
  };
}

SdkCall nothing() {
  return [](AdSdkEngine&, const Args&) { return Value(); };
}

// Looks the name up in the unit's profile on each call and falls back to "simads" when none is
// given.
SdkCall nameOf(std::function<std::string(const Args&)> unitOf) {
  return [unitOf](AdSdkEngine& e, const Args& args) {
    const auto& p = e.unitProfile(unitOf(args));
    return Value(p.payload.contains("networkName") ? p.payload["networkName"].get<std::string>() : "simads");
  };
}

SdkCall guiOf(std::function<std::string(const Args&)> unitOf) {
  return [unitOf](AdSdkEngine& e, const Args& args) {
    const auto& p = e.unitProfile(unitOf(args));
    // True unless the profile says otherwise; a value that isn't a boolean makes get throw.
    return Value(p.payload.contains("providesGUI") ? p.payload["providesGUI"].get<bool>() : true);
  };
}

// The answer is fixed when the table is built and the arguments are ignored.
SdkCall answers(Value answer) {
  return [answer](AdSdkEngine&, const Args&) { return answer; };
}

}  // namespace

// Lists the calls that have an effect or an answer, then adds the ones that are merely accepted.
NetworkTable mediationTable() {
  auto success = [](const Args&) { return std::string("success"); };
  auto helper = [](const Args&) { return std::string("helper"); };
  auto neutral = [](const Args& args) { return neutralUnit(arg(args, 0)); };
  // showNeutralAd has its filter second, after the location, while the name and GUI queries have
  // it first. Mixing up the two indexes would quietly select "firstNeutral", since an unknown
  // filter falls back to it.
  auto shownNeutral = [](const Args& args) { return neutralUnit(arg(args, 1)); };
  std::map<std::string, SdkCall> calls = {
      {"initialize", nothing()},
      {"showInterstitialAd", [](AdSdkEngine& e, const Args&) {
         e.loadAndShow("interstitial", "interstitial");
         return Value();
       }},
      {"showSuccessAd", showsUnit(success)},
      {"showHelperAd", showsUnit(helper)},
      {"showNeutralAd", showsUnit(shownNeutral)},
      {"getSuccessAdNetworkName", nameOf(success)},
      {"getHelperAdNetworkName", nameOf(helper)},
      {"getNeutralAdNetworkName", nameOf(neutral)},
      {"doesSuccessAdProvideGUI", guiOf(success)},
      {"doesHelperAdProvideGUI", guiOf(helper)},
      {"doesNeutralAdProvideGUI", guiOf(neutral)},
      {"getSuccessAdNetworkType", answers("rewarded")},
      {"getHelperAdNetworkType", answers("rewarded")},
      {"getNeutralAdNetworkType", answers("rewarded")},
      {"getSuccessAdNetworkTags", answers("")},
      {"getHelperAdNetworkTags", answers("")},
      {"getNeutralAdNetworkTags", answers("")},
      {"arePushNotificationsAvailable", answers(false)},
      {"reportAchievement", [](AdSdkEngine& e, const Args& args) {
         // Only the achievement "offer_wall" has an effect; the others are accepted and ignored.
         if (arg(args, 0) == "offer_wall") e.loadAndShow("offer_wall", "offer_wall");
         return Value();
       }},
      {"rewardedAdSetupComplete", [](AdSdkEngine& e, const Args&) {
         // The engine starts here and not at "initialize", which does nothing.
         e.start();
         return Value();
       }},
  };
  // These names are registered so that using them doesn't end in unknownCall. emplace leaves an
  // existing entry alone, so a name also listed above would keep its behaviour there.
  for (const char* name : {"loadSuccessAd", "loadHelperAd", "loadNeutralAd", "filterSuccessAds", "filterHelperAds",
                           "filterNeutralAds", "reportPurchase", "showMoreGames", "showNewsletter", "showVeltriskGames",
                           "suspendAdsForHours", "enableLocalNotification", "disableLocalNotification",
                           "setPushNotificationsChannel", "enablePushNotifications", "disablePushNotifications",
                           "enterGameScreen", "leaveGameScreen", "setSuccessAdsAutoMode", "setHelperAdsAutoMode",
                           "setNeutralAdsAutoMode"})
    calls.emplace(name, nothing());
  return {std::move(calls), reports, kRewardedUnits};
}

}  // namespace sim::ads
