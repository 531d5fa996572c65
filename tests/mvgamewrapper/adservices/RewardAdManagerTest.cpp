// The rewarded-video manager over scripted adapters, with the packaged overlays (or copies in
// the storage folder) on a stage of its own.
#include "mvgamewrapper/adservices/RewardAdManager.h"

#include <deque>
#include <fstream>

#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "rt/app/Harness.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/module/ClassRegistry.h"
#include "rt/text/TextField.h"

namespace morvane::test {
namespace {

namespace ad = advertising;
using Notices = std::vector<std::string>;
using Role = ad::RewardOverlays::Role;

// An adapter whose availability answers come from a list (the last repeating) and whose video
// does what `onShow` says.
class ScriptedAdapter : public ad::AdNetworkBase {
 public:
  // The answers list must hold at least one entry, because the availability call reads its front
  // without a check. The asked list is kept by reference and has to outlive the adapter.
  ScriptedAdapter(std::string name, std::deque<bool> answers, std::vector<std::string>& asked, bool ownScreen = false)
      : answers_(std::move(answers)), asked_(asked), ownScreen_(ownScreen) {
    networkName = std::move(name);
    supportsRewardedVideo = true;
  }
  // Adapters in a test write to one shared list, so the order between them can be compared as well
  // as the calls. With {true, false} the first call says yes and later calls say no; the last
  // answer stays in the queue, so it never runs empty.
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&, const std::string&) override {
    asked_.push_back("ask " + networkName);
    bool answer = answers_.front();
    if (answers_.size() > 1) answers_.pop_front();
    return answer;
  }
  // Without onShow the call is only recorded and no outcome follows. The tests then play the
  // network's part themselves by calling videoSuccess or videoFail on the manager.
  void showRewardedVideo() override {
    asked_.push_back("show " + networkName);
    if (onShow) onShow();
  }
  bool includesRewardUI() override { return ownScreen_; }
  void pause() override { asked_.push_back("pause " + networkName); }
  void resume() override { asked_.push_back("resume " + networkName); }
  std::function<void()> onShow;

