/*
 * Checks how InterstitialAdManager chooses an adapter for an advert and what it does when that
 * adapter fails. Making a manager sends one request for network weights; a test either leaves it
 * open or passes a reply to readWeights(). A call to showAd() runs through the gates and then asks
 * an adapter, which may call showBackupAd() to hand the request on. The recording adapters write
 * entries such as "admob@loc" into the fixture's asked list, and these and the log lines are what
 * the tests compare. Settings have to be in place before the manager is made.
 */
#include "mvgamewrapper/adservices/InterstitialAdManager.h"

#include <set>

#include "mvgamewrapper/adservices/AdServicesFixture.h"

namespace morvane::test {
namespace {

using advertising::InterstitialAdManager;
using advertising::InterstitialGates;

// Gates that all pass; a test switches one at a time.
struct GateAnswers {
  // Left empty it stands for services that gave no answer, which lets adverts through just as the
  // other defaults do.
  std::optional<bool> disableAds;
  bool rateBox = false;
  int rateEventsUntilMet = 0;  // 0: never met
  int rateEvents = 0;
  bool emailSignUp = false;
  int emailAsked = 0;
  std::optional<std::string> dragon;

  // The functions hold a pointer to this object and read its fields when called. A change made
  // after the manager exists therefore takes effect at once, and the object must stay in place for
  // as long as the manager may ask.
  InterstitialGates gates() {
    InterstitialGates g;
    g.gameServicesDisableAds = [this] { return disableAds; };
    g.rateBox = [this] { return rateBox; };
    g.ratePromptSupported = [] { return true; };
    g.rateConditionsMet = [this] { return rateEventsUntilMet > 0 && rateEvents >= rateEventsUntilMet; };
    g.countRateEvent = [this] { ++rateEvents; };
    g.showEmailSignUp = [this] {
      ++emailAsked;
      return emailSignUp;
    };
    // Answers for a single key and returns nothing for others, so the manager has to ask with
    // exactly this name to see the switch.
    g.deviceStoreValue = [this](const std::string& key) -> std::optional<std::string> {
      return key == "air.com.morvane.skyrend_disableAds" ? dragon : std::nullopt;
    };
    return g;
  }
};

class InterstitialAdManagerTest : public AdServicesFixture {
 protected:
  // Registers the adapters in the given order and also appends them to the fixture's list, which
  // is not cleared here. A test that makes several managers has to clear the list or count from
  // its end.
  std::unique_ptr<InterstitialAdManager> make(const std::vector<std::string>& names = {}) {
    auto manager = std::make_unique<InterstitialAdManager>(answers.gates());
    for (const auto& name : names) {
      auto a = adapter(name);
      adapters.push_back(a);
      manager->includeAdProvider(a);
    }
    return manager;
  }
  // Gives the manager's own order, which differs from the order of registration because
  // registering shuffles the list.
  std::vector<std::string> order(const InterstitialAdManager& m) {
    std::vector<std::string> names;
    for (const auto& a : m.adProviders()) names.push_back(a->networkName);
    return names;
  }
  GateAnswers answers;
  std::vector<std::shared_ptr<RecordingAdapter>> adapters;
};

TEST_F(InterstitialAdManagerTest, AsksTheServerOnceForTheWeightsWithTheQueryInOrder) {
  auto manager = make();
  // Nothing but the construction has happened so far, so the request comes from the constructor.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].url.find("/api/network?c=googleplay&o=landscape&p=com.morvane.skyrend&d=unknown"),
            std::string::npos)
      << requests[0].url;
  EXPECT_TRUE(loggedStart("ad provider request:")) << "the address is logged";
  EXPECT_EQ(logCount("Intersitial Ad Manager Created"), 1);
  reply("/api/network", "", false);
  EXPECT_EQ(logCount("error receiving json data"), 1);
  EXPECT_EQ(requests.size(), 1u) << "never repeated";
}

TEST_F(InterstitialAdManagerTest, WeightListsCountWholeStepsForRegisteredNetworksAndDefault) {
  struct Case {
    std::string entries;
    std::vector<std::string> expected;
  };
  // A weight of 2.5 gives three entries, for the steps 0, 1 and 2 that lie below it. A network
  // that is not registered gives none, while "default" counts without being an adapter. Null,
  // missing, negative, zero and non-numeric weights give none, but the text "2" is read as the
  // number 2.
  const Case cases[] = {
      {R"([{"network":"heyzap","weight":2.5},{"network":"nosuch","weight":50},{"network":"default","weight":1}])",
       {"heyzap", "heyzap", "heyzap", "default"}},
      {R"([{"network":"heyzap","weight":null},{"network":"heyzap"},{"network":"heyzap","weight":-3},)"
       R"({"network":"heyzap","weight":"x"},{"network":"heyzap","weight":0}])",
       {}},
      {R"([{"network":"admob","weight":"2"}])", {"admob", "admob"}},
  };
  for (const auto& c : cases) {
    auto manager = make({"heyzap", "admob"});
    manager->readWeights(R"({"network":"admob","packageNetworkWeights":)" + c.entries + "}");
    EXPECT_EQ(manager->privateWeights(), c.expected) << c.entries;
    // Also holds for the case whose list came out empty: being ready means that the reply was
    // read, not that it held weights.
    EXPECT_TRUE(manager->weightsReady());
  }
  auto manager = make({"heyzap"});
  manager->readWeights(R"({"network":"all","defaultNetworkWeights":[{"network":"heyzap","weight":150}]})");
  EXPECT_EQ(manager->defaultWeights().size(), 100u) << "a weight above 100 counts as 100";
  EXPECT_EQ(logCount("Default Weights Count:100"), 1);
  EXPECT_EQ(logCount("Network mode is:all"), 1);
}

TEST_F(InterstitialAdManagerTest, AReplyThatFailsHalfWayKeepsWhatWasAppliedAndStaysNotReady) {
  auto manager = make({"heyzap"});
  // The list is a number here. The mode is applied before the lists are read, so it stays at
  // "heyzap", but the reading stops before the line that reports the mode and before the weights
  // are marked ready.
  manager->readWeights(R"({"network":"heyzap","packageNetworkWeights":7})");
  EXPECT_EQ(manager->networkMode(), "heyzap");
  EXPECT_FALSE(manager->weightsReady());
  EXPECT_FALSE(loggedStart("Network mode is:"));
  auto other = make({"heyzap"});
  other->readWeights("{not json");
  // Text that is not JSON changes nothing, so this is the mode a new manager starts with.
  EXPECT_EQ(other->networkMode(), "admob");
  EXPECT_FALSE(other->weightsReady());
}

TEST_F(InterstitialAdManagerTest, GatesStopRequestsInTheirOrder) {
  struct Case {
    std::string name;
    std::string settings;
    std::function<void(GateAnswers&)> arrange;
    int requests;
    bool forced;
    std::vector<std::string> expectedAsked;
    std::vector<std::string> expectedLines;
  };
  // In the first case request one is skipped at count 2, request two at count 1, and request three
  // is shown as number 1. "qui" acts as a count of 1 when "ask" is missing or 0, but not when
  // "ask" is there and is no number. A forced view gets past the vote of the game services only;
  // the skip count and the device switch still stop it. In the rate prompt case one request of
  // three is stopped.
  const Case cases[] = {
      {"ask 2 skips two, then counts from 1", setting("ask", "2"), nullptr, 3, false, {"admob@loc"},
       {"Skipping ad because of ad skip count:2", "Skipping ad because of ad skip count:1",
        "ShowAd Request. Ad Number:1"}},
      {"qui alone skips one", setting("qui", "true"), nullptr, 2, false, {"admob@loc"},
       {"Skipping ad because of ad skip count:1", "ShowAd Request. Ad Number:1"}},
      {"qui with ask 0 skips one", setting("ask", "0") + setting("qui", "true"), nullptr, 2, false, {"admob@loc"},
       {"Skipping ad because of ad skip count:1"}},
      {"ask that is no number never skips", setting("ask", "x") + setting("qui", "true"), nullptr, 2, false,
       {"admob@loc", "admob@loc"}, {"ShowAd Request. Ad Number:2"}},
      {"the services' vote", "", [](GateAnswers& g) { g.disableAds = true; }, 1, false, {},
       {"Skipping ad because of game service said so."}},
      {"a forced view passes the vote", "", [](GateAnswers& g) { g.disableAds = true; }, 1, true, {"admob@loc"},
       {"Except we don't, it was a forced view.  Showing anyways."}},
      {"a forced view does not pass the skip count", setting("ask", "1"), nullptr, 1, true, {}, {}},
      {"the dragon's switch", "", [](GateAnswers& g) { g.dragon = "true"; }, 1, true, {},
       {"Ads disabled by the power of the dragon!"}},
      {"the rate prompt stops the request that meets its conditions", "",
       [](GateAnswers& g) {
         g.rateBox = true;
         g.rateEventsUntilMet = 2;
       },
       3, false, {"admob@loc", "admob@loc"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    useSettings(c.settings);
    // Assigning resets the fields without moving the object, so the address held by the gate
    // functions stays good. It comes before arrange, which would otherwise be undone.
    answers = {};
    if (c.arrange) c.arrange(answers);
    asked.clear();
    log.clear();
    auto manager = make({"admob"});
    for (int i = 0; i < c.requests; ++i) manager->showAd("loc", c.forced);
    EXPECT_EQ(asked, c.expectedAsked);
    // Each line is expected exactly once over all the requests of the case, so a repeated skip or
    // a number used twice fails as well.
    for (const auto& line : c.expectedLines) EXPECT_EQ(logCount(line), 1) << line;
  }
}

TEST_F(InterstitialAdManagerTest, OnlyTheEighthCountedRequestIsOfferedToTheEmailSignUp) {
  useSettings(setting("ask", "1"));
  answers.emailSignUp = true;
  auto manager = make({"admob"});
  for (int i = 0; i < 10; ++i) manager->showAd("loc");
  EXPECT_EQ(answers.emailAsked, 1);
  // Of ten requests one is lost to the skip count and one to the sign-up, which leaves eight. The
  // gate would say yes again, but it is asked just once.
  EXPECT_EQ(asked.size(), 8u) << "skipped, 7 shown, sign-up, then 2 more";
  EXPECT_EQ(logCount("IntersitialAdManager: Skipping ad because we are showing email sign up."), 1);
}

TEST_F(InterstitialAdManagerTest, NoAdapterMeansNoAdvert) {
  auto manager = make();
  manager->showAd("loc");
  EXPECT_EQ(logCount("No Ad Providers Available"), 1);
}

TEST_F(InterstitialAdManagerTest, ADefaultDrawnFromThePackageListFallsToTheDefaultListOrTheDefaultProvider) {
  for (bool withDefaultList : {true, false}) {
    asked.clear();
    auto manager = make({"admob", "heyzap", "vungle"});
    // The fixture's list grows by three in each round, so the third from the end is the first
    // adapter registered in this round, admob.
    std::string first = adapters[adapters.size() - 3]->networkName;
    // "default" is the only entry in the package list, so the draw is certain. It leads on to the
    // default list and gives vungle, or with no such list to the first registered adapter.
    manager->readWeights(std::string(R"({"network":"admob","packageNetworkWeights":[{"network":"default","weight":1}])") +
                         (withDefaultList ? R"(,"defaultNetworkWeights":[{"network":"vungle","weight":1}]})" : "}"));
    manager->showAd("loc");
    EXPECT_EQ(asked, std::vector<std::string>{(withDefaultList ? "vungle" : first) + "@loc"}) << withDefaultList;
  }
}

TEST_F(InterstitialAdManagerTest, TheChainTakesFiveStepsAtMost) {
  auto manager = make({"admob", "heyzap"});
  manager->readWeights(R"({"network":"all"})");
  InterstitialAdManager* m = manager.get();
  // Each adapter fails while it is still being asked, so the whole chain runs inside the one
  // showAd() call. The function keeps a plain pointer and the fixture's adapters outlive the
  // manager, so they must not be asked once it is gone.
  for (auto& a : adapters) a->onShow = [m](RecordingAdapter& self) { m->showBackupAd(self); };
  manager->showAd("loc");
  EXPECT_EQ(asked.size(), 6u) << "the choice and five backups";
  EXPECT_EQ(logCount("Unable to show an ad"), 1);
  // Starts at 1 because the first choice may be either adapter; only the backups are fixed.
  for (std::size_t i = 1; i < asked.size(); ++i) EXPECT_EQ(asked[i], "admob@loc") << "backups go to the default";
}

TEST_F(InterstitialAdManagerTest, BeforeTheReplyAFailingAdmobFallsToListPositionOne) {
  std::set<std::string> seen;
  // Two adapters always trade places, so the registration order decides the list.
  for (const auto& registration : {std::vector<std::string>{"admob", "chartboost"}, {"chartboost", "admob"}}) {
    asked.clear();
    log.clear();
    // Leaves only this round's adapters, so that the loop below does not reach those of a manager
    // that is already gone.
    adapters.clear();
    auto manager = make(registration);
    InterstitialAdManager* m = manager.get();
    for (auto& a : adapters)
      if (a->networkName == "admob") a->onShow = [m](RecordingAdapter& self) { m->showBackupAd(self); };
    manager->showAd("loc");
    std::string atOne = manager->adProviders()[1]->networkName;
    seen.insert(atOne);
    // No weights have arrived, so the search for another network keeps coming back to admob. It
    // tries at least a hundred times before position one of the list is used instead.
    EXPECT_GE(logCount("Network:admob has already failed.  Trying for another."), 100);
    // Registering admob first puts it at position one after the swap, where it is the network that
    // has just failed, and the chain ends. Registering chartboost first leaves chartboost there,
    // and it gets the request.
    if (atOne == "chartboost") {
      EXPECT_EQ(asked, (std::vector<std::string>{"admob@loc", "chartboost@loc"}));
    } else {
      EXPECT_EQ(logCount("This the primary network.  Selecting another."), 1);
      EXPECT_EQ(logCount("no more backup ad providers."), 1);
      EXPECT_EQ(asked, std::vector<std::string>{"admob@loc"});
    }
  }
  EXPECT_EQ(seen.size(), 2u) << "both list orders came up";
}

TEST_F(InterstitialAdManagerTest, BackupCallsCountOnlyFromTheAwaitedAdapterOfAnOpenRequest) {
  useSettings(setting("ask", "1"));
  auto manager = make({"chartboost", "admob"});
  auto& admob = adapters[0]->networkName == "admob" ? *adapters[0] : *adapters[1];
  auto& chartboost = &admob == adapters[0].get() ? *adapters[1] : *adapters[0];
  manager->showBackupAd(chartboost);
  EXPECT_EQ(logCount("showBackupAd ignored: no pending request"), 1) << "no request yet";
  manager->showAd("loc");
  manager->showBackupAd(chartboost);
  // With "ask" at 1 the first showAd() is skipped, so there is still no open request for a backup
  // call to continue.
  EXPECT_TRUE(asked.empty()) << "a skipped request opens nothing";
  manager->showAd("loc");
  ASSERT_EQ(asked, std::vector<std::string>{"admob@loc"});
  manager->adPresented(admob);
  manager->showBackupAd(admob);
  EXPECT_EQ(asked.size(), 1u) << "the advert is up: a late failure is ignored";
  // The three are the call before any request, the one after the skipped request and the one after
  // the advert was presented.
  EXPECT_EQ(logCount("showBackupAd ignored: no pending request"), 3);
  manager->showAd("loc");
  manager->showBackupAd(chartboost);
  // The two entries are admob's from this request and the one before. The call from chartboost
  // added none and did not close the request, so admob's own call below still moves it on to
  // chartboost.
  EXPECT_EQ(asked.size(), 2u) << "only admob was asked";
  manager->showBackupAd(admob);
  EXPECT_EQ(asked.back(), "chartboost@loc");
}

TEST_F(InterstitialAdManagerTest, TheShuffleMovesEveryElement) {
  std::set<std::vector<std::string>> registered, shuffled;
  for (std::uint64_t seed = 1; seed < 40; ++seed) {
    // Fixed seeds make the run repeatable, and the 39 of them are enough to reach both possible
    // orders.
    rt::random().seed(seed);
    auto manager = make({"A", "B", "C"});
    registered.insert(order(*manager));
    std::vector<std::shared_ptr<advertising::AdNetworkBase>> list = {adapter("A"), adapter("B"), adapter("C")};
    advertising::shuffleKnuth(list);
    shuffled.insert({list[0]->networkName, list[1]->networkName, list[2]->networkName});
  }
  // Each registration shuffles the list again. A and B trade places to give B, A, then C is added
  // to make B, A, C, and moving every element of that leaves only A, C, B or C, B, A.
  EXPECT_EQ(registered, (std::set<std::vector<std::string>>{{"A", "C", "B"}, {"C", "B", "A"}}));
  // Starting from A, B, C, the only two orders in which no element keeps its place.
  EXPECT_EQ(shuffled, (std::set<std::vector<std::string>>{{"B", "C", "A"}, {"C", "A", "B"}}));
}

TEST_F(InterstitialAdManagerTest, GameStatesListedInGtaAskOneAdvertAndReachEveryAdapter) {
  struct Case {
    std::string gta;
    std::size_t adverts;
  };
  // A state named twice still asks for one advert. Names are compared with their spaces, so "
  // main_menu" after the comma does not match and no advert is asked for.
  for (const auto& c : {Case{"main_menu,main_menu", 1}, Case{"level, main_menu", 0}, Case{"x,main_menu", 1}}) {
    useSettings(setting("gta", c.gta));
    asked.clear();
    auto manager = make({"admob"});
    manager->receiveGameState("main_menu");
    auto adverts = std::count(asked.begin(), asked.end(), "admob@main_menu_autoAd");
    EXPECT_EQ(static_cast<std::size_t>(adverts), c.adverts) << c.gta;
    // The adapters hear of the state in all three cases, listed or not, and after the advert has
    // been asked for.
    EXPECT_EQ(asked.back(), "admob state main_menu");
  }
}

}  // namespace
}  // namespace morvane::test
