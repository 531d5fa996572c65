#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <thread>

#include "maker-server/MakerServer.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/core/CodeDomain.h"
#include "rt/log/Log.h"
#include "rt/net/Address.h"
#include "rt/net/HTTPStatusEvent.h"
#include "rt/net/NetworkSettings.h"
#include "rt/net/ProgressEvent.h"
#include "rt/net/Pump.h"
#include "rt/net/URLLoader.h"
#include "rt/store/StorageFixture.h"
#include "rt/value/Error.h"

namespace {

using namespace std::chrono_literals;
using makerserver::MakerServer;
using makerserver::ReplyTable;

// Everything a loader reported, in order, and on which thread.
struct Recorder {
  explicit Recorder(rt::URLLoader& loader) {
    for (const char* type : {rt::Event::COMPLETE, rt::ErrorEvent::IO_ERROR, rt::ErrorEvent::SECURITY_ERROR,
                             rt::HTTPStatusEvent::HTTP_STATUS})
      loader.addEventListener(type, rt::Handler([this](rt::Event& e) {
                                events.push_back(e.type());
                                threads.push_back(std::this_thread::get_id());
                                if (auto* error = dynamic_cast<rt::ErrorEvent*>(&e)) text = error->text();
                                if (auto* status = dynamic_cast<rt::HTTPStatusEvent*>(&e)) httpStatus = status->status();
                              }));
  }
  bool finished() const {
    return !events.empty() && events.back() != rt::HTTPStatusEvent::HTTP_STATUS;
  }
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  std::string text;
  int httpStatus = 0;
};

class URLLoaderTest : public rt::test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    server.setReplies(ReplyTable::fromJsonText(R"([
      {"path": "/api/logStat", "body": "logged"},
      {"path": "/dso/*", "method": "POST", "body": "ok=1&note=two+words", "headers": {"X-Reply": "yes"}},
      {"path": "/slow", "body": "late", "delayMs": 3000},
      {"path": "/first", "body": "first", "delayMs": 200},
      {"path": "/seq/*", "body": "n"},
      {"path": "/gone", "status": 404, "body": "not here"},
      {"path": "/bom", "body": "\ufeffhello"}
    ])"));
    server.start();
    appDir_ = rt::runtimeOptions().appDir;
    rt::runtimeOptions().appDir = (dir_.path() / "app").string();
  }
  void TearDown() override {
    rt::runtimeOptions().appDir = appDir_;
    rt::setURLLoadTimeout(30000);
    rt::setURLReplyLimit(kDefaultReplyLimit);
    StorageFixture::TearDown();
  }
  std::string url(const std::string& path) const { return server.baseUrl() + path; }
  // Loads and pumps until the loader reports its outcome.
  void run(rt::URLLoader& loader, Recorder& recorder, const rt::URLRequest& request) {
    loader.load(request);
    ASSERT_TRUE(recorder.events.empty()) << "nothing is reported inside load()";
    ASSERT_TRUE(rt::test::pumpNetworkUntil([&] { return recorder.finished(); }));
  }

  static constexpr std::size_t kDefaultReplyLimit = std::size_t(16) << 20;
  MakerServer server;
  std::string appDir_;
};

TEST_F(URLLoaderTest, GetAppendsFieldsToTheQueryAndCompletesOnTheProgramThread) {
  rt::URLLoader loader;
  Recorder recorder(loader);
  rt::URLRequest request(url("/api/logStat?c=1"));
  rt::URLVariables fields;
  fields.set("d", "a b&c");
  fields.set("e", "\xc3\xa9");
  request.data = fields;
  run(loader, recorder, request);

  EXPECT_EQ(recorder.events, (std::vector<std::string>{"httpStatus", "complete"}));
  for (auto id : recorder.threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_EQ(recorder.httpStatus, 200);
  EXPECT_EQ(loader.data(), "logged");
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/api/logStat");
  EXPECT_EQ(requests[0].query, "c=1&d=a%20b%26c&e=%C3%A9");
}

TEST_F(URLLoaderTest, PostSendsFormFieldsAndHeaders) {
  rt::URLLoader loader;
  loader.dataFormat = rt::URLLoader::DataFormat::Variables;
  Recorder recorder(loader);
  rt::URLRequest request(url("/dso/save"));
  request.method = rt::URLRequestMethod::POST;
  rt::URLVariables fields;
  fields.set("key", "air.x_message");
  fields.set("value", "1+1=2");
  request.data = fields;
  request.requestHeaders = {{"dso-parvi", "abc123"}, {"dso-ctx", "desktop"}};
  run(loader, recorder, request);

  ASSERT_EQ(recorder.events.back(), "complete") << recorder.text;
  EXPECT_EQ(loader.variables().get("note"), "two words");
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, "key=air.x_message&value=1%2B1%3D2");
  EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(requests[0].header("dso-parvi"), "abc123");
  EXPECT_EQ(requests[0].header("dso-ctx"), "desktop");
}