 private:
  std::deque<bool> answers_;
  std::vector<std::string>& asked_;
  bool ownScreen_;
};

// The GPU framework's current root, whose touch switch the manager turns.
class FrameworkRoot : public rt::Object {
 public:
  rt::Value getProperty(const std::string& name) const override {
    return name == "touchable" ? rt::Value(touchable) : rt::Object::getProperty(name);
  }
  // A write to a name other than touchable is dropped without an error, while a read of such a
  // name falls back to the base object.
  void setProperty(const std::string& name, const rt::Value& value) override {
    if (name == "touchable") touchable = value.truthy();
  }
  bool touchable = true;
};

// The middle link of the chain by which the touch switch is reached: the class's static current
// gives this object, its root property gives the FrameworkRoot, and that one holds touchable.
class Framework : public rt::Object {
 public:
  rt::Value getProperty(const std::string& name) const override {
    return name == "root" ? rt::Value(root) : rt::Object::getProperty(name);
  }
  std::shared_ptr<FrameworkRoot> root = std::make_shared<FrameworkRoot>();
};

// Builds a fresh manager on a real stage for each case and looks at it from three sides: the
// notices sent to the game, the calls the adapters recorded, and what the stage shows. A test
// calls make() first, then add(), since adapters are registered with the manager of the moment.
class RewardAdManagerTest : public AdServicesFixture {
 protected:
  void SetUp() override {
    AdServicesFixture::SetUp();
    makeStage(1024, 600);
  }
  void TearDown() override {
    // The manager was given a pointer to the harness's stage, so it has to go before the harness
    // does.
    manager.reset();
    harness.reset();
    AdServicesFixture::TearDown();
  }
  // Replaces the stage and leaves no manager behind, because the old one pointed at the old stage.
  // A call to make() must follow before the manager is used again.
  void makeStage(int width, int height) {
    manager.reset();
    harness = std::make_unique<rt::Harness>(rt::HarnessOptions{.width = width, .height = height});
  }
  // The manager, its overlays loaded, with the server's order when one is given.
  ad::RewardAdManager& make(std::optional<std::string> order = std::nullopt, bool landscape = true) {
    // Leaves only this manager's requests in the list, so a test that makes several managers can
    // still expect exactly one order request after each.
    requests.clear();
    ad::RewardHost host;
    host.stage = &harness->stage();
    host.landscape = landscape;
    host.notifyGame = [this](const std::string& notice) { notices.push_back(notice); };
    // The member is read when the manager asks, not when the host is filled in. It is null unless
    // useFramework() ran, which stands for a game without the GPU framework.
    host.gpuFramework = [this] { return framework; };
    manager = std::make_unique<ad::RewardAdManager>(host);
    // The reply is delivered before the frames run. With no order given, the request stays
    // unanswered and the test can reply later by itself.
    if (order) reply("/api/getRewardedAdOrder", *order);
    harness->step(3);
    return *manager;
  }
  // The adapter is handed back so that a test can set onShow on it. Adding the same name twice
  // gives the manager two separate adapters.
  std::shared_ptr<ScriptedAdapter> add(const std::string& name, std::deque<bool> answers = {true}, bool ownScreen = false) {
    auto adapter = std::make_shared<ScriptedAdapter>(name, std::move(answers), asked, ownScreen);
    manager->includeAdProvider(adapter);
    return adapter;
  }
  // A GPU framework class whose static `current` is `current`.
  void useFramework() {
    framework = std::make_shared<rt::ClassDef>("com.example.gpu.Framework");
    // The static field is a function that is run on each read, so it gives the object that the
    // fixture holds at that time.
    framework->staticField("current", [this] { return rt::Value(current); });
  }
  // The text "replace" asks for the default wording in all three places. Besides answering, the
  // question leaves the chosen provider behind, which a later request needs.
  bool ask() { return manager->isRewardedVideoAvailable("coins", "replace", "replace", "replace"); }
  // Must run before make(), since the overlays are loaded there and a copy written afterwards
  // would come too late.
  void storeOverlay(const std::string& name, const std::string& scene) {
    std::ofstream(dir_.path() / name) << scene;
  }
  // Finds an object only if the player could see it: the object and all its parents must be
  // visible and it must be attached to the stage. A button that belongs to another frame of the
  // opt-in therefore gives null.
  std::shared_ptr<rt::DisplayObject> shown(const std::string& name) const {
    auto found = harness->findByName(name);
    for (auto* o = found.get(); o; o = o->parent())
      if (!o->visible()) return nullptr;
    return found && found->stage() ? found : nullptr;
  }
  // Unlike shown(), this ignores visibility, so it can read rewardText while the opt-in is still
  // on frame 1, where that field is hidden. "(none)" means that no text field of that name was
  // found.
  std::string fieldText(const std::string& name) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(harness->findByName(name));
    return field ? field->text() : "(none)";
  }
  bool optInUp() const { return manager->overlays().onStage(Role::OptIn); }
  bool successUp() const { return manager->overlays().onStage(Role::Success); }
  bool failureUp() const { return manager->overlays().onStage(Role::Failure); }
  // The assertion leaves only this helper when the button is missing. The calling test is marked
  // as failed but carries on with its next line.
  void press(const std::string& name) {
    auto button = shown(name);
    ASSERT_NE(button, nullptr) << name << " is not shown";
    harness->press(*button);
  }
  // Turns time into frames, rounds down and adds one, so the wait is never shorter than asked. At
  // 60 frames a second, 200 ms would give 12 + 1 = 13 steps.
  void waitMs(double ms) { harness->step(int(ms * harness->stage().frameRate() / 1000) + 1); }

  // Declared before the manager so that, if members are destroyed without TearDown, the manager
  // still goes first.
  std::unique_ptr<rt::Harness> harness;
  std::unique_ptr<ad::RewardAdManager> manager;
  Notices notices;
  std::shared_ptr<rt::ClassDef> framework;
  std::shared_ptr<Framework> current = std::make_shared<Framework>();
};

