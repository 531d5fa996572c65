/*
 * Drives the MediaBrix adapter through loading, showing, rewards and retries on a simulated
 * device. start() builds a fresh device and adapter from one `mbr` setting and lets the first
 * loads finish. A test then asks for availability, which also picks the zone, and shows the video.
 * Outcomes arrive in `notices` through the callback given to the factory, while the recording
 * reward manager sees just the registration. The retry tests move simulated time and the
 * application's focus, so their numbers count from the beginning of start(), which itself uses up
 * 500 ms.
 */
#include "mvgamewrapper/adservices/MediaBrixAd.h"

#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "support/RecordingRewardManager.h"

namespace morvane::test {
namespace {

namespace ad = advertising;
using Lines = std::vector<std::string>;

constexpr const char* kRewards = "Android_Rewards";
constexpr const char* kRescue = "Android_Rescue";

class MediaBrixTest : public AdServicesFixture {
 protected:
  void SetUp() override {
    AdServicesFixture::SetUp();
    ad::AdManagerSlots::reward = reward;
  }
  void TearDown() override {
    adapter.reset();
    // The application object is shared by the tests; a focus left off by one of them would carry
    // over into the next.
    rt::NativeApplication::nativeApplication().setActive(true);
    ad::AdManagerSlots::reward.reset();
    AdServicesFixture::TearDown();
  }
  // A fresh device with these MediaBrix zones, the adapter made and started with `mbr`.
  void start(const std::string& mbr, const nlohmann::json& zones = nlohmann::json::object()) {
    // The old adapter goes before its device, since a test may call start() several times.
    adapter.reset();
    sim::uninstallSimulatedDevice();
    // A copy, because the loop below adds entries through operator[], which the const argument
    // would not allow.
    nlohmann::json profile = zones;
    // Both zones get a video of 500 ms unless the test sets its own length, so the 1500 ms in
    // play() cover the video and the load after it.
    for (const char* zone : {kRewards, kRescue})
      if (!profile[zone].contains("showMs")) profile[zone]["showMs"] = 500;
    device({{"mediabrix", profile}});
    useSettings(setting("mbr", mbr));
    // The tracking services set themselves up on first use, with lines of their own.
    mvgamewrapper::tracking::TrackingManager::trackCustomEvent("test start");
    // Emptied after the tracking set-up and before the factory, so the adapter's creation line is
    // the first one kept.
    log.clear();
    notices.clear();
    reward->asked.clear();
    adapter = ad::MediaBrixAd([this](const std::string& notice) { notices.push_back(notice); });
    // Making and starting are two steps: the factory registers the adapter, and this call starts
    // the SDK with the app id and the zones to load.
    ad::initMediaBrixAd(*adapter);
    // Time for the first loads to end. Tests that count seconds include it: 500 ms here and 59500
    // ms later make 60 s.
    runMs(500);
  }
  // The zones asked to load, in order.
  static Lines loads() {
    Lines zones;
    for (const auto& args : callsOf("mediabrix", "load")) zones.push_back(args[0].toString());
    return zones;
  }
  static long loadsOf(const std::string& zone) {
    auto all = loads();
    return std::count(all.begin(), all.end(), zone);
  }
  // One variable of the last load of the zone.
  static std::string lastVar(const std::string& zone, const std::string& key) {
    auto calls = callsOf("mediabrix", "load");
    // Searched from the end, because a zone is loaded again after each video and the newest texts
    // are the ones wanted.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if ((*it)[0].toString() == zone) return (*it)[1].get(key).toString();
    // Marks the test as failed without leaving it; the empty string just lets the caller go on.
    ADD_FAILURE() << "no load of " << zone;
    return "";
  }
  // The word "replace" as title or offer means that the text already in use is kept.
  bool available(const std::string& type, const std::string& title = "replace", const std::string& offer = "replace") {
    return adapter->isRewardedVideoAvailable(type, title, offer, "confirmation");
  }
  // Asks for the zone of this type and plays its video to the profile's end.
  void play(const std::string& type) {
    // The question has to come first: showRewardedVideo() takes no type and plays the zone picked
    // here. A failed ASSERT leaves this helper only, not the calling test.
    ASSERT_TRUE(available(type)) << type;
    adapter->showRewardedVideo();
    runMs(1500);
  }
  bool tracked(const std::string& name) const { return logCount("TrackingManager: " + name) > 0; }

