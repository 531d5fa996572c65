// The mediation-mode managers over the simulated mediation library: the set-up from the
// sub-settings of `pellix`, the ready flags, requests and the game's opt-in, the outcome notices
// and the interstitial, which goes to the library whatever is asked.
#include <gtest/gtest.h>

#include "airconnector/LibraryCalls.h"
#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "mvgamewrapper/adservices/InterstitialAdManagerBrennik.h"
#include "mvgamewrapper/adservices/RewardAdManagerBrennik.h"
#include "mvgamewrapper/tracking/TrackingManager.h"

namespace morvane::test {
namespace {

namespace ad = advertising;
using airconnector::test::libraryCalls;
using nlohmann::json;
using Lines = std::vector<std::string>;

// Switches on the four kinds of video without filters or texts, so a missing filter shows up as
// null in the library's calls.
constexpr const char* kAllKinds = "includeSuccess,true;includeHelper,true;includeNeutral,true;includeSecondNeutral,true";

// Each test builds both managers with make() and lets simulated time run, so the library's reports
// can set the ready flags and produce notices. What the managers ask of the library is read back
// as text, for example "showHelperAd(helper, null)".
class MediationManagersTest : public AdServicesFixture {
 protected:
  void TearDown() override {
    // The reward manager was given the interstitial manager, so it is released first. The library
    // connector and the tracking manager keep state outside this object and are reset by hand.
    reward.reset();
    interstitial.reset();
    airconnector::Brennik::reset();
    mvgamewrapper::tracking::TrackingManager::reset();
    AdServicesFixture::TearDown();
  }
  // A fresh run for the next case of a table.
  void again() {
    // The lists are emptied between TearDown() and SetUp(), so nothing written while the managers
    // go away reaches the next case. The closing SetUp() also means a loop can end with again(),
    // since the test framework runs TearDown() once more.
    TearDown();
    notices.clear();
    offered.clear();
    log.clear();
    SetUp();
  }
  // Both managers, in the host's order, over a library of this profile.
  void make(const std::string& pellix, json mediation = json::object()) {
    // Settings and device come before the managers, because the constructors read the sub-settings
    // and already make the set-up calls.
    useSettings(setting("pellix", pellix));
    json networks = json::object();
    networks["mediation"] = std::move(mediation);
    device(networks);
    // Both managers get a copy of this function, so reward and interstitial outcomes end up in one
    // list in the order they arrive.
    auto notify = [this](const std::string& notice) { notices.push_back(notice); };
    interstitial = std::make_shared<ad::InterstitialAdManagerBrennik>(notify);
    reward = std::make_unique<ad::RewardAdManagerBrennik>(interstitial, notify);
  }
  // The library's calls since `from`.
  static Lines callsFrom(std::size_t from) {
    auto all = libraryCalls();
    // A start beyond the end gives an empty list. That also covers a caller's size() - 3 wrapping
    // round when there are fewer than three calls.
    return Lines(all.begin() + std::min(from, all.size()), all.end());
  }
  static long callCount(const std::string& call) {
    auto all = libraryCalls();
    return std::count(all.begin(), all.end(), call);
  }
  bool tracked(const std::string& name) const { return logCount("TrackingManager: " + name) > 0; }
  // A game opt-in function that keeps what it was given.
  rt::Value optIn() {
    // Records the offer and returns an empty value. The player's answer is not given here; a test
    // sends it later through customOptIn() or customOptInFiltered().
    return rt::Fn([this](const rt::Args& a) {
      offered.push_back(a.at(0).toString() + "|" + a.at(1).toString());
      return rt::Value();
    });
  }
  // Reports the library sends by itself, at 100 ms steps.
  static json reports(const Lines& codes) {
    json events = json::array();
    double at = 100;
    for (const auto& code : codes) {
      // A code may carry a level after "=": "onVirtualCurrencyGranted=25" becomes the event
      // "onVirtualCurrencyGranted" with level "25". Without "=" the whole code is the event and
      // the level is empty.
      auto bar = code.find('=');
      events.push_back({{"atMs", at}, {"event", code.substr(0, bar)},
                        {"level", bar == std::string::npos ? "" : code.substr(bar + 1)}});
      at += 100;
    }
    return {{"events", events}};
  }

