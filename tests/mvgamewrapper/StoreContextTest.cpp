/*
 * Checks how a store's context value decides everything that follows from it: the platform id, the
 * log line, the link prefix, the direct links and the More Games address. Contexts are picked by
 * AppContext, then fed a link list or asked for a default store link, while links clicked by the
 * player are split by SimpleURL and passed to a store's handler. The tests are mostly tables of
 * input and expected result, run row by row. The settings, the log sink, the HTTP hook and the
 * link opener are process-wide, so a test that replaces a hook puts it back to null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apis/ApiTransport.h"
#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MoreGamesShim.h"
#include "mvgamewrapper/PlatformType.h"
#include "mvgamewrapper/urlHandlers/URLHandlers.h"

namespace mw = morvane::mvgamewrapper;
namespace apis = morvane::apis;
using mw::AppContext;
using mw::PlatformType;
using mw::urlHandlers::SimpleURL;

namespace {

// The position in the list is the platform id, so the order matters: opera, the last of the names,
// is 16, and 17 is the first id past the end.
TEST(PlatformTypeTest, NamesEveryIdAndUnknownOutside) {
  const std::vector<std::string> names = {"nook",  "amazon", "desktop", "samsung", "appworld", "nabi",
                                          "googleplay", "ark", "snappcloud", "ios", "meep", "mobiroo",
                                          "tstore", "synapsy", "appebee", "mobile8", "opera"};
  for (int id = 0; id < int(names.size()); ++id) EXPECT_EQ(PlatformType::platformToString(id), names[id]);
  EXPECT_EQ(PlatformType::platformToString(17), "unknown");
  EXPECT_EQ(PlatformType::platformToString(-1), "unknown");
}

// The context value and the platform are not one to one: appebee gets platform 6 like googleplay,
// and mobiroo gets platform 7 and the log line of ark but keeps useMoreGames on.
TEST(ContextChoiceTest, CtxValueChoosesFactoryAndLogLine) {
  struct Case {
    std::optional<std::string> ctx;
    int platform;
    const char* logLine;
    bool useMoreGames;
    const char* prefix;
  };
  // The match is exact and case-sensitive. "Desktop" with a capital is treated like an absent
  // value: it gets the desktop platform and prefix, but another log line.
  const Case cases[] = {
      {"nook", 0, "Nook Context", true, "NA"},
      {"nookhub", 0, "NookHub Context", true, "NA"},
      {"amazon", 1, "Amazon Context", true, "https://www.amazon.com/gp/mas/dl/android?p="},
      {"appworld", 4, "AppWorld Context", true, "NA"},
      {"nabi", 5, "Nabi Context", true, "NA"},
      {"googleplay", 6, "Google Context", true, "https://play.google.com/store/apps/details?id="},
      {"tstore", 12, "tStore Context", true, "NA"},
      {"appebee", 6, "appebee Context", true, "https://play.google.com/store/apps/details?id="},
      {"ark", 7, "Ark Context", false, "NA"},
      {"meep", 10, "Meep Context", true, "meepstore://details?id="},
      {"mobil8", 15, "Mobil8 Context", false, "NA"},
      {"opera", 16, "Opera Context", true, "https://apps.opera.com/en_ua/?package="},
      {"synapsy", 13, "Synapsy", true, "https://download.synapsy.store/pellixmobile/apk/"},
      {"mobiroo", 7, "Ark Context", true, "NA"},
      {"samsung", 3, "Samsung Context", true, "samsungapps://ProductDetail/"},
      {"desktop", 2, "Desktop Context", true, "https://www.amazon.com/gp/mas/dl/android?p="},
      {"snappcloud", 8, "SnappCloud Context Created", true, "NA"},
      {"ios", 9, "iOS Context Created", true, "NA"},
      {std::nullopt, 2, "Unkown Context", true, "https://www.amazon.com/gp/mas/dl/android?p="},
      {"Desktop", 2, "Unkown Context", true, "https://www.amazon.com/gp/mas/dl/android?p="},
  };
  for (const auto& c : cases) {
    auto choice = AppContext::choose(c.ctx);
    SCOPED_TRACE(c.ctx.value_or("(absent)"));
    EXPECT_EQ(choice.context->platform, c.platform);
    EXPECT_EQ(choice.logLine, c.logLine);
    EXPECT_EQ(choice.context->useMoreGames, c.useMoreGames);
    EXPECT_EQ(choice.context->defaultDirectLink, c.prefix);
    // Testing follows the platform, so the absent and unrecognised values, which fall back to
    // platform 2, turn it on as well.
    EXPECT_EQ(choice.context->testing, c.platform == 2);
    // Window sizing follows the context value, not the platform: the two fallback rows also have
    // platform 2 but must leave sizeWindow false.
    EXPECT_EQ(choice.sizeWindow, c.ctx == std::optional<std::string>("desktop"));
    // The file name comes from the platform, not from the context value, so appebee reads
    // ads/adverts-googleplay.xml.
    EXPECT_EQ(choice.context->localAdURL, "ads/adverts-" + choice.context->getPlatformName() + ".xml");
  }
  // The context value is spelled mobil8 but the platform name is mobile8. The loop above builds
  // its expectation from getPlatformName itself, so the literal is pinned here.
  EXPECT_EQ(AppContext::mobil8Context()->getPlatformName(), "mobile8");
}

// The text starts with a UTF-8 byte order mark, which the reader has to get past before the root
// element. Each store has its own element, and there is none for nook.
const char* kLinks = "\xEF\xBB\xBF<directLinks>"
                     "<googleplay><link name=\"air.com.morvane.a\" uri=\"https://play.example/a?id=1\"/>"
                     "<link name=\"b\" uri=\"https://play.example/b\"/></googleplay>"
                     "<amazon><link name=\"air.com.morvane.a\" uri=\"amzn://apps/a\"/></amazon>"
                     "</directLinks>";

TEST(DirectLinksTest, PlatformRowsInOrderAndReferrerOnlyOnGooglePlay) {
  // The application id has to be loaded first, because the referrer expected below is made from
  // it.
  morvane::mvgamewrapper::ALSettings::loadXML("<application><id>APP</id></application>");
  auto google = AppContext::googlePlayContext();
  google->takeDirectLinks(kLinks);
  ASSERT_EQ(google->directLinks.size(), 2u);
  // The first link already has a query, so the referrer joins it with an ampersand. The amazon
  // link further down must come back unchanged.
  EXPECT_EQ(google->directLinks[0].url, "https://play.example/a?id=1&referrer=utm_source%3DAPP");
  EXPECT_EQ(google->directLinkFor("b"), "https://play.example/b&referrer=utm_source%3DAPP");
  auto amazon = AppContext::amazonContext();
  amazon->takeDirectLinks(kLinks);
  EXPECT_EQ(amazon->directLinkFor("air.com.morvane.a"), "amzn://apps/a");
  auto nook = AppContext::nookContext();
  nook->takeDirectLinks(kLinks);
  EXPECT_TRUE(nook->directLinks.empty());
}

// The text breaks off inside the second link. The first was complete by then, so it stays usable,
// and the failure is reported through the log instead of thrown at the caller.
TEST(DirectLinksTest, MalformedTextKeepsWhatWasReadAndLogs) {
  std::vector<std::string> logged;
  mw::setHostLogSink([&](std::string_view line) { logged.emplace_back(line); });
  auto amazon = AppContext::amazonContext();
  amazon->takeDirectLinks("<directLinks><amazon><link name=\"x\" uri=\"u\"/><link name=");
  // The sink refers to the local vector, so it has to go before the test returns.
  mw::setHostLogSink(nullptr);
  EXPECT_EQ(amazon->directLinkFor("x"), "u");
  EXPECT_EQ(logged.back(), "Could not parse direct link xml data.");
}

// A package starting with com. gets air. in front, while one that already starts with air. is not
// prefixed twice; both inputs therefore give the same address.
TEST(StoreLinkTest, DefaultLinkAddsAirForPackagesBeginningWithC) {
  auto amazon = AppContext::amazonContext();
  EXPECT_EQ(amazon->defaultStoreLink("com.morvane.x", "APP"),
            "https://www.amazon.com/gp/mas/dl/android?p=air.com.morvane.x&referrer=utm_source%3DAPP");
  EXPECT_EQ(amazon->defaultStoreLink("air.com.morvane.x", "APP"),
            "https://www.amazon.com/gp/mas/dl/android?p=air.com.morvane.x&referrer=utm_source%3DAPP");
  // The nook context has the prefix "NA", which must produce no link at all rather than an address
  // starting with NA.
  EXPECT_EQ(AppContext::nookContext()->defaultStoreLink("com.morvane.x", "APP"), std::nullopt);
}

TEST(SimpleURLTest, SplitsAtTheFirstSchemeSeparator) {
  auto plain = SimpleURL::parseString("no-scheme/here");
  EXPECT_EQ(plain.protocol, std::nullopt);
  EXPECT_EQ(plain.rest, "no-scheme/here");
  EXPECT_EQ(plain.toString(), "no-scheme/here");
  auto twice = SimpleURL::parseString("http://a.example/?next=ftp://b");
  EXPECT_EQ(twice.protocol, "http");
  EXPECT_EQ(twice.rest, "a.example/?next=ftp://b");
  EXPECT_EQ(twice.toString(), "http://a.example/?next=ftp://b");
}

// Records the two ways a handler can reach the outside: HTTP requests and links given to the
// system. No reply callback is run, so handlers are judged only by what they send.
class LinkHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    apis::MVGameDataAPI::init("APP", "dev", "googleplay");
    apis::setHttpGet([this](const std::string& url, auto) { requests.push_back(url); });
    mw::urlHandlers::setSystemLinkOpener([this](const std::string& a) { opened.push_back(a); });
  }
  // Both hooks capture the fixture, so they are cleared before it is destroyed.
  void TearDown() override {
    apis::setHttpGet(nullptr);
    mw::urlHandlers::setSystemLinkOpener(nullptr);
    apis::MVGameDataAPI::reset();
  }
  // Both parts must be in the same request. The data is compared as a substring, so a longer value
  // with the same beginning matches too.
  bool recordedStat6(const std::string& encodedRest) const {
    for (const auto& r : requests)
      if (r.find("stat=6") != std::string::npos && r.find("data=" + encodedRest) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> requests, opened;
};

TEST_F(LinkHandlerTest, EachHandlerRecordsAndRoutesAsItsStoreWants) {
  struct Case {
    std::shared_ptr<mw::urlHandlers::IURLHandler> (*handler)();
    const char* link;
    bool statistic;
    bool opensSystem;
  };
  // The two outcomes are independent. Nook keeps nookdetails from the system but still records it,
  // and the upper-case form is opened; SnappCloud and iOS record nothing.
  const Case cases[] = {
      {mw::urlHandlers::StandardURLHandler, "https://x.example/a?b=c&d", true, true},
      {mw::urlHandlers::StandardURLHandler, "nookdetails://123", true, true},
      {mw::urlHandlers::NookURLHandler, "nookdetails://123", true, false},
      {mw::urlHandlers::NookURLHandler, "NOOKDETAILS://123", true, true},
      {mw::urlHandlers::NabiURLHandler, "nabidetails://pkg", true, false},
      {mw::urlHandlers::SnappCloudURLHandler, "appplace://pkg", false, false},
      {mw::urlHandlers::SnappCloudURLHandler, "https://x.example", false, true},
      {mw::urlHandlers::iOSURLHandler, "something://x", false, false},
      {mw::urlHandlers::iOSURLHandler, "plain", false, true},
  };
  for (const auto& c : cases) {
    // Each row starts empty, or a request from the row before would count as this row's statistic.
    requests.clear();
    opened.clear();
    SCOPED_TRACE(c.link);
    auto url = SimpleURL::parseString(c.link);
    c.handler()->handleURL(url);
    EXPECT_EQ(!requests.empty(), c.statistic);
    // The statistic carries the link without its scheme, encoded so that the ? and & inside it
    // cannot split the request's own query.
    if (c.statistic) {
      EXPECT_TRUE(recordedStat6(apis::encodeURIComponent(url.rest)));
    }
    // The system gets the whole link with its scheme, exactly once, or nothing.
    EXPECT_EQ(opened, c.opensSystem ? std::vector<std::string>{c.link} : std::vector<std::string>{});
  }
}

TEST(MoreGamesAddressTest, BaseVersionPlatformGameAndDeveloperEachGetASegment) {
  struct Case {
    const char* base;
    int platform;
    std::optional<std::string> developer;
    const char* expected;
  };
  // A developer of exactly "default" adds no segment, "Default" does, and an absent one is written
  // as null. The base is used as given, so its trailing slash yields a double slash.
  const Case cases[] = {
      {"https://m.example", PlatformType::GOOGLEPLAY, "default", "https://m.example/v/2/googleplay/A/"},
      {"https://m.example", PlatformType::GOOGLEPLAY, std::nullopt, "https://m.example/v/2/googleplay/A/null/"},
      {"https://m.example", PlatformType::MOBILE8, "studio", "https://m.example/v/2/mobile8/A/studio/"},
      {"https://m.example/", PlatformType::DESKTOP, "Default", "https://m.example//v/2/desktop/A/Default/"},
  };
  for (const auto& c : cases) {
    AppContext context;
    context.platform = c.platform;
    context.developer = c.developer;
    EXPECT_EQ(mw::MoreGamesShim::createUrl(c.base, context, "A"), c.expected) << c.base;
  }
}

}  // namespace