TEST_F(URLLoaderTest, PostSendsRawTextWithItsContentType) {
  rt::URLLoader loader;
  Recorder recorder(loader);
  rt::URLRequest request(url("/dso/raw"));
  request.method = rt::URLRequestMethod::POST;
  request.data = std::string(R"({"a":1})");
  request.contentType = "application/json";
  run(loader, recorder, request);
  ASSERT_EQ(recorder.events.back(), "complete");
  EXPECT_EQ(server.requests().at(0).body, R"({"a":1})");
  EXPECT_EQ(server.requests().at(0).header("Content-Type"), "application/json");
}

TEST_F(URLLoaderTest, FailuresReachIoErrorWithTheReason) {
  int closedPort;
  {
    MakerServer closed;
    closedPort = closed.start();
  }
  // Only the slow reply runs into a short time-out; the others keep the long one, so a loaded
  // machine cannot turn them into time-outs.
  struct Case {
    std::string address;
    std::string inText;
    int timeoutMs;
  } cases[] = {
      {url("/gone"), "404", 30000},
      {url("/slow"), "timed out", 300},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/api/logStat", "URL: http://127.0.0.1", 30000},
  };
  for (const auto& c : cases) {
    rt::setURLLoadTimeout(c.timeoutMs);
    rt::URLLoader loader;
    Recorder recorder(loader);
    run(loader, recorder, rt::URLRequest(c.address));
    EXPECT_EQ(recorder.events.back(), "ioError") << c.address;
    EXPECT_NE(recorder.text.find(c.inText), std::string::npos) << recorder.text;
    EXPECT_NE(recorder.text.find("Error #2032"), std::string::npos) << recorder.text;
    for (auto id : recorder.threads) EXPECT_EQ(id, std::this_thread::get_id());
  }
}

TEST_F(URLLoaderTest, RepliesPastTheLimitFailAlsoWhenTheyArriveCompressed) {
  EXPECT_EQ(rt::urlReplyLimit(), kDefaultReplyLimit);
  constexpr std::size_t kLimit = 4096;
  const std::string fits(kLimit, 'a');
  server.setReplies(ReplyTable::fromJson(nlohmann::json::array({
      {{"path", "/fits"}, {"body", fits}},
      {{"path", "/fits-gzip"}, {"body", fits}, {"gzip", true}},
      {{"path", "/over"}, {"body", fits + "b"}},
      // A few kilobytes on the wire that inflate to 64 MiB.
      {{"path", "/bomb"}, {"body", std::string(std::size_t(64) << 20, '\0')}, {"gzip", true},
       {"headers", {{"Content-Type", "application/octet-stream"}}}},
  })));
  rt::setURLReplyLimit(kLimit);
  struct Case {
    const char* path;
    const char* outcome;
  } cases[] = {{"/fits", "complete"}, {"/fits-gzip", "complete"}, {"/over", "ioError"}, {"/bomb", "ioError"}};
  for (const auto& c : cases) {
    rt::URLLoader loader;
    loader.dataFormat = rt::URLLoader::DataFormat::Binary;
    Recorder recorder(loader);
    run(loader, recorder, rt::URLRequest(url(c.path)));
    EXPECT_EQ(recorder.events.back(), c.outcome) << c.path << ": " << recorder.text;
    if (recorder.events.back() == std::string("complete")) {
      EXPECT_EQ(loader.data(), fits) << c.path;
    } else {
      EXPECT_NE(recorder.text.find("reply larger than 4096 bytes"), std::string::npos) << recorder.text;
      EXPECT_EQ(loader.bytesLoaded(), 0u);
    }
  }
}

