/*
 * Drives the per-device store against the in-process server and checks what it sends, merges,
 * saves and reports. Making a store sends a fetch, except in the desktop context. A good reply is
 * merged into the local record and raises the synced event; a failed request, a bad reply or
 * twenty silent seconds raise the offline one. Frames move the runtime's clock while replies come
 * in real time, so the tests step until a counter moves and then settle to catch an event too
 * many.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "extensions/DeviceSharedObject.h"
#include "extensions/ServiceFixture.h"
#include "rt/display/Stage.h"
#include "rt/store/SharedObject.h"
#include "rt/time/Clock.h"
#include "rt/time/Timer.h"
#include "rt/value/Error.h"

namespace ext = morvane::extensions;
using ext::DeviceSharedObject;

namespace {

class DeviceSharedObjectTest : public morvane::test::ServiceFixture {
 protected:
  // A store for the device, with its events counted.
  std::shared_ptr<DeviceSharedObject> make(const std::string& parvi = "DEV-1234", const std::string& context = "googleplay") {
    auto dso = std::make_shared<DeviceSharedObject>(parvi, "com.morvane.skyrend", context);
    // The listeners go on after the constructor has run, so an event raised inside it is not
    // counted.
    dso->addEventListener(DeviceSharedObject::EVENT_SYNCED, rt::Handler([this](rt::Event&) { ++synced; }));
    dso->addEventListener(DeviceSharedObject::EVENT_OFFLINE, rt::Handler([this](rt::Event&) {
                            ++offline;
                            offlineAtMs = rt::Clock::nowMs();
                          }));
    return dso;
  }
  // Counts the events of all stores made in the test, unlike the flag of the same name on a store,
  // which tells of that store alone.
  int synced = 0;
  int offline = 0;
  // The runtime clock at the latest offline event, -1 before the first.
  double offlineAtMs = -1;
};

TEST_F(DeviceSharedObjectTest, TheFetchCarriesTheThreeHeadersAndIsLoggedInItsBox) {
  auto dso = make();
  ASSERT_TRUE(stepUntil([&] { return synced == 1; }));
  ASSERT_EQ(requestsTo("GET", "/"), 1u);
  auto fetch = server.requests().front();
  EXPECT_EQ(fetch.header("dso-parvi"), "DEV-1234");
  EXPECT_EQ(fetch.header("dso-package"), "com.morvane.skyrend");
  EXPECT_EQ(fetch.header("dso-ctx"), "googleplay");
  // The box names the headers in the order they are set, the identifier masked.
  const std::vector<std::string> box = {"[host] |-----------------------", "[host] | DUMPING DSO REQUEST",
                                        "[host] |-----------------------", "[host] | URI:     " + server.baseUrl() + "/",
                                        "[host] | Method:  GET", "[host] | Headers: (3 total)",
                                        "[host] |          dso-parvi: DEV-****",
                                        "[host] |          dso-package: com.morvane.skyrend",
                                        "[host] |          dso-ctx: googleplay", "[host] |-----------------------"};
  auto first = std::find(logged.begin(), logged.end(), box.front());
  ASSERT_NE(first, logged.end());
  EXPECT_TRUE(std::equal(box.begin(), box.end(), first));
  // This looks through the whole log, so the unmasked identifier may not slip out in a line
  // outside the box either.
  EXPECT_EQ(countLogged("DEV-1234"), 0u);
}

TEST_F(DeviceSharedObjectTest, StoreAndEventBodiesAndTheDesktopSendsNothing) {
  reply(R"([{"path": "/", "method": "GET", "body": "{\"subObjects\": {\"fromServer\": \"x\"}, \"serverSettings\": {\"mode\": \"a\"}, \"packageNames\": [\"p.one\"]}"}])");
  auto dso = make();
  ASSERT_TRUE(stepUntil([&] { return synced == 1; }));
  (*dso->data())["coins"] = "50";
  EXPECT_EQ(dso->flush(), "flushed");
  dso->transmitEvent("levelDone", "3");
  dso->transmitEvent("bare");
  ASSERT_TRUE(stepUntil([&] { return requestsTo("POST", "/event") == 2; }));
  auto requests = server.requests();
  // The fetch and the store request share the path "/", so the method has to tell them apart.
  auto store = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.method == "POST" && r.path == "/"; });
  ASSERT_NE(store, requests.end());
  // A flush sends the whole record, with the key merged from the server beside the local one, not
  // just what changed.
  EXPECT_EQ(nlohmann::json::parse(store->body), (nlohmann::json{{"coins", "50"}, {"fromServer", "x"}}));
  EXPECT_EQ(store->header("dso-parvi"), "DEV-1234");
  std::vector<nlohmann::json> events;
  for (const auto& r : requests)
    if (r.path == "/event") events.push_back(nlohmann::json::parse(r.body));
  // An event sent without data still carries the key, with an empty text.
  EXPECT_EQ(events, (std::vector<nlohmann::json>{{{"event", "levelDone"}, {"data", "3"}}, {{"event", "bare"}, {"data", ""}}}));

  // Drops the first store's requests, so that the GET count below speaks for the desktop store
  // alone.
  server.clearRequests();
  auto desktop = make("DESK-1", "desktop");
  // Offline inside the constructor, before anyone could listen.
  EXPECT_TRUE(desktop->offline());
  EXPECT_EQ(offline, 0);
  (*desktop->data())["k"] = "v";
  EXPECT_NO_THROW(desktop->data());
  settle();
  EXPECT_EQ(requestsTo("GET", "/"), 0u);
  EXPECT_FALSE(desktop->synced);
  // The time-out was stopped: nothing more comes.
  step(int(21000 * harness->stage().frameRate() / 1000));
  // The 21 seconds of frames go past the 20-second limit. The count covers the first store too,
  // whose reply must have stopped its own time-out.
  EXPECT_EQ(countLogged("Manual Timeout"), 0u);
}

TEST_F(DeviceSharedObjectTest, AReplyMergesPlainKeysSettingsAndPackageNamesThenSaves) {
  reply(R"([{"path": "/", "method": "GET", "body": "{\"subObjects\": {\"a\": \"server\"}, \"serverSettings\": {\"mode\": \"a\", \"n\": 5}, \"packageNames\": [\"p.one\", 7, \"p.two\"]}"},
            {"path": "/", "method": "POST", "body": "{\"subObjects\": {}, \"serverSettings\": 3}"}])");
  auto dso = make();
  ASSERT_TRUE(stepUntil([&] { return synced == 1; }));
  EXPECT_TRUE(dso->synced);
  EXPECT_EQ(dso->data()->at("a"), rt::Value("server"));
  EXPECT_EQ(dso->getServerSetting("mode"), rt::Value("a"));
  // Readers compare texts: a number under a key is not "true".
  EXPECT_TRUE(dso->getServerSetting("n").isNumber());
  // The 7 in the list is not a text and is dropped; the names around it keep their order.
  auto names = dso->getPackageNames();
  ASSERT_TRUE(names.isList());
  EXPECT_EQ(*names.asList(), (std::vector<rt::Value>{"p.one", "p.two"}));
  EXPECT_EQ(rt::SharedObject::getLocal("DEV-1234")->data()->at("a"), rt::Value("server"));
  // A later reply without a list empties it; settings that are no object count as missing.
  dso->flush();
  ASSERT_TRUE(stepUntil([&] { return synced == 2; }));
  EXPECT_TRUE(dso->getPackageNames().asList()->empty());
  // The two parts are treated differently when a reply lacks them: the package names are emptied,
  // the earlier settings stay.
  EXPECT_EQ(dso->getServerSetting("mode"), rt::Value("a"));
}

TEST_F(DeviceSharedObjectTest, ASilentServerGoesOfflineAfterTwentySecondsAndALateReplyStillMerges) {
  // The delay is real time, while the frames below run as fast as they can. Twenty seconds of the
  // runtime's clock are therefore meant to pass before the six real seconds do.
  reply(R"([{"path": "/", "method": "GET", "delayMs": 6000, "body": "{\"subObjects\": {\"late\": \"yes\"}}"}])");
  double madeAt = rt::Clock::nowMs();
  auto dso = make();
  // Stops just short of the limit, and the next step goes just over it. At 30 frames a second that
  // would be 597 frames and then 6, which makes 20100 ms.
  step(int(19900 * harness->stage().frameRate() / 1000));
  EXPECT_EQ(offline, 0);
  step(int(200 * harness->stage().frameRate() / 1000));
  ASSERT_EQ(offline, 1);
  EXPECT_GE(offlineAtMs - madeAt, 20000);
  // The event may come at most one frame late, as time moves on in whole frames.
  EXPECT_LT(offlineAtMs - madeAt, 20000 + 1000 / harness->stage().frameRate());
  EXPECT_EQ(countLogged("Manual Timeout triggered.  DSO if offline."), 1u);
  // stepUntil sleeps 5 ms in each of up to 2000 rounds, about ten seconds, which leaves room for
  // the delayed reply.
  ASSERT_TRUE(stepUntil([&] { return synced == 1; }));
  EXPECT_EQ(dso->data()->at("late"), rt::Value("yes"));
  // Two failures in a row still raise it once.
  server.setReplies(makerserver::ReplyTable::fromJsonText(R"([{"path": "/", "status": 500}])"));
  dso->flush();
  dso->flush();
  settle(40);
  // The count is still the one from the time-out: the sync in between does not arm the offline
  // event again.
  EXPECT_EQ(offline, 1);
}

TEST_F(DeviceSharedObjectTest, BadRepliesAndFailedRequestsGoOfflineOnceAndMergeNothing) {
  // Starting and stopping a server yields an address with a port on which nothing listens any
  // more, so a connection to it is refused.
  makerserver::MakerServer closed;
  closed.start();
  std::string closedUrl = closed.baseUrl();
  closed.stop();
  struct Case {
    const char* what;
    std::string replies;
    bool refused = false;
    const char* line;
  };
  const Case cases[] = {
      {"an empty object", R"([{"path": "/", "body": "{}"}])", false, "API Error: {}"},
      {"not JSON", R"([{"path": "/", "body": "not json"}])", false, "Error: the reply is not JSON"},
      {"subObjects not an object", R"([{"path": "/", "body": "{\"subObjects\": 5}"}])", false, "Error: subObjects is not an object"},
      {"status 500", R"([{"path": "/", "status": 500, "body": "{\"subObjects\": {\"a\": 1}}"}])", false, "DSO: IO Error event:"},
      {"a dropped connection", R"([{"path": "/", "drop": true}])", false, "DSO: IO Error event:"},
      {"a refused connection", "[]", true, "DSO: IO Error event:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so the stores, counters and log lines of the case before have
    // to go first.
    DeviceSharedObject::reset();
    synced = offline = 0;
    logged.clear();
    reply(c.replies);
    // This must come before the store is made, because the constructor already sends the fetch.
    if (c.refused) rt::runtimeOptions().serverUrl = closedUrl;
    // An identifier of its own gives each case an empty store, on which the size check below
    // relies.
    auto dso = make(std::string("DEV-") + c.what);
    (*dso->data())["mine"] = "kept";
    ASSERT_TRUE(stepUntil([&] { return offline == 1; }));
    settle(5);
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(synced, 0);
    EXPECT_FALSE(dso->synced);
    // The one key is the local "mine". The body of the status 500 case holds a well-formed
    // subObjects, and its key must not be merged either.
    EXPECT_EQ(dso->data()->size(), 1u);
    EXPECT_EQ(countLogged(c.line), 1u);
    rt::runtimeOptions().serverUrl = server.baseUrl();
  }
}

TEST_F(DeviceSharedObjectTest, AReplyLeavesKeysChangedSinceItsRequestAlone) {
  {
    auto seed = rt::SharedObject::getLocal("DEV-1234");
    *seed->data() = {{"written", "1"}, {"untouched", "1"}, {"removed", "1"}};
    // Writes the three keys before the store under test is made, so that they count as old values
    // when its fetch goes out.
    seed->flush();
  }
  reply(R"([{"path": "/", "method": "GET", "delayMs": 300, "body": "{\"subObjects\": {\"written\": \"server\", \"untouched\": \"server\", \"removed\": \"server\", \"added\": \"server\", \"fresh\": \"server\"}}"}])");
  auto dso = make();
  // The player's choices while the fetch is out.
  (*dso->data())["written"] = "2";
  (*dso->data())["added"] = "local";
  dso->data()->erase("removed");
  ASSERT_TRUE(stepUntil([&] { return synced == 1; }));
  struct Case {
    const char* key;
    std::optional<std::string> value;
  };
  // A key keeps its local state if that changed after the request, and a removal counts as a
  // change. So "written" stays 2 and "removed" stays away, although the reply has both, while
  // "untouched" goes from 1 to the server's text.
  const Case cases[] = {{"written", "2"}, {"added", "local"}, {"removed", std::nullopt}, {"untouched", "server"}, {"fresh", "server"}};
  // The ASSERT inside leaves just this function, not the test, so a missing key in the first check
  // does not keep the second from running.
  auto expectMerged = [&](const rt::Record& data) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.key);
      auto it = data->find(c.key);
      if (c.value) {
        ASSERT_NE(it, data->end());
        EXPECT_EQ(it->second, rt::Value(*c.value));
      } else {
        EXPECT_EQ(it, data->end());
      }
    }
  };
  expectMerged(dso->data());
  // The merge saved what it kept: the store read back from disk holds the same.
  dso.reset();
  DeviceSharedObject::reset();
  expectMerged(rt::SharedObject::getLocal("DEV-1234")->data());
}

TEST_F(DeviceSharedObjectTest, OneStorePerIdentifierDumpAndTheUnavailableCalls) {
  auto first = make("DEV-1234");
  auto second = make("DEV-1234");
  // Both stores have listeners, so one sync may be counted once or twice; hence at least one and
  // not exactly one.
  ASSERT_TRUE(stepUntil([&] { return synced >= 1; }));
  // Gives a second fetch, if one were sent, time to reach the server before the requests are
  // counted.
  settle(5);
  EXPECT_EQ(requestsTo("GET", "/"), 1u);
  EXPECT_EQ(first->data(), second->data());
  (*first->data())["coins"] = "50";
  logged.clear();
  first->dump();
  EXPECT_EQ(logged.front(), "[host] Dump--------------");
  EXPECT_EQ(countLogged("[host] coins: 50"), 1u);
  // After closing, the store has no record to list, and dump says so in the log instead of
  // throwing.
  first->close();
  logged.clear();
  first->dump();
  EXPECT_EQ(countLogged("How is it null?"), 1u);
  EXPECT_THROW(first->connect("rtmp://x"), rt::Error);
  // EXPECT_THROW would not look at the message, so the error is caught by hand, and FAIL covers a
  // send that returns.
  try {
    first->send();
    FAIL();
  } catch (const rt::Error& e) {
    EXPECT_STREQ(e.what(), "send() is unavailable for the DeviceSharedObject class");
  }
}

TEST_F(DeviceSharedObjectTest, AnEmptyIdentifierNamesTheUnknownStoreAndOddOnesStayInsideStores) {
  auto dso = make("");
  EXPECT_EQ(dso->parvi, "unknown");
  ASSERT_TRUE(stepUntil([&] { return synced == 1; }));
  EXPECT_EQ(server.requests().front().header("dso-parvi"), "unknown");
  EXPECT_EQ(countLogged("no device identifier"), 1u);
  // Joined to the stores folder as it stands, this would climb out of it and then out of the
  // test's own folder.
  auto odd = make("../../escape/..");
  (*odd->data())["k"] = "v";
  odd->flush();
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
    EXPECT_TRUE(entry.path().string().starts_with((dir_.path() / "stores").string()) || entry.path() == dir_.path() / "stores")
        << entry.path();
  // The walk above sees just the test's folder. From stores, two steps up lead to that folder's
  // parent, so an escaped file would turn up here.
  EXPECT_FALSE(fs::exists(dir_.path().parent_path() / "escape"));
}

}  // namespace
