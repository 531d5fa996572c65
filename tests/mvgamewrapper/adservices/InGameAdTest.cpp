// The house-advert box on a stage of its own: the selector and the packaged list, the rotation,
// the statistics, the stage factors and picture scale, the shut-down and hidden boxes, and the
// links handed to the store context's handler.
#include "mvgamewrapper/adservices/InGameAd.h"

#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/adservices/AdServicesFixture.h"
#include "mvgamewrapper/urlHandlers/IURLHandler.h"
#include "rt/app/Harness.h"
#include "rt/display/Stage.h"

namespace morvane::test {
namespace {

namespace ad = advertising;
using mvgamewrapper::urlHandlers::SimpleURL;
using Lines = std::vector<std::string>;

// Keeps the two parts of a link apart with " | " and writes "(none)" for a missing protocol, so
// that an absent protocol can be told from an empty one.
class RecordingHandler : public mvgamewrapper::urlHandlers::IURLHandler {
 public:
  void handleURL(const SimpleURL& url) override { handled.push_back(url.protocol.value_or("(none)") + " | " + url.rest); }
  Lines handled;
};

std::string list(const Lines& ids) {
  std::string xml = "<adverts>";
  for (const auto& id : ids)
    xml += "<advert id=\"" + id + "\" imageUrl=\"ads/cloudhop-nook.png\" link=\"nookdetails://" + id + "\"/>";
  return xml + "</adverts>";
}

class InGameAdTest : public AdServicesFixture {
 protected:
  void SetUp() override {
    AdServicesFixture::SetUp();
    stageOf(1024, 600);
    apis::MVGameDataAPI::init("com.morvane.skyrend", "device-1", "nook", false);
  }
  // The box was given a plain pointer to the stage, so it has to be gone before the harness that
  // owns the stage.
  void TearDown() override {
    box.reset();
    harness.reset();
    AdServicesFixture::TearDown();
  }
  // Drops the box first because replacing the harness destroys the stage the box points to. The
  // two sprites take child positions 0 and 1, which lets a test see where between them the box is
  // inserted.
  void stageOf(int width, int height) {
    box.reset();
    harness = std::make_unique<rt::Harness>(rt::HarnessOptions{.width = width, .height = height});
    bottom = std::make_shared<rt::Sprite>();
    top = std::make_shared<rt::Sprite>();
    harness->stage().addChild(bottom);
    harness->stage().addChild(top);
  }
  // A box of the nook store placed at (x, y), its selector not yet answered.
  ad::InGameAd& place(int x = 700, int y = 300, const std::string& gameId = "picker", bool useMoreGames = true) {
    auto context = mvgamewrapper::AppContext::choose("nook").context;
    // The handler and the flag are set on the context before the box is made from it, so both are
    // in place when the box starts loading.
    context->urlHandler = handler;
    context->useMoreGames = useMoreGames;
    // The new box is built before the assignment destroys the old one, so in the loops both exist
    // on the same stage for a moment.
    box = std::make_unique<ad::InGameAd>(&harness->stage(), context, gameId);
    // Set before the loading starts, so that the first lines of the load are recorded too.
    box->log = [this](const std::string& text, int) { own.push_back(text); };
    box->loadAndShowAd(x, y);
    return *box;
  }
  // Delivers the selector's reply and then steps the harness, so that the list has been taken in
  // by the time the caller checks.
  void answer(const std::string& body, bool ok = true) {
    reply("/selector/ads/", body, ok);
    harness->step(3);
  }
  std::string currentId() const { return box->rotator() && box->rotator()->current() ? box->rotator()->current()->id : "(none)"; }
  // Looks at the parent, as the container can exist before it is on the stage: the scale test
  // reads its position before any list has come.
  bool onStage() const { return box->container() && box->container()->parent() == &harness->stage(); }
  long requestsWith(const std::string& part) const {
    return std::count_if(requests.begin(), requests.end(), [&](const Request& r) { return r.url.find(part) != std::string::npos; });
  }
  bool ownLogged(const std::string& line) const { return std::count(own.begin(), own.end(), line) > 0; }