  std::shared_ptr<RecordingRewardManager> reward = std::make_shared<RecordingRewardManager>();
  std::shared_ptr<ad::MediaBrix> adapter;
  Lines notices;
};

TEST_F(MediaBrixTest, TheSettingChoosesTheZonesThatLoadAndTheQuestionsAskThem) {
  struct Case {
    std::string mbr, appId;
    Lines loaded;
    std::vector<std::pair<std::string, bool>> answers;  // video type, available
  };
  // A setting without keys is the app id itself and loads the reward zone. Once the id is given as
  // "appID", the mode decides: "both" loads two zones, "rescue" one, and no mode none, so app-4
  // answers false to all its questions.
  const Case cases[] = {
      {"app-1", "app-1", {kRewards}, {{"help", false}, {"achievement", true}, {"replace", true}, {"both", true}}},
      {"appID,app-2;mode,both", "app-2", {kRewards, kRescue}, {{"replace", true}, {"help", true}, {"rewards", true}}},
      {"appID,app-3;mode,rescue", "app-3", {kRescue}, {{"help", true}, {"replace", true}, {"achievement", false}}},
      {"appID,app-4", "app-4", {}, {{"replace", false}, {"achievement", false}, {"help", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mbr);
    start(c.mbr);
    // The order counts too: in mode "both" the reward zone is loaded before the rescue zone.
    EXPECT_EQ(loads(), c.loaded);
    auto started = callsOf("mediabrix", "start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0][1].toString(), c.appId);
    for (const auto& [type, answer] : c.answers) EXPECT_EQ(available(type), answer) << type;
    // One registration is the whole exchange with the manager; the availability questions above
    // leave no trace there.
    EXPECT_EQ(reward->asked, Lines{"includeAdProvider mediabrix"});
    EXPECT_TRUE(adapter->includesRewardUI());
  }
}

TEST_F(MediaBrixTest, ReplaceAsksTheRewardZoneInModeBothAndOtherTypesAreUnsupported) {
  // The reward zone gets no advert while the rescue zone keeps the default fill. "replace" is
  // still answered from the reward zone and does not fall back to the rescue zone that "help"
  // finds ready.
  start("appID,app;mode,both", {{kRewards, {{"fill", "nofill"}}}});
  EXPECT_FALSE(available("replace")) << "the reward zone is unavailable";
  EXPECT_TRUE(available("help"));
  EXPECT_FALSE(available("standard"));
  EXPECT_TRUE(tracked("rewardStats-mediabrix-fail-unsupported-type: standard"));
}

TEST_F(MediaBrixTest, EachLoadCarriesTheOfferTextsOfItsZone) {
  start("appID,app;achievementText,Won!;rewardText,A free plane;mode,both;helpTitle,Stuck?");
  struct Case {
    const char* zone;
    const char* key;
    std::string value;
  };
  // The reward zone uses the achievement text as its title, the rescue zone the help title. In the
  // rescue zone "achievementText" carries the offer, "A free plane", and not "Won!".
  const Case cases[] = {
      {kRewards, "title", "Won!"},           {kRewards, "achievementText", "Won!"}, {kRewards, "rewardText", "A free plane"},
      {kRewards, "rescueTitle", "Stuck?"},   {kRescue, "title", "Stuck?"},      {kRescue, "rescueTitle", "Stuck?"},
      {kRescue, "achievementText", "A free plane"}, {kRescue, "rewardText", "A free plane"},
  };
  for (const auto& c : cases) EXPECT_EQ(lastVar(c.zone, c.key), c.value) << c.zone << " " << c.key;
  // Texts the setting does not name keep their defaults, which are the same for both zones.
  for (const char* zone : {kRewards, kRescue}) {
    EXPECT_EQ(lastVar(zone, "optinbuttonText"), "Watch Now!");
    EXPECT_EQ(lastVar(zone, "enticeText"), "Just watch this short video for ");
    EXPECT_EQ(lastVar(zone, "loadingText"), "Loading");
    EXPECT_EQ(lastVar(zone, "useMBbutton"), "true");
  }
  // An empty help title leaves the rescue offer the achievement's title.
  start("appID,app;achievementText,Won!;mode,rescue;helpTitle,");
  EXPECT_EQ(lastVar(kRescue, "title"), "Won!");
}

TEST_F(MediaBrixTest, AnAppIdAloneKeepsTheDefaultTextsAndReplaceKeepsATitle) {
  start("app-1");
  const std::pair<const char*, const char*> defaults[] = {
      {"title", "Level Complete!"}, {"achievementText", "Level Complete!"}, {"rewardText", "Unlock Next Level For Free!"},
      {"rescueTitle", "Title"},     {"loadingText", "Loading"},              {"useMBbutton", "true"}};
  for (const auto& [key, value] : defaults) EXPECT_EQ(lastVar(kRewards, key), value) << key;
  EXPECT_EQ(logCount("MediaBrix :AchievmentText:Level Complete!"), 1);

  struct Case {
    std::string title, offer;
    std::string loadedTitle, loadedOffer;
  };
  // The rows build on each other within one start(). Row two sets "Ace!", and row three, with
  // "replace" as title, finds "Ace!" still there and not the default.
  const Case cases[] = {
      {"replace", "replace", "Level Complete!", "Unlock Next Level For Free!"},
      {"Ace!", "replace", "Ace!", "Unlock Next Level For Free!"},
      {"replace", "Two planes", "Ace!", "Two planes"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(available("achievement", c.title, c.offer));
    adapter->showRewardedVideo();
    // New texts reach the SDK with the next load, and that comes after the video has closed, so it
    // has to play out before the variables are read.
    runMs(1500);
    EXPECT_EQ(lastVar(kRewards, "title"), c.loadedTitle) << c.title;
    EXPECT_EQ(lastVar(kRewards, "rewardText"), c.loadedOffer) << c.offer;
  }
}

TEST_F(MediaBrixTest, EachClosedVideoTellsTheGameItsOutcomeAndLoadsItsZoneAgain) {
  struct Case {
    const char* type;
    const char* reward;
    std::string notice, trackedName, line;
  };
  // The reward has to arrive before the close to count. With "afterClose" the video is already
  // reported as failed, and the late reward does not change that.
  const Case cases[] = {
      {"help", "beforeClose", "rewardVideoComplete", "rescueViewSuccess-mediabrix",
       "MediaBrix :Android_Rescue:onAdClosed & Rescue/View"},
      {"help", "never", "rewardVideoFail", "rescueViewdDeclined-mediabrix", "MediaBrix :Android_Rescue:onAdClosed & not rewarded"},
      {"achievement", "beforeClose", "rewardVideoComplete", "rewardSuccess-mediabrix",
       "MediaBrix :Android_Rewards:onAdClosed & Rewarded"},
      {"achievement", "never", "rewardVideoFail", "rewardDeclined-mediabrix", "MediaBrix :Android_Rewards:onAdClosed & not rewarded"},
      // Closed before the SDK confirmed the reward.
      {"achievement", "afterClose", "rewardVideoFail", "rewardDeclined-mediabrix",
       "MediaBrix :Android_Rewards:onAdClosed & not rewarded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.reward);
    // Both zones get the same reward behaviour, so the video type alone decides which log lines
    // and names are expected.
    start("appID,app;mode,both", {{kRewards, {{"reward", c.reward}}}, {kRescue, {{"reward", c.reward}}}});
    play(c.type);
    // Exactly one notice per video: neither a second one at the close nor one for a late reward.
    EXPECT_EQ(notices, Lines{c.notice});
    EXPECT_TRUE(tracked(c.trackedName));
    EXPECT_EQ(logCount(c.line), 1);
    const char* zone = std::string(c.type) == "help" ? kRescue : kRewards;
    // One load from start() and one after the close.
    EXPECT_EQ(loadsOf(zone), 2) << "loaded again";
    EXPECT_TRUE(available(c.type)) << "ready again";
    EXPECT_TRUE(std::none_of(reward->asked.begin(), reward->asked.end(),
                             [](const std::string& a) { return a == "videoSuccess" || a == "videoFail"; }))
        << "the manager hears nothing";
  }
}

TEST_F(MediaBrixTest, AVideoThatIsNotReadyFailsAtOnce) {
  // The load needs 60 s and start() runs 500 ms, so the zone is still loading when it is asked
  // for.
  start("app-1", {{kRewards, {{"loadMs", 60000}}}});
  EXPECT_FALSE(available("achievement"));
  adapter->showRewardedVideo();
  EXPECT_EQ(logCount("MediaBrix :Android_Rewards:Is Not Ready"), 1);
  // No time has run since the request: the failure is told inside showRewardedVideo(), and the
  // SDK's show is not called.
  EXPECT_EQ(notices, Lines{"rewardVideoFail"});
  EXPECT_EQ(callsOf("mediabrix", "show").size(), 0u);
}

// The reward zone found unavailable at 0 s; the focus goes at 60 s and comes back at 90 s.
TEST_F(MediaBrixTest, TheRetryCountsOnlyWhileTheApplicationHasTheFocus) {
  // The fills are used up load by load: the first finds nothing, the second has an advert.
  start("app-1", {{kRewards, {{"fill", {"nofill", "fill"}}}}});
  EXPECT_EQ(logCount("MediaBrix :startingTimer"), 1);
  EXPECT_TRUE(tracked("Android_Rewards-Unavailable-mediabrix"));
  auto& app = rt::NativeApplication::nativeApplication();
  runMs(59500);
  app.setActive(false);
  EXPECT_EQ(logCount("MediaBrix :stoppingTimer"), 1);
  EXPECT_EQ(callsOf("mediabrix", "pause").size(), 1u);
  runMs(30000);
  app.setActive(true);
  EXPECT_EQ(logCount("MediaBrix :resumingTimer"), 1);
  EXPECT_EQ(callsOf("mediabrix", "resume").size(), 1u);
  // From 90 s to 209 s. The focus coming back starts a full wait of about 120 s, due near 210 s.
  // Had the 60 s from before the pause been kept, the retry would have come near 150 s and this
  // count would be 2.
  runMs(119000);
  EXPECT_EQ(loadsOf(kRewards), 1) << "at 209 s";
  runMs(2000);
  EXPECT_EQ(loadsOf(kRewards), 2) << "at 211 s";
  EXPECT_EQ(logCount("MediaBrix :Timer complete.  Checking for video availability"), 1);
  EXPECT_TRUE(tracked("mediaBrixRecheckFromTimer"));
  // Time for the second load to end, after which the zone is available.
  runMs(1000);
  EXPECT_TRUE(available("achievement"));
}

TEST_F(MediaBrixTest, AnUnavailableRescueZoneIsNeverAskedAgain) {
  start("appID,app;mode,rescue", {{kRescue, {{"fill", "nofill"}}}});
  EXPECT_EQ(logCount("MediaBrix :Android_Rescue:onAdUnavailable"), 1);
  EXPECT_TRUE(tracked("Android_Rescue-Unavailable-mediabrix"));
  EXPECT_EQ(logCount("MediaBrix :startingTimer"), 0);
  // Five minutes, more than twice the retry time of the reward zone, and still just the first
  // load.
  runMs(300000);
  EXPECT_EQ(loads(), Lines{kRescue});
}

TEST_F(MediaBrixTest, FocusBackWhileTheRewardZoneIsNotReadyStartsTheRetry) {
  // The load does not end within this test. The zone is therefore neither ready nor reported
  // unavailable, and no timer starts by itself.
  start("app-1", {{kRewards, {{"loadMs", 1e9}}}});
  EXPECT_EQ(logCount("MediaBrix :startingTimer"), 0);
  auto& app = rt::NativeApplication::nativeApplication();
  app.setActive(false);
  EXPECT_EQ(logCount("MediaBrix :stoppingTimer"), 0) << "no timer ran";
  app.setActive(true);
  // The timer starts when the focus returns, so it is still running after 119 s and done after 121
  // s.
  runMs(119000);
  EXPECT_EQ(logCount("MediaBrix :Timer complete.  Checking for video availability"), 0);
  runMs(2000);
  EXPECT_EQ(logCount("MediaBrix :Timer complete.  Checking for video availability"), 1);
  EXPECT_EQ(loadsOf(kRewards), 2);
}

TEST_F(MediaBrixTest, ARetryFindingTheZoneReadyLoadsNothing) {
  start("app-1");
  // A video takes the focus while it plays; the zone is not ready yet when it comes back.
  play("achievement");
  EXPECT_EQ(logCount("MediaBrix :resumingTimer"), 1);
  // The wait began when the video gave the focus back. By its end the load after the video has
  // long finished, so the check finds the zone ready and asks for nothing.
  runMs(121000);
  EXPECT_EQ(logCount("MediaBrix :video is already ready."), 1);
  EXPECT_EQ(loadsOf(kRewards), 2) << "the first and the one after the video";
  auto& app = rt::NativeApplication::nativeApplication();
  app.setActive(false);
  app.setActive(true);
  // Still 1 from the video: with the zone ready, losing and regaining the focus starts no new
  // wait.
  EXPECT_EQ(logCount("MediaBrix :resumingTimer"), 1) << "ready: no timer";
}

TEST_F(MediaBrixTest, EveryLineButTheFirstCarriesThePrefix) {
  start("appID,app;mode,both");
  play("help");
  // The adapter's own lines; those of the tracking manager go into the same log and are left out.
  Lines own;
  for (const auto& line : log)
    if (!line.starts_with("TrackingManager")) own.push_back(line);
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.front(), "Creating MediaBrix Ad Manager.");
  for (std::size_t i = 1; i < own.size(); ++i) EXPECT_TRUE(own[i].starts_with("MediaBrix :")) << own[i];
  EXPECT_EQ(logCount("MediaBrix :Prepaing to initialize:"), 1);
  EXPECT_EQ(logCount("MediaBrix :MediaBrix:: Android_Rescue:Showing"), 1);
}

TEST_F(MediaBrixTest, WithoutItsExtensionTheAdapterIsNeverRegistered) {
  // start() is not used here because it expects the factory to succeed.
  device({{"mediabrix", {{"present", false}}}});
  useSettings(setting("mbr", "app"));
  EXPECT_THROW(ad::MediaBrixAd(), std::exception);
  EXPECT_TRUE(reward->asked.empty());
}

}  // namespace
}  // namespace morvane::test