// Three results are told apart. A JSON array replaces the list, even when it is empty; a reply
// that is no array leaves the five built-in names without testRewardVideoAd; a failed request
// leaves all six.
TEST_F(RewardAdManagerTest, TheOrderReplyReplacesThePriorityList) {
  const std::vector<std::string> five = {"mediabrix", "hyprmx", "supersonic", "inmobi", "adcolony"};
  auto six = five;
  six.push_back("testRewardVideoAd");
  struct Case {
    const char* what;
    std::optional<std::string> reply;  // none: the request fails
    std::vector<std::string> list;
  };
  const Case cases[] = {
      {"a list", R"(["applovin", "supersonic"])", {"applovin", "supersonic"}},
      {"an empty list", "[]", {}},
      {"not JSON", "<html>busy</html>", five},
      {"an error object", R"({"error": "no such game"})", five},
      {"a failed request", std::nullopt, six},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    make();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url.substr(requests[0].url.find("/api/")), "/api/getRewardedAdOrder");
    EXPECT_TRUE(loggedStart("Rewarded Ad flow request:"));
    EXPECT_EQ(manager->rewardedAdPriorityList(), six) << "the built-in list rules until the reply";
    if (c.reply) reply("/api/getRewardedAdOrder", *c.reply);
    else reply("/api/getRewardedAdOrder", "", false);
    EXPECT_EQ(manager->rewardedAdPriorityList(), c.list);
    // Only the failed request writes this line. A reply that arrives but cannot be used as a list
    // changes the priorities without logging it.
    EXPECT_EQ(logCount("RewardAdManager: error receiving json data"), c.reply ? 0 : 1);
  }
}

// The question goes down the priority list until an adapter says yes, then asks that one again and
// returns the second answer. In the first case applovin is not in the built-in list, supersonic
// says no, adcolony says yes and is asked once more, which makes three calls. Registration order
// matters only between adapters of one name.
TEST_F(RewardAdManagerTest, TheChoiceFollowsTheOrderAndAsksTheChosenAdapterTwice) {
  struct Case {
    const char* what;
    std::optional<std::string> order;
    std::vector<std::pair<std::string, std::deque<bool>>> adapters;
    bool answer;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"the built-in order passes applovin by", std::nullopt,
       {{"applovin", {true}}, {"adcolony", {true}}, {"supersonic", {false}}},
       true, {"ask supersonic", "ask adcolony", "ask adcolony"}},
      {"a server order that names applovin", R"(["applovin", "adcolony"])",
       {{"adcolony", {true}}, {"applovin", {true}}},
       true, {"ask applovin", "ask applovin"}},
      {"two of one name: the first with a video wins", R"(["vungle"])",
       {{"vungle", {false}}, {"vungle", {true}}},
       true, {"ask vungle", "ask vungle", "ask vungle"}},
      {"a second answer of no", std::nullopt, {{"adcolony", {true, false}}}, false, {"ask adcolony", "ask adcolony"}},
      {"none with a video", std::nullopt, {{"adcolony", {false}}, {"supersonic", {false}}}, false,
       {"ask supersonic", "ask adcolony"}},
      {"an empty order", "[]", {{"adcolony", {true}}}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    asked.clear();
    // A new manager for each case also drops the adapters of the case before, so they cannot
    // answer here.
    make(c.order);
    for (const auto& [name, answers] : c.adapters) add(name, answers);
    EXPECT_EQ(ask(), c.answer);
    EXPECT_EQ(asked, c.asked);
  }
  // With no adapter answering yes, the question is tracked as failed for its video type.
  EXPECT_EQ(logCount("TrackingManager: isRewardedVideoAvailable-fail-coins"), 2);
}

// A registered adapter is not enough for a request. The provider must have been chosen by an
// availability question first, and starting the video uses that choice up.
TEST_F(RewardAdManagerTest, ARequestWithoutAChosenProviderFailsAtOnce) {
  make();
  auto adapter = add("adcolony");
  manager->requestRewardedVideo();
  EXPECT_EQ(notices, Notices{"rewardVideoFail"});
  EXPECT_EQ(logCount("No rewarded video providers found"), 1);
  EXPECT_EQ(logCount("TrackingManager: requestRewardedVideo-noproviders"), 1);
  // A second request after the video was started needs a new question.
  adapter->onShow = [] {};
  // With a function of the game's own as reward UI, the request puts up no host overlay and waits
  // for customOptIn, so the video can be started here without pressing buttons.
  manager->supplyRewardUI(rt::Fn([](const rt::Args&) { return rt::Value(); }));
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  manager->customOptIn(true);
  // The adapter would still say yes, but nobody asked it again, so this request fails and the log
  // keeps a single show.
  manager->requestRewardedVideo();
  EXPECT_EQ(notices, (Notices{"rewardVideoFail", "rewardVideoFail"}));
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "show adcolony"), 1);
}