  std::unique_ptr<rt::Harness> harness;
  std::shared_ptr<rt::Sprite> bottom, top;
  std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
  std::unique_ptr<ad::InGameAd> box;
  Lines own;
};

TEST_F(InGameAdTest, TheSelectorIsAskedWithTheEncodedGameIdAndItsListGoesJustAboveTheBottom) {
  place(700, 300, "picker & co");
  ASSERT_EQ(requests.size(), 1u);
  // The space becomes %20 and the ampersand %26. An ampersand left as it is would end the g value
  // and begin another parameter.
  EXPECT_NE(requests[0].url.find("/selector/ads/?d=nook&g=picker%20%26%20co"), std::string::npos) << requests[0].url;
  EXPECT_FALSE(onStage());
  answer(list({"4", "5"}));
  ASSERT_TRUE(onStage());
  // The bottom sprite stays at 0 and the top one moves up to 2.
  EXPECT_EQ(harness->stage().getChildIndex(box->container().get()), 1);
  EXPECT_EQ(box->container()->x(), 700);
  EXPECT_EQ(currentId(), "4");
  EXPECT_TRUE(ownLogged("Creating ad rotator.."));
}

TEST_F(InGameAdTest, RotationWrapsAndWaitsForTheList) {
  struct Case {
    Lines ids;
    int nexts;
    std::string shown;
  };
  // The moves start from the first advert, so four moves over three adverts go 2, 3, 1, 2.
  const std::vector<Case> cases = {{{"1"}, 1, "1"}, {{"1"}, 3, "1"}, {{"1", "2", "3"}, 2, "3"}, {{"1", "2", "3"}, 3, "1"},
                                   {{"1", "2", "3"}, 4, "2"}};
  for (const auto& c : cases) {
    place();
    box->showNextAd();  // before the list: nothing to move
    EXPECT_EQ(box->rotator(), nullptr);
    answer(list(c.ids));
    for (int i = 0; i < c.nexts; ++i) box->showNextAd();
    EXPECT_EQ(currentId(), c.shown) << c.ids.size() << " adverts, " << c.nexts << " moves";
    // A move replaces the picture shown; the adverts must not pile up in the rotator.
    EXPECT_EQ(box->rotator()->numChildren(), 1);
    // Clears this round's requests, so that the next reply is meant for the next box's selector
    // request alone.
    requests.clear();
  }
  // The last case ended on advert 2, so the first step back gives 1 and the second wraps round to
  // 3.
  box->rotator()->previousAdvert();
  box->rotator()->previousAdvert();
  EXPECT_EQ(currentId(), "3");
}

TEST_F(InGameAdTest, AViewIsCountedOncePerListAndAClickOncePerClickWithItsId) {
  place();
  answer(list({"4", "5"}));
  // Two moves go from 4 to 5 and back to 4, yet one stat=9 request is all that may be sent. The
  // third move below makes 5 the current advert, whose id both clicks must then carry.
  box->showNextAd();
  box->showNextAd();
  EXPECT_EQ(requestsWith("stat=9"), 1);
  box->showNextAd();
  harness->press(*box->rotator()->current());
  harness->press(*box->rotator()->current());
  EXPECT_EQ(requestsWith("stat=5"), 2);
  EXPECT_EQ(requestsWith("data=5"), 2);
  EXPECT_EQ(handler->handled, (Lines{"nookdetails | 5", "nookdetails | 5"}));
}

TEST_F(InGameAdTest, LinksReachTheHandlerWhole) {
  struct Case {
    std::string link;
    std::string handled;
  };
  // The protocol ends at the first "://", so a second one inside the query stays in the rest. A
  // link without one is passed on whole, with no protocol.
  const std::vector<Case> cases = {
      {"nookdetails://123", "nookdetails | 123"},
      {"https://a.example/go?to=https://b.example/y", "https | a.example/go?to=https://b.example/y"},
      {"games.example/page", "(none) | games.example/page"},
  };
  for (const auto& c : cases) {
    handler->handled.clear();
    place();
    // The picture address is empty and the click is called directly, so these cases need neither a
    // picture nor a pressable area.
    answer("<adverts><advert id=\"9\" imageUrl=\"\" link=\"" + c.link + "\"/></adverts>");
    box->rotator()->current()->click();
    EXPECT_EQ(handler->handled, Lines{c.handled});
    requests.clear();
  }
}

TEST_F(InGameAdTest, ASelectorThatFailsFallsBackToThePackagedListOnce) {
  for (const char* reason : {"Error #2032: Stream Error (connection refused)", "Error #2032: HTTP status 500",
                             "Error #2032: time-out"}) {
    SCOPED_TRACE(reason);
    own.clear();
    place();
    reply("/selector/ads/", "", false);
    harness->step(5);
    // Compares only the beginning of the line, since the cause of the failure may follow the
    // colon.
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const std::string& l) {
      return l.rfind("[ERROR] could not load ad from server. We will load local version.:", 0) == 0;
    }));
    EXPECT_TRUE(ownLogged("loading:ads/adverts-nook.xml"));
    // The packaged list begins with advert 1, while the lists sent by the other selector tests
    // begin with other ids or are checked by order, so this id marks the fallback.
    EXPECT_EQ(currentId(), "1");
    EXPECT_TRUE(onStage());
    requests.clear();
  }
}

