// Each simulated SDK's calls and status codes, over the engine's units. The codes are the
// ones the adapters listen for; everything else an SDK does (caching, its screens) is the
// engine's.
#include <cmath>

#include "rt/app/NativeApplication.h"
#include "rt/native/AdSdks.h"
#include "sim/ads/AdSdkSide.h"

namespace sim::ads {
namespace {

using rt::Args;
using rt::Value;
using H = Happening;

// A missing argument reads as an empty string. The show helpers rely on this: their default index
// 99 lies beyond any ordinary argument list and so stands for no location.
std::string arg(const Args& args, std::size_t i) { return i < args.size() ? args[i].toString() : std::string(); }

// A string is returned bare and other JSON is serialised, so a lengthS of 30 and one of "30" both
// give "30".
std::string payloadText(const UnitProfile& p, const char* key, const std::string& fallback) {
  if (!p.payload.contains(key)) return fallback;
  const auto& v = p.payload[key];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// Accepts the call with no effect and an empty answer, so that a known name doesn't count as
// unknown.
SdkCall nothing() {
  return [](AdSdkEngine&, const Args&) { return Value(); };
}
// The call's arguments, such as keys, are ignored: the engine already has its network and profile.
SdkCall starts() {
  return [](AdSdkEngine& e, const Args&) {
    e.start();
    return Value();
  };
}
// AdSdkSide lets "isSupported" through on an unsupported device, so this can answer false where
// other calls throw.
SdkCall answersSupported() {
  return [](AdSdkEngine& e, const Args&) { return Value(e.supported()); };
}
// The unit is fixed when the table is built. The call answers nothing; how the load went is told
// by the table's reporter.
SdkCall loads(std::string unit) {
  return [unit](AdSdkEngine& e, const Args&) {
    e.load(unit);
    return Value();
  };
}
// Asks without starting a load, so polling it doesn't change what is cached by way of this table.
SdkCall readyOf(std::string unit) {
  return [unit](AdSdkEngine& e, const Args&) { return Value(e.ready(unit)); };
}
// Shows the unit at the location given as argument `at`; answers whether it went up.
SdkCall shows(std::string unit, std::size_t at = 99) {
  return [unit, at](AdSdkEngine& e, const Args& args) { return Value(e.show(unit, arg(args, at))); };
}
// Unlike shows, this answers nothing, so the caller depends on the reports, as far as the
// network's reporter gives any.
SdkCall loadsAndShows(std::string unit, std::size_t at = 99) {
  return [unit, at](AdSdkEngine& e, const Args& args) {
    e.loadAndShow(unit, arg(args, at));
    return Value();
  };
}

// One code per happening, with the detail as its level.
Reporter codes(std::map<H, std::string> table) {
  // The reporter keeps its own copy of the table. A happening left out of it gives no report, so
  // an empty table makes a silent network.
  return [table](H h, const std::string&, const std::string& detail, const UnitProfile&) {
    auto it = table.find(h);
    return it == table.end() ? std::vector<Report>{} : std::vector<Report>{{it->second, detail}};
  };
}

// Passes on a reason made of digits alone and turns the rest into "0": "404" stays "404", while
// "nofill", "-1" and an empty reason all give "0".
std::string errorNumber(const std::string& reason) {
  return !reason.empty() && reason.find_first_not_of("0123456789") == std::string::npos ? reason : "0";
}

// Loading and showing are a single call here, and the reports are its only feedback. ShowFailed
// and Rewarded have no code and are dropped.
NetworkTable admob() {
  return {{{"isSupported", answersSupported()},
           {"init", starts()},
           {"loadAndShowInterstitial", loadsAndShows("interstitial")}},
          codes({{H::LoadFailed, "onFailedReceiveAd"},
                 {H::Loaded, "onReceiveAd"},
                 {H::Shown, "onPresentScreen"},
                 {H::Closed, "onDismissScreen"}}),
          {}};
}

// Loading, asking and showing are separate calls. A show that fails has no code, so the caller has
// to look at the answer of "present". This reporter also passes on a reward, although the unit is
// "interstitial".
NetworkTable appsponsor() {
  return {{{"createInterstitial", starts()},
           {"load", loads("interstitial")},
           {"isReady", readyOf("interstitial")},
           {"present", shows("interstitial")}},
          codes({{H::Loaded, "cached"},
                 {H::LoadFailed, "loadFailed"},
                 {H::Shown, "willAppear"},
                 {H::Closed, "willDisappear"},
                 {H::Rewarded, "rewardEnd"}}),
          {}};
}

// The empty code table drops every happening, so the caller gets no sign of whether the popup
// loaded, showed or closed.
NetworkTable appnext() {
  return {{{"init", starts()}, {"setEmailOffer", nothing()}, {"showPopup", loadsAndShows("interstitial")}},
          codes({}),
          {}};
}

// The word "show" is used twice: as a call, which answers whether the advert went up, and as the
// code reported for Shown. ShowFailed has no code, so a failure is seen only in the call's answer.
NetworkTable loopme() {
  return {{{"createInterstitial", starts()},
           {"load", loads("interstitial")},
           {"isReady", readyOf("interstitial")},
           {"show", shows("interstitial")}},
          codes({{H::Loaded, "loadSuccess"},
                 {H::LoadFailed, "loadFail"},
                 {H::Shown, "show"},
                 {H::Closed, "hide"}}),
          {}};
}

NetworkTable huale() {
  return {{{"init", starts()},
           {"showAd", loadsAndShows("interstitial")},
           {"showMoreGames", [](AdSdkEngine& e, const Args&) {
              // "moreGames" is the unit, to be used in a profile; "more_games" is only the
              // location passed along with it.
              e.loadAndShow("moreGames", "more_games");
              return Value();
            }},
           {"quit", [](AdSdkEngine&, const Args&) {
              // Ends the whole application with exit code 0, not just the SDK.
              rt::NativeApplication::nativeApplication().exit(0);
              return Value();
            }}},
          codes({}),
          {}};
}

NetworkTable xplode() {
  return {{{"init", starts()},
           {"presentPromotion", [](AdSdkEngine& e, const Args& args) {
              std::string breakpoint = arg(args, 0);
              // The breakpoint chooses the unit and is also passed on as the location. "moregames"
              // selects the unit "moreGames", spelt with a capital; anything else, a missing
              // argument included, selects "interstitial".
              e.loadAndShow(breakpoint == "moregames" ? "moreGames" : "interstitial", breakpoint);
              return Value();
            }}},
          codes({{H::Initialised, "initComplete"}}),
          {}};
}

// The unit is in the cached list, so "cacheAds" can be an empty call. Only a failed show is
// reported; loading, showing and closing have no codes.
NetworkTable adbudiz() {
  return {{{"setPublisherKey", starts()}, {"cacheAds", nothing()}, {"showAd", [](AdSdkEngine& e, const Args&) {
              // The detail given here becomes the level, so the caller sees didFailToShowAd with
              // NO_MORE_AVAILABLE_ADS.
              if (!e.show("interstitial", "")) e.report(H::ShowFailed, "interstitial", "NO_MORE_AVAILABLE_ADS");
              return Value();
            }}},
          codes({{H::ShowFailed, "didFailToShowAd"}}),
          {"interstitial"}};
}

// Availability comes back as "answer" (available flag | error number), followed by the SDK's
// own status report.
NetworkTable fusebox() {
  return {{{"startSession", starts()},
           {"checkAdAvailable", [](AdSdkEngine& e, const Args&) {
              // An advert that is already there is reported again as Loaded, since no new load
              // would announce it. Otherwise a load is requested and its outcome gives the answer,
              // so both paths reach the caller through the same two codes.
              if (e.ready("interstitial")) {
                e.report(H::Loaded, "interstitial", "");
              } else {
                e.load("interstitial");
              }
              return Value();
            }},
           {"showAd", shows("interstitial")}},
          [](H h, const std::string&, const std::string& detail, const UnitProfile&) -> std::vector<Report> {
            switch (h) {
              case H::Initialised: return {{"SessionStartReceived", ""}};
              case H::Loaded: return {{"answer", "1|0"}, {"AdAvailabilityRequestAdAvialable", ""}};
              case H::LoadFailed:
                // The error number follows the flag: a reason of "5" gives "0|5", while "nofill"
                // has no number and gives "0|0".
                return {{"answer", "0|" + errorNumber(detail)}, {"AdAvailabilityRequestAdNotAvialable", ""}};
              case H::Closed: return {{"DidCloseInterstitial", ""}, {"showCompleted", ""}};
              default: return {};
            }
          },
          {}};
}

NetworkTable gamehouse() {
  return {{{"isSupported", answersSupported()},
           {"create", starts()},
           {"startInterstitialRequests", loads("interstitial")},
           {"present", [](AdSdkEngine& e, const Args& args) {
              const auto& p = e.unitProfile("interstitial");
              // A scripted result is returned without showing anything, so this call then leads to
              // no opened or closed event. The key is known to exist here, so the empty fallback
              // isn't used.
              if (p.payload.contains("showResult")) return Value(payloadText(p, "showResult", ""));
              return Value(e.show("interstitial", arg(args, 0)) ? "Presented" : "NotPresented");
            }}},
          [](H h, const std::string&, const std::string& detail, const UnitProfile&) -> std::vector<Report> {
            switch (h) {
              case H::Loaded: return {{"adEvent", "received"}};
              // Every report has the code "adEvent" and the level tells them apart; here the
              // reason is appended, as in "failed:nofill".
              case H::LoadFailed: return {{"adEvent", "failed:" + detail}};
              case H::Shown: return {{"adEvent", "opened"}};
              case H::Closed: return {{"adEvent", "closed"}};
              default: return {};
            }
          },
          {"interstitial"}};
}

// The location is argument 0, given explicitly because the helper's default means none. Closing
// has no code, so the caller hears of a failed load or of the advert appearing, but not of its
// end.
NetworkTable chartboost() {
  return {{{"init", starts()}, {"showInterstitial", loadsAndShows("interstitial", 0)}},
          codes({{H::LoadFailed, "didFailToLoadInterstitial"}, {H::Shown, "didShowInterstitial"}}),
          {}};
}

NetworkTable heyzap() {
  return {{{"start", starts()}, {"showInterstitial", [](AdSdkEngine& e, const Args&) {
              // The call answers nothing, so a show that doesn't go up is reported by hand, as
              // interstitialFailed with the level "no ad". A failed load has a code of its own,
              // fetchFailed.
              if (!e.show("interstitial", "")) e.report(H::ShowFailed, "interstitial", "no ad");
              return Value();
            }}},
          codes({{H::ShowFailed, "interstitialFailed"}, {H::LoadFailed, "fetchFailed"}, {H::Shown, "interstitialShown"}}),
          {"interstitial"}};
}

// Status reports carry the unit kind as code and its state as level.
NetworkTable mobilecore() {
  // The sticker is a flag in the engine and not a unit: showing and hiding only set it, and
  // "isStickeeVisible" reads it back. No report comes from these calls.
  auto sets = [](bool on) -> SdkCall {
    return [on](AdSdkEngine& e, const Args&) {
      e.setFlag("sticker", on);
      return Value();
    };
  };
  // The offer wall runs on the unit "interstitial", so that is the name under which a profile
  // changes its behaviour.
  return {{{"init", starts()},
           {"showOfferWall", loadsAndShows("interstitial")},
           {"showStickee", sets(true)},
           {"hideStickee", sets(false)},
           {"isStickeeVisible", [](AdSdkEngine& e, const Args&) { return Value(e.flag("sticker")); }}},
          [](H h, const std::string&, const std::string&, const UnitProfile&) -> std::vector<Report> {
            // Built once and shared by later reports. ShowFailed isn't listed and so stays silent,
            // although the level for a failed load speaks of showing.
            static const std::map<H, std::string> levels = {{H::Loaded, "OFFERWALL_READY"},
                                                            {H::LoadFailed, "OFFERWALL_SHOW_ERROR"},
                                                            {H::Shown, "OFFERWALL_SHOWN"},
                                                            {H::Closed, "OFFERWALL_CLOSED"}};
            auto it = levels.find(h);
            return it == levels.end() ? std::vector<Report>{} : std::vector<Report>{{"OFFERWALL", it->second}};
          },
          {}};
}

// The share watched: the whole video when completed, a third when skipped.
std::string viewedLevel(const UnitProfile& p, const std::string& outcome) {
  // A length that is missing or not a number counts as 30. A numeric watchedS wins over the
  // outcome. With neither key, "completed" gives "30|30" and "closedEarly" gives "10|30"; a
  // lengthS of 20 with a skip gives floor(6.67) = 6, so "6|20".
  double length = p.payload.contains("lengthS") && p.payload["lengthS"].is_number() ? p.payload["lengthS"].get<double>() : 30;
  double watched = p.payload.contains("watchedS") && p.payload["watchedS"].is_number()
                       ? p.payload["watchedS"].get<double>()
                       : outcome == "completed" ? length : std::floor(length / 3);
  // to_string writes six decimals, which are trimmed here: 12.5 goes from "12.500000" to "12.5",
  // and 30 from "30.000000" by way of "30." to "30". The decimal point stops the trimming, so the
  // zeros of the whole part survive.
  auto text = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  // The length is shown as the payload writes it; the computed text is used only when the key is
  // absent.
  return text(watched) + "|" + payloadText(p, "lengthS", text(length));
}

// Both display calls show the same cached unit, and neither the answer nor the reports tell which
// of them was used. Rewarded has no code, so the viewed share is what a caller can judge a reward
// by.
NetworkTable vungle() {
  return {{{"isSupported", answersSupported()},
           {"init", starts()},
           {"setBackButtonEnabled", nothing()},
           {"isAdAvailable", readyOf("video")},
           {"displayAd", shows("video")},
           {"displayIncentivizedAd", shows("video")}},
          [](H h, const std::string&, const std::string& detail, const UnitProfile& p) -> std::vector<Report> {
            switch (h) {
              case H::Shown: return {{"adStarted", ""}};
              // The detail of Closed is the outcome, which viewedLevel needs to work out the
              // share. The finish is reported before the share.
              case H::Closed: return {{"adFinished", "false"}, {"adViewed", viewedLevel(p, detail)}};
              default: return {};
            }
          },
          {"video"}};
}

// "nofill" has to be caught first, as errorNumber would turn it into "0". "500" stays "500" and
// "timeout" becomes "0".
std::string applovinCode(const std::string& reason) { return reason == "nofill" ? "204" : errorNumber(reason); }

// The rewarded unit is loaded and shown by separate calls, the interstitial by one. Neither is in
// the cached list, so the rewarded unit depends on "preloadRewarded".
NetworkTable applovin() {
  return {{{"setSdkKey", nothing()},
           {"setVerbose", nothing()},
           {"init", starts()},
           {"preloadRewarded", loads("rewarded")},
           {"showRewarded", shows("rewarded")},
           {"loadAndShowInterstitial", loadsAndShows("interstitial")}},
          [](H h, const std::string& unit, const std::string& detail, const UnitProfile& p) -> std::vector<Report> {
            // Both units report under the same code "adLoad", so the level starts with the kind:
            // an unfilled rewarded load gives "INCENTIVIZED|204".
            std::string kind = unit == "rewarded" ? "INCENTIVIZED" : "REGULAR";
            switch (h) {
              case H::Loaded: return {{"adLoad", kind + "|ok"}};
              case H::LoadFailed: return {{"adLoad", kind + "|" + applovinCode(detail)}};
              // Only the first part can be scripted; the number after the bar stays 0, as in
              // "ACCEPTED|0".
              case H::Rewarded: return {{"reward", payloadText(p, "rewardDescription", "ACCEPTED") + "|0"}};
              case H::Closed:
                // Closing is reported only for a declined advert. A completed one is covered by
                // the Rewarded report, and one closed early gives no report at its close.
                return detail == "declined" ? std::vector<Report>{{"reward", "DECLINED_TO_VIEW|0"}} : std::vector<Report>{};
              case H::ShowFailed: return {{"reward", "ERROR|-1"}};
              default: return {};
            }
          },
          {}};
}

// AdColony's zone is the unit; "V4VCReward|<credited>" follows each video.
NetworkTable adcolony() {
  // The zone is argument 0 of "isVideoAvailable" but argument 1 of "showV4VC", which passes it
  // both as unit and as location.
  return {{{"isSupported", answersSupported()},
           {"configure", [](AdSdkEngine& e, const Args& args) {
              e.start();
              // Zones begin at the third argument, so four arguments load two units and two or
              // fewer load none. The engine is started before any zone is requested.
              for (std::size_t i = 2; i < args.size(); ++i) e.load(args[i].toString());
              return Value();
            }},
           {"isVideoAvailable", [](AdSdkEngine& e, const Args& args) { return Value(e.ready(arg(args, 0))); }},
           {"showV4VC", [](AdSdkEngine& e, const Args& args) { return Value(e.show(arg(args, 1), arg(args, 1))); }}},
          [](H h, const std::string&, const std::string& detail, const UnitProfile& p) -> std::vector<Report> {
            switch (h) {
              case H::Shown: return {{"AdStarted", ""}};
              // The result is packed into the code itself and the level stays empty. A statusCode
              // in the payload replaces the whole code, not just a part of it.
              case H::Rewarded: return {{payloadText(p, "statusCode", "V4VCReward|true|10"), ""}};
              case H::Closed:
                // An advert that wasn't completed gets its unrewarded result here, before
                // AdFinished. A completed one gets none, as its result comes from Rewarded; adding
                // one would report the same video twice.
                return detail == "completed" ? std::vector<Report>{{"AdFinished", ""}}
                                             : std::vector<Report>{{"V4VCReward|false|0", ""}, {"AdFinished", ""}};
              case H::ShowFailed: return {{"V4VCReward|false|0", ""}};
              default: return {};
            }
          },
          {}};
}

NetworkTable supersonic() {
  return {{{"initRewardedVideo", [](AdSdkEngine& e, const Args&) {
              // One call both starts the engine and requests the unit, so the outcome of the load
              // is what the caller sees as initSuccess or initFailure.
              e.start();
              e.load("rewarded");
              return Value();
            }},
           {"showRewardedVideo", shows("rewarded")}},
          [](H h, const std::string&, const std::string& detail, const UnitProfile& p) -> std::vector<Report> {
            switch (h) {
              // The level is the adUnits value of the profile, or "1" without one.
              case H::Loaded: return {{"initSuccess", payloadText(p, "adUnits", "1")}};
              case H::LoadFailed: return {{"initFailure", detail}};
              case H::Rewarded: return {{"adCredited", payloadText(p, "rewardDescription", "10 coins")}};
              // A failed show ends with the same code as a closed one, so a caller waiting for the
              // end is released either way; only adCredited tells that there was a reward.
              case H::Closed:
              case H::ShowFailed: return {{"closed", ""}};
              default: return {};
            }
          },
          {}};
}

// The two MediaBrix zones are units, named in every report; each load asks anew. A failed
// show closes unrewarded.
NetworkTable mediabrix() {
  // The zone is argument 0 of both "load" and "show", and "show" passes it as the location too.
  // "pause" and "resume" are accepted without effect.
  return {{{"start", starts()},
           {"load", [](AdSdkEngine& e, const Args& args) {
              // Uses reload where the other tables use load, so that a further call for the same
              // zone makes a new request.
              e.reload(arg(args, 0));
              return Value();
            }},
           {"show", [](AdSdkEngine& e, const Args& args) { return Value(e.show(arg(args, 0), arg(args, 0))); }},
           {"pause", nothing()},
           {"resume", nothing()}},
          [](H h, const std::string& unit, const std::string&, const UnitProfile&) -> std::vector<Report> {
            switch (h) {
              case H::Initialised: return {{"onStarted", ""}};
              case H::Loaded: return {{"onAdReady", unit}};
              case H::LoadFailed: return {{"onAdUnavailable", unit}};
              case H::Rewarded: return {{"onAdRewardConfirmation", unit}};
              case H::Closed:
              // A caller can't tell a failed show from a closed one by this code; what differs is
              // whether onAdRewardConfirmation came for the zone.
              case H::ShowFailed: return {{"onAdClosed", unit}};
              default: return {};
            }
          },
          {}};
}

// HyprMX's one offer is the unit "offer", loaded anew at each preparation. Its state comes as
// status reports; the end of an offer as an invocation of the application named by the
// outcome.
void invokeApplication(const std::string& name) { rt::NativeApplication::nativeApplication().invoke({name}); }

// The outcomes are those of a unit's profile. The last line takes "failed" as well as an empty or
// unknown outcome.
std::string invocationOf(const std::string& outcome) {
  if (outcome == "completed") return "onOfferCompleted";
  if (outcome == "closedEarly") return "onOfferCancelled";
  if (outcome == "declined") return "onUserOptedOut";
  return "onNoContentAvailable";
}

// The SDKs that only need units by name: load, ask, show; generic codes.
NetworkTable generic() {
  // The unit is argument 0 in each of the three calls that name one, and "show" takes the location
  // as argument 1. Nothing is cached by the table, so a unit has to be loaded by name first.
  return {{{"isSupported", answersSupported()},
           {"init", starts()},
           {"load", [](AdSdkEngine& e, const Args& args) {
              e.load(arg(args, 0));
              return Value();
            }},
           {"isReady", [](AdSdkEngine& e, const Args& args) { return Value(e.ready(arg(args, 0))); }},
           {"show", [](AdSdkEngine& e, const Args& args) { return Value(e.show(arg(args, 0), arg(args, 1))); }}},
          [](H h, const std::string& unit, const std::string& detail, const UnitProfile&) -> std::vector<Report> {
            static const std::map<H, std::string> names = {
                {H::Initialised, "initialised"}, {H::Loaded, "loaded"}, {H::LoadFailed, "failed"}, {H::Shown, "shown"},
                {H::ShowFailed, "showFailed"},   {H::Rewarded, "rewarded"}, {H::Closed, "closed"}};
            // at throws for a happening that has no name above, so a new one must be added there
            // as well. The bar is written even without a detail: unit "a" loaded gives the level
            // "a|".
            return {{names.at(h), unit + "|" + detail}};
          },
          {}};
}

}  // namespace

// The tables are built together on the first call and kept, so the returned reference stays valid.
// A name that isn't listed makes at throw std::out_of_range.
const NetworkTable& networkTable(const std::string& network) {
  static const std::map<std::string, NetworkTable> tables = {
      {"admob", admob()},           {"appsponsor", appsponsor()}, {"appnext", appnext()},
      {"loopme", loopme()},         {"huale", huale()},           {"xplode", xplode()},
      {"adbudiz", adbudiz()},       {"fusebox", fusebox()},       {"gamehouse", gamehouse()},
      {"chartboost", chartboost()}, {"heyzap", heyzap()},         {"mobilecore", mobilecore()},
      {"vungle", vungle()},         {"applovin", applovin()},     {"adcolony", adcolony()},
      {"supersonic", supersonic()}, {"mopub", generic()},         {"mediabrix", mediabrix()}};
  return tables.at(network);
}

// Returned by value and kept out of the map above, so networkTable doesn't find it under "hyprmx".
// The reports cover the offers' availability; the end of an offer goes to the application.
NetworkTable hyprmxTable() {
  return {{{"initFunctionKey", starts()},
           {"overrideFunctionKey", nothing()},
           {"prepareFunctionKey", [](AdSdkEngine& e, const Args&) {
              e.reload("offer");
              return Value();
            }},
           {"showFunctionKey", [](AdSdkEngine& e, const Args&) {
              // An offer that doesn't go up is announced to the application directly, without
              // passing through the reporter.
              if (!e.show("offer", "")) invokeApplication("onNoContentAvailable");
              return Value();
            }}},
          [](H h, const std::string&, const std::string& detail, const UnitProfile&) -> std::vector<Report> {
            switch (h) {
              case H::Loaded: return {{"offersAvailable", ""}};
              // A load without offers has its own code and every other reason shares "error"; the
              // level carries the reason in both cases, so a timeout gives "error" with "timeout".
              case H::LoadFailed: return {{detail == "nofill" ? "noOffersAvailable" : "error", detail}};
              case H::Closed:
              // Acts by side effect: the application is invoked while the reporter runs, and the
              // empty list means that no status report follows. A detail that isn't a known
              // outcome becomes onNoContentAvailable.
              case H::ShowFailed: invokeApplication(invocationOf(detail)); return {};
              default: return {};
            }
          },
          {}};
}

}  // namespace sim::ads
