/*
 * Loads content over HTTP from a server started inside the test, and checks that a scene may come
 * from the network, that code may not, and that a failed request ends as the loader's error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "maker-server/MakerServer.h"
#include "rt/module/LoaderFixture.h"
#include "rt/net/Pump.h"

namespace rt::test {
namespace {

class RemoteContent : public LoaderFixture {
 protected:
  void SetUp() override {
    LoaderFixture::SetUp();
    // The literal of the module body is split after \x7f because the E that follows is a hex digit
    // and would be read as part of the escape. Those first four bytes are enough to make it count
    // as code.
    server.setReplies(makerserver::ReplyTable::fromJson(nlohmann::json::array({
        {{"path", "/scene.json"}, {"body", R"({"scene": 1, "width": 50, "root": {"name": "remote"}})"}},
        {{"path", "/module.so"}, {"body", "\x7f" "ELF remote code"}},
        {{"path", "/missing"}, {"status", 404}, {"body", "no"}},
    })));
    server.start();
  }
  std::string report(const std::string& path) {
    std::string outcome;
    loader->contentLoaderInfo().addEventListener(Event::COMPLETE, [&](Event&) { outcome = "complete"; });
    loader->contentLoaderInfo().addEventListener(ErrorEvent::IO_ERROR, [&](Event& e) {
      outcome = "ioError #" + std::to_string(static_cast<ErrorEvent&>(e).errorID());
    });
    loader->load(URLRequest(server.baseUrl() + path));
    // The answer comes through the network and not with the next event turn, so this pumps until
    // one of the two listeners has set the outcome.
    EXPECT_TRUE(pumpNetworkUntil([&] { return !outcome.empty(); }));
    return outcome;
  }
  makerserver::MakerServer server;
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
};

TEST_F(RemoteContent, AFetchedSceneLoads) {
  EXPECT_EQ(report("/scene.json"), "complete");
  EXPECT_EQ(loader->content()->name(), "remote");
  EXPECT_EQ(loader->contentLoaderInfo().width(), 50);
}

TEST_F(RemoteContent, FetchedCodeNeverRuns) {
  // Code that cannot be opened gives 2124; 2048 shows that this was refused for where it came
  // from.
  EXPECT_EQ(report("/module.so"), "ioError #2048");
  EXPECT_TRUE(loggedContaining("neither packaged nor in the storage directory"));
}

TEST_F(RemoteContent, AFailedFetchIsTheLoadersError) {
  EXPECT_NE(report("/missing"), "complete");
  EXPECT_EQ(loader->content(), nullptr);
}

}  // namespace
}  // namespace rt::test