  std::shared_ptr<ad::InterstitialAdManagerBrennik> interstitial;
  std::unique_ptr<ad::RewardAdManagerBrennik> reward;
  Lines notices;
  Lines offered;
};

TEST_F(MediationManagersTest, SetUpCallsFollowTheSubSettingsInOrder) {
  struct Case {
    std::string pellix;
    Lines calls;
  };
  // A filter call is made only for a kind that is on and has a filter, and it comes before that
  // kind's auto mode. The second neutral kind has a filter call at most, so without one it adds
  // nothing. Texts that are not set go out as null, and the last argument of the auto mode is true
  // only in the row with customUI.
  const std::vector<Case> cases = {
      {"customUI,true;includeSuccess,true;successFilter,sk;successTitle,st;successText,sx;includeHelper,true;"
       "helperFilter,hk;helperTitle,ht;helperText,hx;includeNeutral,true;neutralFilter,nk;neutralTitle,nt;"
       "neutralText,nx;includeSecondNeutral,true;secondNeutralFilter,snk",
       {"initialize()", "filterSuccessAds(null, sk)", "setSuccessAdsAutoMode(st, sx, true)", "filterHelperAds(null, hk)",
        "setHelperAdsAutoMode(ht, Reward:, hx, OK, true)", "filterNeutralAds(firstNeutral, nk)",
        "setNeutralAdsAutoMode(nt, nx, true)", "filterNeutralAds(secondNeutral, snk)", "rewardedAdSetupComplete()"}},
      {"includeHelper,true", {"initialize()", "setHelperAdsAutoMode(null, Reward:, null, OK, false)", "rewardedAdSetupComplete()"}},
      {"includeSecondNeutral,true", {"initialize()", "rewardedAdSetupComplete()"}},
      {"includeSuccess,false", {"initialize()", "rewardedAdSetupComplete()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pellix);
    make(c.pellix);
    // Compared before any time runs: the set-up is finished when make() returns, framed by
    // initialize() and rewardedAdSetupComplete().
    EXPECT_EQ(libraryCalls(), c.calls);
    again();
  }
}

TEST_F(MediationManagersTest, OutcomeReportsBecomeNoticesByWhetherTheRewardWasGranted) {
  struct Case {
    Lines reports;
    std::string name;
    Lines notices;
  };
  // A dismissal is a failure unless a grant came before it; then it is only
  // "rewardVideoDismissed", since the game has already been told of the reward. The names differ
  // as well: a helper grant ends in "helper", its dismissal or failure in "help".
  const std::vector<Case> cases = {
      {{"onSuccessRewardGranted"}, "rewardComplete-brennik-achieve", {"rewardVideoComplete"}},
      {{"onHelperRewardGranted"}, "rewardComplete-brennik-helper", {"rewardVideoComplete"}},
      {{"onNeutralRewardGranted"}, "rewardComplete-brennik-standard", {"rewardVideoComplete"}},
      {{"onSuccessRewardedAdDismissed"}, "rewardDismissed-brennik-achieve", {"rewardVideoFail"}},
      {{"onHelperRewardedAdDismissed"}, "rewardDismissed-brennik-help", {"rewardVideoFail"}},
      {{"onNeutralRewardedAdDismissed"}, "rewardDismissed-brennik-standard", {"rewardVideoFail"}},
      {{"onSuccessRewardGranted", "onSuccessRewardedAdDismissed"}, "rewardDismissed-brennik-achieve",
       {"rewardVideoComplete", "rewardVideoDismissed"}},
      {{"onHelperRewardGranted", "onHelperRewardedAdDismissed"}, "rewardDismissed-brennik-help",
       {"rewardVideoComplete", "rewardVideoDismissed"}},
      {{"onNeutralRewardGranted", "onNeutralRewardedAdDismissed"}, "rewardDismissed-brennik-standard",
       {"rewardVideoComplete", "rewardVideoDismissed"}},
      {{"onSuccessRewardedAdFailed"}, "rewardFail-brennik-achieve", {"rewardVideoFail"}},
      {{"onHelperRewardedAdFailed"}, "rewardFail-brennik-help", {"rewardVideoFail"}},
      {{"onNeutralRewardedAdFailed"}, "rewardFail-brennik-standard", {"rewardVideoFail"}},
      // A repeated grant pays once; the dismissal after it still finds the grant.
      {{"onSuccessRewardGranted", "onHelperRewardGranted", "onSuccessRewardedAdDismissed"},
       "rewardDismissed-brennik-achieve", {"rewardVideoComplete", "rewardVideoDismissed"}},
  };
  for (const auto& c : cases) {
    // The last report names the case, and it is also the one whose tracking name is expected.
    SCOPED_TRACE(c.reports.back());
    make("", reports(c.reports));
    // The reports come at 100, 200 and 300 ms at the latest.
    runMs(1000);
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(logCount(c.name), 1);
    EXPECT_TRUE(tracked(c.name));
    again();
  }
}

TEST_F(MediationManagersTest, AnAchievementVideoIsShownGrantedAndDismissedOnce) {
  make(kAllKinds);
  // The ready flags follow the library's reports, so a question asked before time has run could
  // not count on them.
  runMs(1000);
  ASSERT_TRUE(reward->isRewardedVideoAvailable("achievement", "Title", "", ""));
  reward->requestRewardedVideo();
  // The request itself takes the flag down, before the library has reported anything about the
  // video.
  EXPECT_FALSE(reward->readyReward());
  // The last three calls: the manager asks for the network's name and whether it brings its own
  // screen, and only then shows.
  EXPECT_EQ(callsFrom(libraryCalls().size() - 3),
            (Lines{"getSuccessAdNetworkName(null)", "doesSuccessAdProvideGUI(null)", "showSuccessAd(success, null)"}));
  // Long enough for the whole video. The grant comes before the dismissal, so the second notice is
  // not a failure.
  runMs(4000);
  EXPECT_EQ(notices, (Lines{"rewardVideoComplete", "rewardVideoDismissed"}));
  EXPECT_TRUE(tracked("requestRewardedVideo-achievement"));
}

TEST_F(MediationManagersTest, ARequestAsksTheLibraryWhatEverItsFlagsSay) {
  make("", {{"helper", {{"fill", "nofill"}}}});
  runMs(1000);
  EXPECT_FALSE(reward->isRewardedVideoAvailable("help", "", "", ""));
  // The question answered false but still set the type, so the request goes to the library as a
  // helper advert. The failure notice comes from the library's report, not from the flag.
  reward->requestRewardedVideo();
  EXPECT_EQ(callCount("showHelperAd(helper, null)"), 1);
  runMs(100);
  EXPECT_EQ(notices, Lines{"rewardVideoFail"});
}

TEST_F(MediationManagersTest, AnUnknownTypeIsNeverAvailableAndItsRequestDoesNothing) {
  make(kAllKinds);
  runMs(1000);
  for (const char* type : {"replace", "coins"}) {
    EXPECT_FALSE(reward->isRewardedVideoAvailable(type, "", "", ""));
    EXPECT_FALSE(reward->isRewardedVideoAvailableFiltered(type, "firstNeutral"));
  }
  // The set-up calls are already in the list, so only what comes after this point is compared.
  std::size_t before = libraryCalls().size();
  // Uses the type of the last question, "coins", which is unknown as well.
  reward->requestRewardedVideo();
  reward->requestRewardedVideoFiltered("replace", "");
  runMs(4000);
  EXPECT_EQ(callsFrom(before), Lines{});
  EXPECT_TRUE(notices.empty());
}

TEST_F(MediationManagersTest, FilteredNamesWithoutAFilterSayNull) {
  make(kAllKinds);
  runMs(1000);
  EXPECT_TRUE(reward->isRewardedVideoAvailableFiltered("standard", ""));
  // The filtered request names its own type: it shows a helper advert although the question before
  // it was about "standard".
  reward->requestRewardedVideoFiltered("help", "");
  // An empty filter is written as "null" in the tracking name and in the log, and the library's
  // call has null in its place too.
  EXPECT_TRUE(tracked("isRewardedVideoAvailableFiltered-standard-null"));
  EXPECT_EQ(logCount("isRewardedVideoAvailableFiltered:standard-null"), 1);
  EXPECT_TRUE(tracked("requestRewardedVideoFiltered-help-null"));
  EXPECT_EQ(callCount("showHelperAd(helper, null)"), 1);
}

TEST_F(MediationManagersTest, TheGamesOptInIsAskedOnlyWhenTheLibraryHasNoScreenOfItsOwn) {
  struct Case {
    bool libraryScreen;
    Lines offered;
    long shows;
  };
  // With a screen of the library's own the video is shown at once and the game is not asked.
  // Without one the game gets the type and the title, and nothing is shown until it answers.
  for (const Case& c : {Case{true, {}, 1}, Case{false, {"achievement|Level Up"}, 0}}) {
    SCOPED_TRACE(c.libraryScreen);
    make(kAllKinds, {{"success", {{"providesGUI", c.libraryScreen}, {"networkName", "vidnet"}}}});
    reward->supplyRewardUI(optIn());
    runMs(1000);
    // Its answer is not needed; the call hands over the type and the title that the opt-in
    // receives.
    reward->isRewardedVideoAvailable("achievement", "Level Up", "", "");
    reward->requestRewardedVideo();
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(callCount("showSuccessAd(success, null)"), c.shows);
    // The tracking name carries the network name from the profile and must be missing when the
    // library has its own screen.
    EXPECT_EQ(tracked("rewardStats-showCustomOptIn-achievement-vidnet"), !c.libraryScreen);
    again();
  }
}

TEST_F(MediationManagersTest, TheOptInGetsTheLastUnfilteredTitleAndItsAnswerShowsOrNot) {
  make(kAllKinds, {{"helper", {{"providesGUI", false}, {"networkName", "helpnet"}}}});
  reward->supplyRewardUI(optIn());
  runMs(1000);
  reward->isRewardedVideoAvailable("help", "Need a hand?", "", "");
  // A filtered question has no title to give, so "Need a hand?" from the question before it is
  // still the one offered.
  reward->isRewardedVideoAvailableFiltered("help", "boss");
  reward->requestRewardedVideoFiltered("help", "boss");
  EXPECT_EQ(offered, Lines{"help|Need a hand?"});
  // A refusal is tracked under two names, with and without type and filter, and shows nothing.
  reward->customOptInFiltered(false, "boss");
  EXPECT_TRUE(tracked("rewardStats-customOptOutFiltered-helpnet"));
  EXPECT_TRUE(tracked("rewardStats-customOptOutFiltered-help-helpnet-boss"));
  EXPECT_EQ(callCount("showHelperAd(helper, boss)"), 0);
  reward->customOptInFiltered(true, "boss");
  EXPECT_TRUE(tracked("rewardStats-customOptInFiltered-help-helpnet-boss"));
  EXPECT_EQ(callCount("showHelperAd(helper, boss)"), 1);
  // The flag goes down when the video is really shown, after the player has accepted.
  EXPECT_FALSE(reward->readyHelp());
  // Too short for the video to end, so no outcome has been told yet.
  runMs(100);
  EXPECT_TRUE(notices.empty());
}

TEST_F(MediationManagersTest, NeutralVideosUseTheirFilters) {
  // Only the first neutral filter lacks a screen of its own, so a request for the second one is
  // shown without asking the game.
  make(kAllKinds, {{"firstNeutral", {{"providesGUI", false}}}});
  runMs(1000);
  ASSERT_TRUE(reward->readyStandard() && reward->readyStandard2());
  reward->requestRewardedVideoFiltered("standard", "secondNeutral");
  EXPECT_EQ(callCount("showNeutralAd(neutral, secondNeutral)"), 1);
  EXPECT_FALSE(reward->readyStandard());
  EXPECT_TRUE(reward->readyStandard2());
  // Lets the first video end before the next request is made.
  runMs(4000);
  // The game's opt-in accepted for the first filter shows that filter, as its request asked.
  reward->supplyRewardUI(optIn());
  reward->isRewardedVideoAvailable("standard", "More", "", "");
  reward->requestRewardedVideo();
  ASSERT_EQ(offered, Lines{"standard|More"});
  // customOptIn() names no filter; the manager has to use firstNeutral itself, and a call with
  // null would be wrong here.
  reward->customOptIn(true);
  EXPECT_EQ(callCount("showNeutralAd(neutral, firstNeutral)"), 1);
  EXPECT_EQ(callCount("showNeutralAd(neutral, null)"), 0);
}

TEST_F(MediationManagersTest, CurrencyReachesTheGameOnlyWithDigits) {
  struct Case {
    std::string level;
    Lines amounts;
  };
  // The digits at the front are the amount, so "12abc" pays "12". With no digit to start with, as
  // in "x" or an empty level, the game's function is not called.
  for (const Case& c : {Case{"25", {"25"}}, Case{"12abc", {"12"}}, Case{"x", {}}, Case{"", {}}}) {
    SCOPED_TRACE(c.level);
    make("", reports({"onVirtualCurrencyGranted=" + c.level}));
    Lines amounts;
    // Registered before time runs, as the report is due at 100 ms. The function refers to the
    // local list, and again() releases the manager before that list goes out of scope.
    reward->listenForCurrencyEvent(rt::Fn([&](const rt::Args& a) {
      amounts.push_back(a.at(0).toString());
      return rt::Value();
    }));
    runMs(500);
    EXPECT_EQ(amounts, c.amounts);
    // The log keeps the level as it was reported, even when nothing is passed on.
    EXPECT_EQ(logCount("RewardAdManagerBrennik::currencyGranted::" + c.level), 1);
    again();
  }
}

TEST_F(MediationManagersTest, GameStatesAndTheCurrencyOfferGoToTheLibrary) {
  make("");
  reward->reportGameState("level_end");
  reward->showCurrencyOffer();
  // With no kind switched on, the set-up makes two calls, initialize() and
  // rewardedAdSetupComplete(), which are skipped here.
  EXPECT_EQ(callsFrom(2), (Lines{"enterGameScreen(level_end, true)", "reportAchievement(offer_wall)"}));
  EXPECT_EQ(logCount("RewardAdManagerBrennik::reportGameState - level_end"), 1);
}

TEST_F(MediationManagersTest, EveryInterstitialRequestGoesToTheLibrary) {
  struct Case {
    std::string location;
    bool forced;
    std::string fill;
    std::string notice;
  };
  // Location and the forced flag vary without changing the call; the notice depends on the fill
  // alone.
  const std::vector<Case> cases = {{"gameLoad", false, "fill", "interstitialDismissed"},
                                   {"main_menu_auto_ad", true, "fill", "interstitialDismissed"},
                                   {"level_end", false, "nofill", "interstitialFailed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    make("", {{"interstitial", {{"fill", c.fill}}}});
    interstitial->showAd(c.location, c.forced);
    // Counted before time runs, so the request is passed on inside showAd().
    EXPECT_EQ(callCount("showInterstitialAd()"), 1);
    runMs(4000);
    EXPECT_EQ(notices, Lines{c.notice});
    EXPECT_EQ(logCount("InterstitialAdManagerBrennik:: " + std::string(c.fill == "fill" ? "onInterstitialAdDismissed"
                                                                                          : "onInterstitialAdFailed")),
              1);
    again();
  }
}

TEST_F(MediationManagersTest, WithoutTheRewardManagerInterstitialNoticesAreLost) {
  make("");
  // The interstitial manager is still alive and has its own notify function, yet the outcome does
  // not arrive: the library's reports reach it only while the reward manager exists.
  reward.reset();
  interstitial->showAd("gameLoad");
  runMs(4000);
  EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace morvane::test