// The two replies differ in kind. Well-formed XML without adverts leads to the packaged list and
// logs no error, while XML cut off in the middle leaves the box without a rotator and loads
// nothing in its place.
TEST_F(InGameAdTest, AnEmptyListFallsBackQuietlyAndABrokenOneStaysEmpty) {
  place();
  answer("<nothing><other/></nothing>");
  harness->step(5);
  EXPECT_EQ(currentId(), "1");
  EXPECT_FALSE(std::any_of(own.begin(), own.end(), [](const std::string& l) { return l.rfind("[ERROR]", 0) == 0; }));
  own.clear();
  place();
  answer("<adverts><advert id=");
  harness->step(5);
  EXPECT_EQ(box->rotator(), nullptr);
  EXPECT_FALSE(ownLogged("loading:ads/adverts-nook.xml"));
  EXPECT_FALSE(onStage());
}

TEST_F(InGameAdTest, OnlyDirectAdvertChildrenOfAnyRootCount) {
  place();
  // Adverts a and c count. The one inside the group is too deep and the banner has another element
  // name, and neither the root's name nor the missing picture and link matter.
  answer("<list><advert id=\"a\"/><group><advert id=\"deep\"/></group><banner id=\"b\"/><advert id=\"c\"/></list>");
  ASSERT_NE(box->rotator(), nullptr);
  EXPECT_EQ(box->rotator()->size(), 2u);
}

TEST_F(InGameAdTest, AStoreWithoutMoreGamesNeverAsksTheSelector) {
  place(700, 300, "picker", false);
  harness->step(5);
  EXPECT_EQ(requestsWith("/selector/ads/"), 0);
  EXPECT_EQ(currentId(), "1");
}

TEST_F(InGameAdTest, StageFactorsAndThePictureScale) {
  stageOf(1280, 720);
  // The factors are 1280 / 1024 = 1.25 across and 720 / 600 = 1.2 down, so (100, 50) becomes (125,
  // 60). They act on the container as soon as it is placed, before a list arrives. The "ads" value
  // of 2 is separate and scales only the picture inside the advert.
  useSettings(setting("stg", "noScaleForced") + setting("ads", "2"));
  place(100, 50);
  EXPECT_DOUBLE_EQ(box->container()->x(), 125);
  EXPECT_DOUBLE_EQ(box->container()->y(), 60);
  EXPECT_DOUBLE_EQ(box->container()->scaleX(), 1.25);
  EXPECT_DOUBLE_EQ(box->container()->scaleY(), 1.2);
  answer(list({"4"}));
  harness->step(5);
  auto& picture = *box->rotator()->current()->getChildAt(0);
  EXPECT_DOUBLE_EQ(picture.scaleX(), 2);
  EXPECT_DOUBLE_EQ(box->rotator()->current()->width(), 600);
  // The stage is still 1280 by 720, so it is the setting and not the size that turns the factors
  // on.
  useSettings("");
  place(100, 50);
  EXPECT_DOUBLE_EQ(box->container()->x(), 100);
  EXPECT_DOUBLE_EQ(box->container()->scaleX(), 1);
}

TEST_F(InGameAdTest, AShutBoxIgnoresLateRepliesAndEveryCall) {
  place();
  box->shutdownAd();
  EXPECT_TRUE(box->isShut());
  // The reply comes after the shut-down and must not build a rotator. The two children counted
  // below are the sprites of stageOf(), which means that the container was not put on the stage
  // either.
  answer(list({"4"}));
  EXPECT_EQ(box->rotator(), nullptr);
  box->showAd();
  box->showNextAd();
  EXPECT_EQ(harness->stage().numChildren(), 2);
  EXPECT_EQ(logCount("shutting down ad"), 1);
}

TEST_F(InGameAdTest, ABoxHiddenWhileLoadingStaysOffUntilShownAndThenHasItsAdvert) {
  place();
  box->hideAd();
  answer(list({"4"}));
  EXPECT_FALSE(onStage());
  // Moving on while hidden must not bring the box to the stage. With one advert in the list the
  // move ends on the same advert.
  box->showNextAd();
  box->showAd();
  EXPECT_TRUE(onStage());
  EXPECT_EQ(currentId(), "4");
  EXPECT_EQ(box->rotator()->parent(), box->container().get());
}

TEST_F(InGameAdTest, OnlyPackagedOrWebPicturesAreFetched) {
  struct Case {
    std::string imageUrl;
    bool fetched;
  };
  // A relative path or an http or https address passes; other schemes, absolute paths and a drive
  // letter do not. Two dots are refused when they form a whole path step, as in
  // "ads/../../etc/passwd", but "ads/..x.png" passes because there they only begin a file name.
  const std::vector<Case> cases = {
      {"ads/cloudhop-nook.png", true},   {"https://cdn.example/a.png", true}, {"http://cdn.example/a.png", true},
      {"../secret.png", false},          {"ads/../../etc/passwd", false},     {"/etc/passwd", false},
      {"file:///etc/passwd", false},     {"app-storage:/x.png", false},       {"C:\\x.png", false},
      {"ads\\..\\x.png", false},         {"", false},                         {"ads/..x.png", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ad::Advert::fetchable(c.imageUrl), c.fetched) << c.imageUrl;
}

}  // namespace
}  // namespace morvane::test
