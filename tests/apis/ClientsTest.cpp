/*
 * Runs the statistics and coins clients against a fake HTTP getter, checking the request paths
 * they build and which callback each reply reaches. The getter answers at once, inside the
 * client's call, so a test queues its replies beforehand in the order of the requests. A request
 * that finds the queue empty is recorded and never answered. Both clients keep static state, which
 * the fixture resets before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apis/APICall.h"
#include "apis/ApiTransport.h"
#include "apis/MVCoinsAPI.h"
#include "apis/MVGameDataAPI.h"
#include "rt/log/Log.h"
#include "rt/time/Clock.h"

namespace apis = morvane::apis;

namespace {

// The maker's servers as a table: each request is recorded and answered with the next reply.
class ClientsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    apis::MVGameDataAPI::reset();
    apis::MVCoinsAPI::reset();
    apis::setHttpGet([this](const std::string& url, std::function<void(const apis::HttpOutcome&)> done) {
      requests.push_back(url);
      if (replies.empty()) return;
      apis::HttpOutcome outcome = replies.front();
      // Removed before done() runs, because a client may send its next request from inside the
      // callback, as the login does, and that request must get the following reply.
      replies.erase(replies.begin());
      done(outcome);
    });
  }
  void TearDown() override {
    // The getter captured this fixture, so it must not stay installed once the test is over.
    apis::setHttpGet(nullptr);
    apis::MVGameDataAPI::reset();
    apis::MVCoinsAPI::reset();
  }
  // Queues a request that succeeded with this body; a failed one is pushed by hand with its error
  // text.
  void reply(const std::string& json) { replies.push_back({true, json, ""}); }
  rt::Fn record(std::vector<rt::Value>& into) {
    // The vector is held by reference and must outlive the callback. A call without arguments
    // still adds an empty value, so the size counts the calls.
    return rt::Fn([&into](const rt::Args& args) {
      into.push_back(args.empty() ? rt::Value() : args[0]);
      return rt::Value();
    });
  }
  std::vector<std::string> requests;
  std::vector<apis::HttpOutcome> replies;
};

TEST_F(ClientsTest, StatisticsCarryTheIdsAndDataOnlyWhenGiven) {
  // Without init() there are no ids to send, so both calls throw and no request leaves.
  EXPECT_THROW(apis::MVGameDataAPI::logStat(1), rt::Error);
  EXPECT_THROW(apis::MVGameDataAPI::subscribe("a@b.example"), rt::Error);
  EXPECT_TRUE(requests.empty());
  apis::MVGameDataAPI::init("com.morvane.skyrend", "dev 1", "googleplay");
  apis::MVGameDataAPI::logStat(8);
  apis::MVGameDataAPI::logStat(6, "");
  apis::MVGameDataAPI::logStat(6, "store.example/a?b=c&d=e");
  apis::MVGameDataAPI::subscribe("a@b.example", "Ace");
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0], "/api/logStat?game_id=com.morvane.skyrend&device=dev%201&context=googleplay&stat=8");
  EXPECT_EQ(requests[1].find("data="), std::string::npos);
  // The data's own "&" and "=" are escaped; left raw, "&d=e" would read as another query
  // parameter.
  EXPECT_NE(requests[2].find("&data=store.example%2Fa%3Fb%3Dc%26d%3De"), std::string::npos);
  EXPECT_NE(requests[3].find("/api/subscribe?"), std::string::npos);
  EXPECT_NE(requests[3].find("&email=a%40b.example&name=Ace"), std::string::npos);
}

// Four replies go through the same call and must split into one success and three failures. The
// failures are kept in call order, so the last two are the broken body and the failed request,
// which passes on its own error text.
TEST_F(ClientsTest, GameDataRepliesWithAnErrorMemberOrBrokenJsonFail) {
  apis::MVGameDataAPI::init("app", "dev", "desktop");
  std::vector<rt::Value> ok, failed;
  reply(R"({"error": null})");
  apis::MVGameDataAPI::logStat(1, "", record(ok), record(failed));
  reply(R"({"result": 1})");
  apis::MVGameDataAPI::logStat(1, "", record(ok), record(failed));
  reply("not json");
  apis::MVGameDataAPI::logStat(1, "", record(ok), record(failed));
  replies.push_back({false, "", "Error #2032: Stream Error."});
  apis::MVGameDataAPI::logStat(1, "", record(ok), record(failed));
  ASSERT_EQ(ok.size(), 1u);
  ASSERT_EQ(failed.size(), 3u);
  EXPECT_EQ(failed[1].get("error").toString(), "reply is not JSON");
  EXPECT_EQ(failed[2].get("error").toString(), "Error #2032: Stream Error.");
}

// Replies that are no JSON (raw bytes, nesting no parser takes) reach no one, and the log
// line quoting them holds no raw control bytes.
TEST_F(ClientsTest, UnreadableRepliesAreLoggedPrintably) {
  std::vector<std::string> lines;
  int sink = rt::addLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  apis::MVGameDataAPI::init("app", "dev", "desktop");
  std::vector<rt::Value> ok, failed;
  // Balanced brackets, 50000 deep: it is the nesting alone that makes this body unreadable.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // The length of 16 is given because the text begins with zero bytes, at which a plain C string
  // would end.
  for (const std::string& body : {std::string("\0\0PK\x03\x04\nnext line", 16), deep}) {
    reply(body);
    apis::MVGameDataAPI::logStat(1, "", record(ok), record(failed));
  }
  // The sink writes to a local vector, so it is removed before any ASSERT can leave the test
  // early.
  rt::removeLogSink(sink);
  EXPECT_TRUE(ok.empty());
  ASSERT_EQ(failed.size(), 2u);
  for (const auto& f : failed) EXPECT_EQ(f.get("error").toString(), "reply is not JSON");
  std::vector<std::string> quoted;
  for (const auto& line : lines)
    if (line.starts_with("[APICall] reply is not JSON: ")) quoted.push_back(line);
  ASSERT_EQ(quoted.size(), 2u);
  // The newline is escaped as well, so a quoted reply stays on one log line.
  EXPECT_EQ(quoted[0], "[APICall] reply is not JSON: \\x00\\x00PK\\x03\\x04\\x0anext line");
  // The quote is cut after 200 characters, which here are all opening brackets.
  EXPECT_EQ(quoted[1], "[APICall] reply is not JSON: " + deep.substr(0, 200));
}

TEST_F(ClientsTest, ComboGamesRecordLoadAndWholeSecondsPlayed) {
  rt::Clock::setMode(rt::Clock::Mode::Virtual);
  rt::Clock::reset();
  // At 1000 frames a second each beginFrame() moves the clock by 1 ms.
  rt::Clock::setFrameRate(1000);
  apis::MVGameDataAPI::unloadComboGame();
  apis::MVGameDataAPI::init("main", "dev", "desktop", true);
  // Unloading sends nothing when no combo game is loaded, either before init() or after it.
  apis::MVGameDataAPI::unloadComboGame();
  EXPECT_TRUE(requests.empty());
  apis::MVGameDataAPI::comboGameLoaded("first");
  // 1999 ms is one whole second played; the rest is cut off and not rounded, hence "first,1"
  // below, with its comma escaped.
  for (int i = 0; i < 1999; ++i) rt::Clock::beginFrame();
  apis::MVGameDataAPI::unloadComboGame();
  apis::MVGameDataAPI::comboGameLoaded("second");
  apis::MVGameDataAPI::comboGameLoaded("third");
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_NE(requests[0].find("game_id=main&"), std::string::npos);
  EXPECT_NE(requests[0].find("stat=31&data=first"), std::string::npos);
  // The unload is reported under the main id again, not under that of the game being left.
  EXPECT_NE(requests[1].find("game_id=main&"), std::string::npos);
  EXPECT_NE(requests[1].find("stat=32&data=first%2C1"), std::string::npos);
  // A second load without an unload carries the previous game's id.
  EXPECT_NE(requests[3].find("game_id=second&"), std::string::npos);
  EXPECT_EQ(apis::MVGameDataAPI::gameId(), "third");
  rt::Clock::reset();
}

TEST_F(ClientsTest, CoinsNeedALoginAndUseTheDeviceTheLoginReturned) {
  std::vector<rt::Value> ok, failed;
  apis::MVCoinsAPI::grantCurrency("gold", 5, "r", "t", record(ok), record(failed));
  EXPECT_TRUE(requests.empty());
  bool authed = false;
  apis::MVCoinsAPI::onAuth = rt::Fn([&](const rt::Args&) {
    authed = true;
    return rt::Value();
  });
  // One login uses up all three replies: the login itself, then the balance, then the apps.
  reply(R"({"auth_hash": "h", "username": "ace", "device_id": "srv-dev", "error": null})");
  reply(R"([{"currency_id": "gold", "amount": 7}])");
  reply(R"([{"app_id": "a1"}])");
  apis::MVCoinsAPI::loginFromDevice("local-dev", 3);
  EXPECT_TRUE(authed);
  EXPECT_TRUE(apis::MVCoinsAPI::loggedIn());
  EXPECT_EQ(apis::MVCoinsAPI::username(), "ace");
  EXPECT_EQ(apis::MVCoinsAPI::balance().at("gold"), 7);
  ASSERT_TRUE(apis::MVCoinsAPI::apps());
  // The device is the one from the login reply, not the "local-dev" passed in.
  EXPECT_EQ(requests[1], "/api/balance?device=srv-dev&auth=h");
  requests.clear();
  apis::MVCoinsAPI::grantAppInstall("a1");
  // The app a1 is already in the list fetched at login, so its install is not granted again.
  EXPECT_TRUE(requests.empty());
  reply(R"({"error": "no funds"})");
  apis::MVCoinsAPI::spendCurrency("gold", 50, "shop", "button", record(ok), record(failed));
  EXPECT_EQ(requests[0], "/api/spendCurrency?device=srv-dev&auth=h&currency=gold&amount=50&reason=shop&trigger=button&game_id=3");
  // The balance is asked for again even though the spending failed. No reply is left for this
  // request, so it stays unanswered.
  EXPECT_EQ(requests[1], "/api/balance?device=srv-dev&auth=h");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_TRUE(ok.empty());
}

TEST_F(ClientsTest, CurrencySchemasFormatAmounts) {
  reply(R"([{"currency": "gold", "prefix": "G ", "suffix": "!"}])");
  apis::MVCoinsAPI::getCurrencySchemas();
  EXPECT_EQ(requests[0], "/api/getCurrencySchemas?");
  EXPECT_EQ(apis::MVCoinsAPI::formatCurrency("gold", "5"), "G 5!");
  // A currency without a schema leaves the amount as it was given.
  EXPECT_EQ(apis::MVCoinsAPI::formatCurrency("silver", "5"), "5");
}

}  // namespace
