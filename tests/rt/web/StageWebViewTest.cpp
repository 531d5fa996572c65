/*
 * Runs a StageWebView against a local MakerServer with a few fixed pages. Loading is asynchronous:
 * a call starts it and events arrive while the test pumps the network, so tests settle first and
 * then check. The fixture writes events into one list of strings, which lets a test compare their
 * kind, address and order at once. The ownership tests at the end deal with a view that is
 * destroyed, disposed or unloaded while it is in use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "maker-server/MakerServer.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/core/CodeDomain.h"
#include "rt/net/Pump.h"
#include "rt/text/TextField.h"
#include "rt/value/Error.h"
#include "rt/web/LocationChangeEvent.h"
#include "rt/web/StageWebView.h"

namespace rt::test {
namespace {

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order of the links on /page matters, as tests follow them by index: 0 is /other, 1 the
    // wrapper address, 2 /gone, which answers with 404.
    server.setReplies(makerserver::ReplyTable::fromJson(nlohmann::json::array({
        {{"path", "/page"},
         {"body", R"(<title>More Games</title><a href="/other">other</a><a href="wrapper://close/">close</a><a href="/gone">gone</a>)"}},
        {{"path", "/other"}, {"body", "<title>Other page</title>"}},
        {{"path", "/gone"}, {"status", 404}},
    })));
    server.start();
    for (const char* type : {LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE})
      view.addEventListener(type, [this](Event& e) {
        events.push_back(e.type() + " " + static_cast<LocationChangeEvent&>(e).location());
        // One listener serves both location events, and only those that can be cancelled are, so
        // `cancel` may stay set for a whole test.
        if (cancel && e.cancelable()) e.preventDefault();
      });
    view.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
    view.addEventListener(ErrorEvent::ERROR, [this](Event&) { events.push_back("error"); });
  }
  std::string url(const std::string& path) const { return server.baseUrl() + path; }
  // The result says whether loading really ended, so tests assert it before they look at anything
  // else.
  bool settle() {
    return pumpNetworkUntil([this] { return !view.isLoading(); });
  }
  // Child 0 shows the address and child 1 the title. The cast is unchecked, so use it only for
  // children that are text fields.
  std::string shownText(int child) const {
    return std::static_pointer_cast<TextField>(view.display()->getChildAt(child))->text();
  }

  makerserver::MakerServer server;
  StageWebView view;
  std::vector<std::string> events;
  bool cancel = false;
};

TEST_F(WebViewTest, LoadsThePageAndShowsItsAddressAndTitle) {
  view.setViewPort({10, 20, 300, 200});
  view.loadURL(url("/page"));
  // Nothing may be reported from within loadURL itself. A direct load also skips the
  // locationChanging event that a followed link gives.
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(settle());
  EXPECT_EQ(events, (std::vector<std::string>{"locationChange " + url("/page"), "complete"}));
  EXPECT_EQ(view.title(), "More Games");
  EXPECT_EQ(view.links(), (std::vector<std::string>{url("/other"), "wrapper://close/", url("/gone")}));
  EXPECT_EQ(shownText(0), url("/page"));
  EXPECT_EQ(shownText(1), "More Games");
  EXPECT_EQ(view.display()->x(), 10);
  EXPECT_NEAR(view.display()->width(), 301, 1);
}

TEST_F(WebViewTest, FollowingALinkAsksFirstAndThenGoesThere) {
  view.loadURL(url("/page"));
  ASSERT_TRUE(settle());
  events.clear();
  // The cast makes the argument a link index; the view can also be sent to an address given as a
  // string.
  view.simulateNavigate(std::size_t(0));
  ASSERT_TRUE(settle());
  EXPECT_EQ(events, (std::vector<std::string>{"locationChanging " + url("/other"), "locationChange " + url("/other"), "complete"}));
  EXPECT_EQ(view.title(), "Other page");
  EXPECT_EQ(view.location(), url("/other"));
}

TEST_F(WebViewTest, ACancelledNavigationStaysOnThePage) {
  view.loadURL(url("/page"));
  ASSERT_TRUE(settle());
  events.clear();
  // Forgets the request for /page, so that an empty list afterwards proves that the cancelled link
  // was not fetched.
  server.clearRequests();
  cancel = true;
  view.simulateNavigate(std::size_t(1));
  // No load is running, so settle() would return at once. A fixed wait gives a stray request or
  // event time to turn up.
  pumpNetworkFor(std::chrono::milliseconds(50));
  EXPECT_EQ(events, (std::vector<std::string>{"locationChanging wrapper://close/"}));
  EXPECT_EQ(view.location(), url("/page"));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebViewTest, APageThatCannotBeFetchedIsAnError) {
  view.loadURL(url("/page"));
  ASSERT_TRUE(settle());
  events.clear();
  view.simulateNavigate(std::size_t(2));
  ASSERT_TRUE(settle());
  // A failed load reports no locationChange, only the error.
  EXPECT_EQ(events, (std::vector<std::string>{"locationChanging " + url("/gone"), "error"}));
  // The page has three links, so index 3 is the first one out of range.
  EXPECT_THROW(view.simulateNavigate(std::size_t(3)), RangeError);
}

TEST_F(WebViewTest, AttachesToTheStageOnTopAndDetaches) {
  auto stage = std::make_shared<Stage>(400, 300);
  // With another child already there, being on top can be told apart from being the only one. This
  // sprite is also what remains after the view is detached.
  stage->addChild(std::make_shared<Sprite>());
  view.setStage(stage.get());
  EXPECT_EQ(view.stage(), stage.get());
  EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), view.display());
  view.setStage(nullptr);
  EXPECT_EQ(view.display()->parent(), nullptr);
  EXPECT_EQ(stage->numChildren(), 1);
}

TEST(WebViewOwnership, AListenerMayDropTheView) {
  makerserver::MakerServer server;
  server.setReplies(makerserver::ReplyTable::fromJson(nlohmann::json::array({{{"path", "/p"}, {"body", "<title>t</title>"}}})));
  server.start();
  auto view = std::make_unique<StageWebView>();
  bool completed = false;
  // Destroys the view while it is still sending this event. The complete event that would come
  // next must not be sent from the destroyed view.
  view->addEventListener(LocationChangeEvent::LOCATION_CHANGE, [&](Event&) { view.reset(); });
  view->addEventListener(Event::COMPLETE, [&](Event&) { completed = true; });
  view->loadURL(server.baseUrl() + "/p");
  ASSERT_TRUE(pumpNetworkUntil([&] { return view == nullptr; }));
  // Time for a late complete event to show up.
  pumpNetworkFor(std::chrono::milliseconds(20));
  EXPECT_FALSE(completed);
}

TEST(WebViewOwnership, ALocationChangingListenerMayDisposeOrDropTheView) {
  for (bool drop : {false, true}) {
    auto view = std::make_unique<StageWebView>();
    StageWebView* seen = view.get();
    view->addEventListener(LocationChangeEvent::LOCATION_CHANGING, [&](Event&) {
      if (drop)
        view.reset();
      else
        view->dispose();
    });
    // Depending on `drop`, the view is destroyed or disposed before this call returns, so the call
    // has to check after the event whether it may go on. No load may start in either case.
    seen->simulateNavigate(std::string("http://127.0.0.1:1/next"));
    EXPECT_EQ(view == nullptr, drop);
    if (view) {
      EXPECT_FALSE(view->isLoading());
    }
  }
}

TEST(WebViewOwnership, AViewMadeByModuleCodeGoesWithTheModule) {
  auto stage = std::make_shared<Stage>(400, 300);
  auto domain = std::make_shared<CodeDomain>("module");
  std::unique_ptr<StageWebView> view;
  {
    CodeDomain::Scope scope(domain);
    view = std::make_unique<StageWebView>();
  }
  // Attached after the scope has closed: what ties the view to the domain is where it was made,
  // not where it is used.
  view->setStage(stage.get());
  domain->unload();
  // The unload takes the display off the stage although the test still owns the view, and from
  // then on loadURL must do nothing.
  EXPECT_EQ(stage->numChildren(), 0);
  view->loadURL("http://127.0.0.1:1/");
  EXPECT_FALSE(view->isLoading());
}

}  // namespace
}  // namespace rt::test