// An mbr override replaces both "replace" and the default wording itself: "Good job!" becomes
// "Ace!" in the third case. Any other text from the game wins, as "Ten coins" does over "Double
// ammo". In these cases the final text has no override and goes from "replace" to its default.
TEST_F(RewardAdManagerTest, TextsTakeTheirDefaultsAndTheMbrOverrides) {
  struct Case {
    std::string settings;
    std::array<const char*, 3> given;
    std::array<const char*, 3> shown;
  };
  const Case cases[] = {
      {"", {"replace", "replace", "replace"}, {"Good job!", "Get a bonus!", "Bonus Awarded!"}},
      {setting("mbr", "achievementText,Ace!;rewardText,Double ammo"), {"replace", "replace", "replace"},
       {"Ace!", "Double ammo", "Bonus Awarded!"}},
      {setting("mbr", "achievementText,Ace!;rewardText,Double ammo"), {"Good job!", "Ten coins", "Coins!"},
       {"Ace!", "Ten coins", "Coins!"}},
      {"", {"Mission won", "Get a bonus!", "replace"}, {"Mission won", "Get a bonus!", "Bonus Awarded!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings + c.given[0]);
    useSettings(c.settings);
    make();
    add("adcolony");
    ASSERT_TRUE(manager->isRewardedVideoAvailable("coins", c.given[0], c.given[1], c.given[2]));
    EXPECT_TRUE(loggedStart(std::string("Updating Text.  Video Title:") + c.shown[0]));
    EXPECT_EQ(fieldText("rewardText"), "(none)") << "nothing is on the stage before a request";
    manager->requestRewardedVideo();
    EXPECT_EQ(fieldText("achievementText"), c.shown[0]);
    EXPECT_EQ(fieldText("rewardText"), c.shown[1]);
    // The claim button was not pressed. An open request is enough for an outcome to be accepted,
    // whether or not the video was started.
    manager->videoSuccess();
    EXPECT_EQ(fieldText("finalRewardText"), c.shown[2]);
  }
}

// The player's way through the opt-in: frame 1 offers, "Sure!" claims on frame 2, "No thanks"
// and "Wait, I want it!" move between frames 2 and 3, the claim button starts the video.
TEST_F(RewardAdManagerTest, TheOptInLeadsThePlayerToTheVideoAndTheSuccessOverlayClosesAfterTenSeconds) {
  useFramework();
  make();
  auto adapter = add("adcolony");
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  ASSERT_TRUE(optInUp());
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(manager->overlays().overlay(Role::OptIn));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->currentFrame(), 1);
  // Touch input to the game is off from the moment the offer is up and comes back only when the
  // overlays are gone, which the checks below follow through the whole flow.
  EXPECT_FALSE(current->root->touchable);
  for (const char* hidden : {"rewardText", "btn_cancel", "btn_claimReward"}) EXPECT_EQ(shown(hidden), nullptr) << hidden;
  struct Step {
    const char* press;
    int frame;
  };
  // The order of the steps matters, because press() needs a visible button: waitButton can only be
  // pressed after noThanksButton2 has led to frame 3.
  for (const auto& s : {Step{"sureButton", 2}, Step{"noThanksButton2", 3}, Step{"waitButton", 2}}) {
    press(s.press);
    EXPECT_EQ(clip->currentFrame(), s.frame) << s.press;
  }
  EXPECT_NE(shown("rewardText"), nullptr);
  // A second request while the offer is up changes nothing on the screen.
  manager->requestRewardedVideo();
  EXPECT_EQ(clip->currentFrame(), 2);
  press("btn_claimReward");
  EXPECT_EQ(asked.back(), "show adcolony");
  EXPECT_TRUE(optInUp()) << "the offer stays until the outcome";
  EXPECT_FALSE(current->root->touchable);
  // The adapter only recorded the show, so the test reports the outcome in its place.
  manager->videoSuccess();
  EXPECT_FALSE(optInUp());
  EXPECT_TRUE(successUp());
  EXPECT_NE(harness->findByText("Bonus Awarded!"), nullptr);
  EXPECT_EQ(notices, Notices{"rewardVideoComplete"});
  // The two waits lie on either side of the ten-second timer that started with the success: the
  // overlay is still up after 9.9 seconds and gone after 10.1.
  waitMs(9900);
  EXPECT_TRUE(successUp());
  waitMs(200);
  EXPECT_FALSE(successUp());
  EXPECT_TRUE(current->root->touchable);
  // Closing the overlay from the timer sends the game nothing further.
  EXPECT_EQ(notices, Notices{"rewardVideoComplete"});
}

// The first result closes the request, and what an adapter reports later is dropped. A videoFail
// followed by a videoSuccess thus gives one rewardVideoFail and no success overlay. A cancel tells
// the game but shows no failure overlay, and a decline on the game's own screen sends no notice,
// since the game already knows.
TEST_F(RewardAdManagerTest, EachWayOfDecliningOrFailingEndsTheRequestOnce) {
  struct Case {
    const char* what;
    // True hands the manager a function as its reward UI; false hands it an empty value, which
    // brings the host's own opt-in back.
    bool gameOptIn;
    std::function<void()> act;
    Notices notices;
    bool failureShown;
  };
  const Case cases[] = {
      {"the cancel button", false, [this] {
         press("noThanksButton");
         press("btn_cancel");
       }, {"rewardVideoFail"}, false},
      {"the game declines on its own screen", true, [this] { manager->customOptIn(false); }, {}, false},
      {"the video fails", false, [this] {
         press("sureButton");
         press("btn_claimReward");
         manager->videoFail();
       }, {"rewardVideoFail"}, true},
      {"a close without credit, then a late credit", false, [this] {
         press("sureButton");
         press("btn_claimReward");
         manager->videoFail();
         manager->videoSuccess();
       }, {"rewardVideoFail"}, true},
      {"two credits", true, [this] {
         manager->customOptIn(true);
         manager->videoSuccess();
         manager->videoSuccess();
       }, {"rewardVideoComplete"}, false},
      {"cancelled, then the adapter reports", false, [this] {
         press("noThanksButton");
         press("btn_cancel");
         manager->videoFail();
       }, {"rewardVideoFail"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    make();
    add("adcolony");
    std::vector<rt::Args> offered;
    manager->supplyRewardUI(c.gameOptIn ? rt::Value(rt::Fn([&](const rt::Args& a) {
      offered.push_back(a);
      return rt::Value();
    })) : rt::Value());
    ASSERT_TRUE(ask());
    manager->requestRewardedVideo();
    EXPECT_EQ(optInUp(), !c.gameOptIn);
    if (c.gameOptIn) {
      // The game's function is called once per request, with the video type first and the
      // achievement text second, after the defaults were filled in.
      ASSERT_EQ(offered.size(), 1u);
      EXPECT_EQ(offered[0][0].toString(), "coins");
      EXPECT_EQ(offered[0][1].toString(), "Good job!");
    }
    c.act();
    EXPECT_EQ(notices, c.notices);
    EXPECT_FALSE(optInUp());
    EXPECT_EQ(failureUp(), c.failureShown);
    EXPECT_FALSE(successUp()) << "the game's own screen gets no host overlay";
  }
  // An outcome with no request at all is dropped too.
  notices.clear();
  log.clear();
  make();
  manager->videoSuccess();
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(logCount("RewardAdManager: rewardVideoComplete dropped: no open request"), 1);
}

// An adapter that brings its own reward screen takes precedence over both the host's offer and the
// game's function. The function throws to make sure that a call to it would stand out.
TEST_F(RewardAdManagerTest, AnAdapterWithItsOwnScreenStartsAtOnceEvenBesideTheGamesOptIn) {
  make();
  add("mediabrix", {true}, true);
  manager->supplyRewardUI(rt::Fn([](const rt::Args&) -> rt::Value { throw std::logic_error("not to be called"); }));
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  EXPECT_EQ(asked.back(), "show mediabrix");
  EXPECT_FALSE(optInUp());
}

// Each answer is still tracked, with "none" where no provider was chosen, but no adapter is called
// and the game hears nothing.
TEST_F(RewardAdManagerTest, AnswersWithoutAChosenProviderStartNothing) {
  make();
  for (auto answer : {&ad::RewardAdManager::userOptIn, &ad::RewardAdManager::userCancel}) (manager.get()->*answer)();
  manager->customOptIn(true);
  manager->customOptIn(false);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(notices.empty());
  for (const char* line : {"rewardStats-userOptIn-none", "rewardStats-userCancel-none", "rewardStats-customOptIn-none",
                           "rewardStats-customOptOut-none"})
    EXPECT_EQ(logCount(std::string("TrackingManager: ") + line), 1) << line;
}

TEST_F(RewardAdManagerTest, OverlaysThatDoNotLoadStillAnswerEveryRequest) {
  // The two copies fail in different ways: this one is valid JSON with a node type that the loader
  // does not know, the next is not JSON at all. The failure overlay has no copy and loads from the
  // package.
  storeOverlay("brandOptIn-l.dat", "{\"scene\": 1, \"root\": {\"type\": \"hologram\"}}");
  storeOverlay("rewardSuccess-l.dat", "not a scene");
  useFramework();
  make();
  EXPECT_EQ(logCount("Error loading overlay"), 2);
  EXPECT_EQ(logCount("reward failure Overlay load complete"), 1);
  add("adcolony");
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  EXPECT_EQ(notices, Notices{"rewardVideoFail"}) << "an offer that cannot be shown fails";
  // A failed offer must not leave the touch lock on, because there would be no overlay whose
  // closing could release it.
  EXPECT_TRUE(current->root->touchable);
  // With the game's own offer, a success without its overlay leaves input as it was.
  manager->supplyRewardUI(rt::Fn([](const rt::Args&) { return rt::Value(); }));
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  manager->customOptIn(true);
  // Whether a result overlay is wanted is decided when the outcome arrives. Taking the game's
  // function away now makes the manager look for its own success overlay, which did not load.
  manager->supplyRewardUI(rt::Value());
  manager->videoSuccess();
  EXPECT_EQ(notices, (Notices{"rewardVideoFail", "rewardVideoComplete"}));
  EXPECT_TRUE(current->root->touchable);
}

// The first timer closes both result overlays; a timer is never stopped, and its last unlock
// leaves input locked while an offer is up.
TEST_F(RewardAdManagerTest, CloseTimersRunOutAndKeepAnOfferLocked) {
  useFramework();
  make();
  add("adcolony");
  // Goes through question, offer and claim before reporting, so each call starts one more closing
  // timer.
  auto outcome = [&](void (ad::RewardAdManager::*report)()) {
    ASSERT_TRUE(ask());
    manager->requestRewardedVideo();
    press("sureButton");
    press("btn_claimReward");
    (manager.get()->*report)();
  };
  outcome(&ad::RewardAdManager::videoSuccess);
  waitMs(4000);
  outcome(&ad::RewardAdManager::videoFail);
  EXPECT_TRUE(successUp());
  EXPECT_TRUE(failureUp());
  // The success came at 0 and the failure at 4 seconds. This wait ends at 10.1 seconds, after the
  // first timer but before the second, which is due at 14.
  waitMs(6100);
  EXPECT_FALSE(successUp());
  EXPECT_FALSE(failureUp()) << "the first timer closes both";
  EXPECT_TRUE(current->root->touchable);
  // Closed by its button, the overlay's timer still runs; an offer put up meanwhile stays locked.
  waitMs(4000);
  // The second timer has run out by now, so only the timer started here can fire during the last
  // wait.
  outcome(&ad::RewardAdManager::videoSuccess);
  press("btn_closeConfirmation");
  EXPECT_FALSE(successUp());
  EXPECT_TRUE(current->root->touchable);
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  EXPECT_FALSE(current->root->touchable);
  waitMs(10100);
  // One line for each of the three outcomes, which shows that pressing the close button did not
  // stop the third timer.
  EXPECT_EQ(logCount("RewardAdManager: Closing Overlays from Timer"), 3);
  EXPECT_TRUE(optInUp());
  EXPECT_FALSE(current->root->touchable);
}

// The overlays are laid out for 1024 by 600, or 600 by 1024 in portrait, and each axis is scaled
// by itself. A stage of 800 by 480 gives 0.78125 and 0.8, and the portrait case gives the same two
// factors swapped.
TEST_F(RewardAdManagerTest, OverlaysAreScaledToTheStageOnlyWhenTheSettingsAskForIt) {
  struct Case {
    std::string settings;
    int width, height;
    bool landscape;
    double scaleX, scaleY;
  };
  const Case cases[] = {
      {setting("stg", "noScaleForced"), 800, 480, true, 800.0 / 1024, 480.0 / 600},
      {setting("stg", "noScaleForced"), 480, 800, false, 480.0 / 600, 800.0 / 1024},
      {"", 800, 480, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    useSettings(c.settings);
    // This also drops the manager, so make() has to come after it.
    makeStage(c.width, c.height);
    log.clear();
    make(std::nullopt, c.landscape);
    EXPECT_EQ(loggedStart("Loading:"), !c.landscape) << "the portrait failure module's path";
    add("adcolony");
    ASSERT_TRUE(ask());
    manager->requestRewardedVideo();
    const auto& optIn = manager->overlays().overlay(Role::OptIn);
    ASSERT_NE(optIn, nullptr);
    EXPECT_DOUBLE_EQ(optIn->scaleX(), c.scaleX);
    EXPECT_DOUBLE_EQ(optIn->scaleY(), c.scaleY);
    EXPECT_EQ(harness->stage().stageWidth(), c.width);
  }
}

// A downloaded copy wins over the packaged module; its buttons are found directly on the
// document and down its chain of first children, and a button with a click of its own is
// left alone.
TEST_F(RewardAdManagerTest, TheSearchWiresButtonsDownTheFirstChildren) {
  // The close button is reached through outer and inner, each the first child of its parent. The
  // text field sits under the root's second child, where the search does not go.
  storeOverlay("rewardFailure-l.dat", R"({"scene": 1, "root": {"name": "failure", "children": [
      {"name": "outer", "children": [
        {"name": "inner", "children": [{"name": "btn_closeFailure", "button": true,
                                        "graphics": [["fill", "#ff0000"], ["rect", 0, 0, 200, 100], ["end"]]}]}]},
      {"name": "second", "children": [{"type": "text", "name": "finalRewardText"}]}]}})");
  // Here the button is the root's second child and is still found, because names directly on the
  // document are looked up first. Its "goto" is the click of its own that keeps the manager from
  // adding a close.
  storeOverlay("rewardSuccess-l.dat", R"({"scene": 1, "root": {"name": "success", "children": [
      {"type": "clip", "name": "steps", "frames": [{}, {}]},
      {"name": "btn_closeConfirmation", "button": true, "goto": 2,
       "graphics": [["fill", "#00ff00"], ["rect", 300, 0, 200, 100], ["end"]]}]}})");
  make();
  EXPECT_EQ(logCount("child name: btn_closeFailure"), 1);
  EXPECT_EQ(logCount("child name: finalRewardText"), 0) << "the second child is not searched";
  add("adcolony");
  manager->supplyRewardUI(rt::Fn([](const rt::Args&) { return rt::Value(); }));
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  manager->customOptIn(true);
  // With the game's function gone before the outcome, the host's failure overlay is shown although
  // the offer was the game's.
  manager->supplyRewardUI(rt::Value());
  manager->videoFail();
  ASSERT_TRUE(failureUp());
  press("btn_closeFailure");
  EXPECT_FALSE(failureUp());
  ASSERT_TRUE(ask());
  manager->requestRewardedVideo();
  // No copy of the opt-in was stored, so the packaged one with its usual buttons is used.
  press("sureButton");
  press("btn_claimReward");
  manager->videoSuccess();
  ASSERT_TRUE(successUp());
  press("btn_closeConfirmation");
  EXPECT_TRUE(successUp()) << "its own click stays its only one";
}

// The order is that of registration, not of priority: the built-in list has supersonic before
// adcolony, yet adcolony is reached first.
TEST_F(RewardAdManagerTest, PauseAndResumeReachEveryAdapterInOrder) {
  make();
  add("adcolony");
  add("supersonic");
  manager->pause();
  manager->resume();
  EXPECT_EQ(asked, (std::vector<std::string>{"pause adcolony", "pause supersonic", "resume adcolony", "resume supersonic"}));
  // The filtered question says no even though both adapters would answer yes.
  EXPECT_FALSE(manager->isRewardedVideoAvailableFiltered("coins", "f"));
}

}  // namespace
}  // namespace morvane::test