TEST_F(URLLoaderTest, FailedLoadsShowTheAddressWithoutCredentials) {
  int closedPort;
  {
    MakerServer closed;
    closedPort = closed.start();
  }
  std::vector<std::string> lines;
  int sink = rt::addLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  const std::string port = std::to_string(closedPort);
  struct Case {
    std::string address;
    std::string shown;
  } cases[] = {
      {"http://pilot:hunter2@127.0.0.1:" + port + "/api/balance?device=abcdef123&auth=f00dcafe99&game_id=1",
       "http://127.0.0.1:" + port + "/api/balance?device=abcd*****&auth=f00d******&game_id=1"},
      {"ftp://pilot:hunter2@127.0.0.1/x?auth=f00dcafe99", "ftp://127.0.0.1/x?auth=f00d******"},
  };
  // Each address twice: once heard by a listener, once unhandled and so logged.
  for (const auto& c : cases) {
    rt::URLLoader heard, unheard;
    std::string text;
    for (const char* type : {rt::ErrorEvent::IO_ERROR, rt::ErrorEvent::SECURITY_ERROR})
      heard.addEventListener(type, rt::Handler([&text](rt::Event& e) { text = static_cast<rt::ErrorEvent&>(e).text(); }));
    heard.load(rt::URLRequest(c.address));
    unheard.load(rt::URLRequest(c.address));
    ASSERT_TRUE(rt::test::pumpNetworkUntil([&] { return !heard.loading() && !unheard.loading(); }));
    EXPECT_NE(text.find(c.shown + " ("), std::string::npos) << text;
  }
  rt::removeLogSink(sink);
  for (const auto& c : cases) {
    int shown = 0;
    for (const auto& line : lines) shown += line.find(c.shown) != std::string::npos;
    EXPECT_GE(shown, 1) << c.shown;
  }
  for (const auto& line : lines)
    for (const char* secret : {"hunter2", "pilot", "abcdef123", "f00dcafe99"})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(AddressForLog, DropsTheUserAndMasksCredentialFields) {
  struct Case {
    const char* address;
    const char* shown;
  } cases[] = {
      {"https://games.example/api/x?a=1", "https://games.example/api/x?a=1"},
      {"https://u:p@games.example:8443", "https://games.example:8443"},
      {"https://u@games.example/p@th?x=@", "https://games.example/p@th?x=@"},
      {"http://h/api?AUTH=secret1&device=&device=ab&x=auth#auth=frag", "http://h/api?AUTH=secr***&device=&device=**&x=auth#auth=frag"},
      {"http://h/?auth&auth=12345", "http://h/?auth&auth=1234*"},
      {"ads/list.xml?device=abcdefgh", "ads/list.xml?device=abcd****"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::addressForLog(c.address), c.shown) << c.address;
}

TEST_F(URLLoaderTest, OneHostSeesRequestsInProgramOrder) {
  std::vector<std::unique_ptr<rt::URLLoader>> loaders;
  std::vector<int> completed;
  // The first one is slow: later ones must neither overtake it on the wire nor in delivery.
  for (int i = 0; i < 8; ++i) {
    auto loader = std::make_unique<rt::URLLoader>();
    loader->addEventListener(rt::Event::COMPLETE, rt::Handler([&completed, i](rt::Event&) { completed.push_back(i); }));
    loader->load(rt::URLRequest(url(i == 0 ? "/first" : "/seq/" + std::to_string(i))));
    loaders.push_back(std::move(loader));
  }
  ASSERT_TRUE(rt::test::pumpNetworkUntil([&] { return completed.size() == 8; }));
  EXPECT_EQ(completed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 8u);
  EXPECT_EQ(requests[0].path, "/first");
  for (int i = 1; i < 8; ++i) EXPECT_EQ(requests[i].path, "/seq/" + std::to_string(i));
}

TEST_F(URLLoaderTest, FilesAndAddressFormsAreDeliveredInTheNetworkPhase) {
  std::filesystem::create_directories(dir_.path() / "app" / "ads");
  std::ofstream(dir_.path() / "app" / "ads" / "adverts-desktop.xml") << "<ads/>";
  std::ofstream(dir_.path() / "daily.xml") << "\xEF\xBB\xBF<daily/>";
  struct Case {
    std::string address;
    std::string outcome;
    std::string data;
  } cases[] = {
      {"ads/adverts-desktop.xml", "complete", "<ads/>"},
      {"app-storage:/daily.xml", "complete", "<daily/>"},
      {"missing.xml", "ioError", ""},
      {"ads", "ioError", ""},
      {"app-storage:/missing.xml", "ioError", ""},
      {"../secret.txt", "securityError", ""},
      {"app-storage:/../secret.txt", "securityError", ""},
      {"/etc/passwd", "securityError", ""},
      {"file:///etc/passwd", "securityError", ""},
      {"ftp://127.0.0.1/x", "securityError", ""},
  };
  for (const auto& c : cases) {
    rt::URLLoader loader;
    Recorder recorder(loader);
    run(loader, recorder, rt::URLRequest(c.address));
    EXPECT_EQ(recorder.events, std::vector<std::string>{c.outcome}) << c.address << ": " << recorder.text;
    EXPECT_EQ(loader.data(), c.data) << c.address;
  }
}

TEST_F(URLLoaderTest, BinaryKeepsTheBytesTextDropsTheByteOrderMark) {
  for (auto [format, expected] : {std::pair{rt::URLLoader::DataFormat::Binary, std::string("\xEF\xBB\xBFhello")},
                                  std::pair{rt::URLLoader::DataFormat::Text, std::string("hello")}}) {
    rt::URLLoader loader;
    loader.dataFormat = format;
    Recorder recorder(loader);
    run(loader, recorder, rt::URLRequest(url("/bom")));
    EXPECT_EQ(loader.data(), expected);
  }
}

TEST_F(URLLoaderTest, ProgressComesBeforeTheOutcomeAndEndsAtTheTotal) {
  server.setReplies(ReplyTable::fromJsonText(R"([{"path": "/big", "body": ")" + std::string(200000, 'x') + R"("}])"));
  rt::URLLoader loader;
  loader.dataFormat = rt::URLLoader::DataFormat::Binary;
  Recorder recorder(loader);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
  std::size_t eventsBeforeLastProgress = 0;
  loader.addEventListener(rt::ProgressEvent::PROGRESS, rt::Handler([&](rt::Event& e) {
                            auto& p = static_cast<rt::ProgressEvent&>(e);
                            progress.emplace_back(p.bytesLoaded(), p.bytesTotal());
                            eventsBeforeLastProgress = recorder.events.size();
                          }));
  run(loader, recorder, rt::URLRequest(url("/big")));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(eventsBeforeLastProgress, 0u);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
  // Counted on the wire (a compressed reply counts its compressed bytes), ending at the total.
  EXPECT_GT(progress.back().second, 0u);
  EXPECT_EQ(progress.back().first, progress.back().second);
  EXPECT_EQ(loader.data().size(), 200000u);
}

TEST_F(URLLoaderTest, ClosedOrUnloadedLoadsReportNothing) {
  rt::URLLoader closed;
  Recorder closedRecorder(closed);
  closed.load(rt::URLRequest(url("/first")));
  closed.close();

  // One loader started while the module's code runs, one made by it and started by the host.
  auto domain = std::make_shared<rt::CodeDomain>("game");
  rt::URLLoader owned;
  Recorder ownedRecorder(owned);
  std::unique_ptr<rt::URLLoader> made;
  {
    rt::CodeDomain::Scope scope(domain);
    owned.load(rt::URLRequest(url("/first")));
    made = std::make_unique<rt::URLLoader>();
  }
  Recorder madeRecorder(*made);
  made->load(rt::URLRequest(url("/first")));
  domain->unload();
  EXPECT_FALSE(owned.loading());
  EXPECT_FALSE(made->loading());

  // A later load on the same host still goes through, after the cancelled ones.
  rt::URLLoader after;
  Recorder afterRecorder(after);
  run(after, afterRecorder, rt::URLRequest(url("/seq/after")));
  rt::test::pumpNetworkFor(300ms);
  EXPECT_TRUE(closedRecorder.events.empty());
  EXPECT_TRUE(ownedRecorder.events.empty());
  EXPECT_TRUE(madeRecorder.events.empty());
}

TEST_F(URLLoaderTest, HeaderThatWouldSplitTheRequestIsRefused) {
  rt::URLLoader loader;
  rt::URLRequest request(url("/api/logStat"));
  request.requestHeaders = {{"X-Ok", "1\r\nX-Injected: 2"}};
  EXPECT_THROW(loader.load(request), rt::ArgumentError);
  request.requestHeaders.clear();
  request.contentType = "text/plain\r\nX-Injected: 2";
  EXPECT_THROW(loader.load(request), rt::ArgumentError);
  EXPECT_FALSE(loader.loading());
}

// A holder made before the first load outlives the network's own bookkeeping at exit.
TEST(URLLoaderAtExit, LoadsStillRunningWhenTheProgramExitsEndQuietly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static std::vector<std::shared_ptr<rt::URLLoader>> held;
        for (const char* address : {"http://127.0.0.1:1/refused", "missing-file.xml"}) {
          held.push_back(std::make_shared<rt::URLLoader>());
          held.back()->load(rt::URLRequest(address));
        }
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST(MakerServerBase, ServerOptionOverridesEveryDefault) {
  std::string previous = rt::runtimeOptions().serverUrl;
  rt::runtimeOptions().serverUrl.clear();
  EXPECT_EQ(rt::makerServerBase("https://gamedata.example.com/"), "https://gamedata.example.com/");
  rt::runtimeOptions().serverUrl = "http://127.0.0.1:8080";
  EXPECT_EQ(rt::makerServerBase("https://gamedata.example.com/"), "http://127.0.0.1:8080");
  rt::runtimeOptions().serverUrl = previous;
}

}  // namespace
