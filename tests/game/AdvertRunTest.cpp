// The store build run headless as a process: a rewarded video through the channel test game
// with the Supersonic network, from the offer to the success overlay, at two screen sizes;
// runs whose two advertising feeds are dead, slow, failing or malformed; the picker's
// house-advert box; mediation mode; and the two video networks with screens of their own.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "maker-server/MakerServer.h"
#include "rt/app/ImageCompare.h"
#include "rt/store/TempDirectory.h"
#include "support/RunLog.h"
#include "support/Screenshot.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;
using testsupport::count;
using testsupport::inOrder;
using testsupport::readText;
using testsupport::Shot;

// The overlays' own colours and those of what lies under them.
constexpr std::uint32_t kPanel = 0x1b2d45, kGreenButton = 0x2f7d3a, kGame = 0x1e3a5f, kAdvert = 0x14202e,
                        kAdvertButton = 0xe8a33d, kGold = 0xf2c14e;

class AdvertRun : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string log, output;
  };
  void SetUp() override { server_.start(); }
  Outcome run(int frames, const std::vector<std::string>& args) {
    fs::remove(path("run.log"));
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE " --headless --frames " +
                          std::to_string(frames) + " --storage " + path("storage") + " --log " + path("run.log");
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " > " + path("output.txt") + " 2>&1";
    int status = std::system(command.c_str());
    return {status, readText(path("run.log")), readText(path("output.txt"))};
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  // The store descriptor with these settings added.
  std::string storeDescriptor(const std::string& settings) {
    std::string descriptor = readText("app/skyrend-adverts.xml");
    descriptor.insert(descriptor.find("</description>"), settings);
    std::ofstream(path("descriptor.xml")) << descriptor;
    return path("descriptor.xml");
  }
  // The packaged descriptor for the Nook store with these settings added, written as `name`.
  std::string nookDescriptor(const std::string& name, const std::string& settings) {
    std::string descriptor = readText("app/skyrend-app.xml");
    descriptor.insert(descriptor.find("</description>"), settings);
    descriptor.replace(descriptor.find("<text xml:lang=\"ctx\">desktop</text>"), 36, "<text xml:lang=\"ctx\">nook</text>");
    std::ofstream(path(name)) << descriptor;
    return path(name);
  }
  // The packaged files with the channel test game as the game module.
  std::string appWithTestGame() {
    fs::path copy = dir_.path() / "app";
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator("app"))
      if (entry.path().extension() != ".so") fs::copy(entry.path(), copy / entry.path().filename());
    fs::create_symlink(fs::absolute("app/channel_test_game.so"), copy / "game.so");
    return copy.string();
  }

  makerserver::MakerServer server_;
  rt::test::TempDirectory dir_;
};

// The player taps the game, which asks for a video: the offer, "Sure!", "Watch video", the
// simulated video plays to its end and the success overlay says so for ten seconds.
TEST_F(AdvertRun, ARewardedVideoFromTheOfferToTheBonus) {
  struct Case {
    const char* size;
    std::string settings;
    double scaleX, scaleY;  // of the overlays on the window
  };
  const Case cases[] = {
      {"1024x600", "", 1, 1},
      {"800x480", "<text xml:lang=\"stg\">noScaleForced</text>", 800.0 / 1024, 480.0 / 600},
  };
  std::string app = appWithTestGame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    fs::remove_all(path("storage"));
    std::string descriptor = storeDescriptor(
        "<text xml:lang=\"ssa\">applicationKey,sim-supersonic-key</text>"
        "<text xml:lang=\"var\">channelTestOnClick,isRewardedVideoAvailable requestRewardedVideo</text>" + c.settings);
    auto at = [&](double x, double y) {
      return std::to_string(int(x * c.scaleX)) + " " + std::to_string(int(y * c.scaleY));
    };
    std::ofstream(path("input.txt")) << "300 pointer down " << at(900, 560) << "\n301 pointer up " << at(900, 560) << "\n"
                                     << "330 pointer down " << at(387, 432) << "\n331 pointer up " << at(387, 432) << "\n"
                                     << "360 pointer down " << at(387, 432) << "\n361 pointer up " << at(387, 432) << "\n";
    std::string tag = std::string(c.size) + "-";
    auto shot = [&](int frame, const std::string& name) {
      return "--screenshot=" + std::to_string(frame) + ":" + path(tag + name + ".png");
    };
    auto outcome = run(900, {"--descriptor", descriptor, "--app-dir", app, "--server", server_.baseUrl(), "--size", c.size,
                             "--input", path("input.txt"), shot(320, "offer"), shot(350, "claim"), shot(400, "video"),
                             shot(520, "bonus"), shot(890, "after")});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& log = outcome.log;
    EXPECT_TRUE(inOrder(log, {"Reward Ad Manager Created v2", "Rewarded Ad Network jsonReady: added supersonic",
                              "API log:direct call isRewardedVideoAvailable: true", "RewardAdManager::showOptIn",
                              "RewardAdManager::userOptIn", "[sim] supersonic rewarded shown",
                              "sending pause command to game", "notice mvwGamePausing",
                              "[sim] supersonic rewarded closed: completed", "notice rewardVideoComplete",
                              "RewardAdManager: stage overlay added", "notice mvwGameResumed",
                              "RewardAdManager: Closing Overlays from Timer"}));
    EXPECT_EQ(count(log, "notice rewardVideoComplete"), 1) << log;
    EXPECT_EQ(count(log, "notice rewardVideoFail"), 0) << log;
    // The start advert's and the video's.
    EXPECT_EQ(count(log, "notice mvwGamePausing"), 2) << log;
    EXPECT_EQ(count(log, "notice mvwGameResumed"), 2) << log;

    // The offer: a dark panel over the dimmed game, the green "Sure!" on its left.
    Shot offer(path(tag + "offer.png")), claim(path(tag + "claim.png")), video(path(tag + "video.png")),
        bonus(path(tag + "bonus.png")), after(path(tag + "after.png"));
    ASSERT_TRUE(offer.loaded() && claim.loaded() && video.loaded() && bonus.loaded() && after.loaded());
    EXPECT_GT(offer.share(0.3, 0.4, 0.7, 0.6, kPanel), 0.5) << "no panel";
    EXPECT_GT(offer.share(0.3, 0.68, 0.45, 0.76, kGreenButton), 0.5) << "no button on the left";
    EXPECT_LT(offer.share(0, 0, 1, 1, kGame), 0.01) << "the game is not dimmed";
    EXPECT_GT(offer.share(0.4, 0.36, 0.6, 0.42, kGold, 40), 0.05) << "no title";
    // The claim: the same panel, another text and the same green place.
    EXPECT_GT(claim.share(0.3, 0.4, 0.7, 0.6, kPanel), 0.5);
    EXPECT_GT(claim.share(0.3, 0.68, 0.45, 0.76, kGreenButton), 0.5);
    int differing = 0;
    for (int y = int(0.45 * offer.height()); y < int(0.6 * offer.height()); ++y)
      for (int x = 0; x < offer.width(); ++x) differing += offer.pixel(x, y) != claim.pixel(x, y);
    EXPECT_GT(differing, 200) << "the offer's text did not change";
    // The video covers the stage with its three buttons.
    EXPECT_GT(video.share(0, 0, 1, 0.5, kAdvert), 0.8);
    EXPECT_GT(video.share(0, 0.65, 1, 0.73, kAdvertButton), 0.3);
    // The bonus: the panel with its OK button in the middle; then the game again.
    EXPECT_GT(bonus.share(0.3, 0.4, 0.7, 0.6, kPanel), 0.5);
    EXPECT_GT(bonus.share(0.45, 0.68, 0.55, 0.76, kGreenButton), 0.5);
    EXPECT_GT(after.share(0, 0, 1, 1, kGame), 0.8) << "the overlay is still up";
  }
}

// Whatever the two feeds do, the game reaches its title, frames keep coming, and the start
// advert goes to the network the host knows without weights.
TEST_F(AdvertRun, DeadSlowFailingOrMalformedFeedsLeaveTheGameRunning) {
  struct Case {
    const char* what;
    std::string replies;
    bool closedPort;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a closed port", "[]", true, {"[host] error receiving json data", "[host] RewardAdManager: error receiving json data"}},
      {"replies held past the run",
       R"([{"path": "/api/network", "delayMs": 120000, "body": "{}"},
           {"path": "/api/getRewardedAdOrder", "delayMs": 120000, "body": "[]"}])",
       false, {}},
      {"status 500", R"([{"path": "/api/network", "status": 500}, {"path": "/api/getRewardedAdOrder", "status": 500}])",
       false, {"[host] error receiving json data", "[host] RewardAdManager: error receiving json data"}},
      {"malformed replies",
       R"([{"path": "/api/network", "body": "{\"network\": 5, \"packageNetworkWeights\": [1"},
           {"path": "/api/getRewardedAdOrder", "body": "{\"error\": \"busy\"}"}])",
       false, {"[host] Ad Network jsonReady.{\"network\": 5", "RewardAdManager: error getting needed information from json data"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(path("storage"));
    makerserver::MakerServer feeds(makerserver::ReplyTable::fromJsonText(c.replies));
    feeds.start();
    std::string url = feeds.baseUrl();
    if (c.closedPort) feeds.stop();
    auto outcome = run(600, {"--descriptor", "app/skyrend-adverts.xml", "--server", url, "--screenshot",
                             "599:" + path("last.png")});
    feeds.stop();
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(outcome.output.find("Sanitizer"), std::string::npos) << outcome.output;
    const std::string& log = outcome.log;
    for (const auto& line : c.lines) EXPECT_EQ(count(log, line), 1) << line << "\n" << log;
    EXPECT_GE(count(log, "We haven't gotten our network weights yet. We default to Admob."), 1) << log;
    EXPECT_GE(count(log, "\n[sim] admob interstitial shown at"), 1) << log;
    EXPECT_EQ(count(log, "\n[sim] admob interstitial shown at"), count(log, " interstitial shown at") / 2)
        << "every advert on the default network (each line also reaches the device log)\n" << log;
    EXPECT_EQ(count(log, "API log:screen title"), 1) << log;
    EXPECT_TRUE(fs::exists(path("last.png"))) << "the last frame came";
  }
}

// The multi-game picker of the Nook store with its house-advert box on the placeholder at
// (700, 300): offline, the packaged list's advert; with the server, the selector's, counted
// as viewed and, after the tap, as followed.
TEST_F(AdvertRun, ThePickerShowsItsHouseAdvertAndATapFollowsItsLink) {
  std::string picker = nookDescriptor("picker.xml", "<text xml:lang=\"mod\">multi</text>");
  std::ofstream(path("tap.txt")) << "330 pointer down 850 425\n331 pointer up 850 425\n";
  for (bool online : {false, true}) {
    SCOPED_TRACE(online ? "with the server" : "offline");
    fs::remove_all(path("storage"));
    server_.clearRequests();
    std::vector<std::string> args = {"--descriptor", picker, "--input", path("tap.txt"),
                                     "--screenshot=320:" + path("picker.png")};
    if (online) args.insert(args.end(), {"--server", server_.baseUrl()});
    // Frames enough after the tap for its statistics to reach the server on a busy machine.
    auto outcome = run(1200, args);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& log = outcome.log;
    if (online) {
      EXPECT_EQ(count(log, "[ERROR] could not load ad from server"), 0) << log;
    } else {
      EXPECT_TRUE(inOrder(log, {"Loading Ad InGameAd: ", "/selector/ads/?d=nook&g=picker",
                                "[ERROR] could not load ad from server. We will load local version.:",
                                "loading:ads/adverts-nook.xml", "Creating ad rotator..", "showingAd"}))
          << log;
    }
    // The tap reaches the Nook store's product page through the context's link handler.
    EXPECT_TRUE(inOrder(log, {"Creating ad rotator..", "showingAd", "nookshop: showProductDetails 2940043417329"})) << log;
    Shot picker(path("picker.png"));
    ASSERT_TRUE(picker.loaded());
    // The box's picture: its orange sky over the placeholder, its blue button low in it.
    EXPECT_GT(picker.share(700.0 / 1024, 310.0 / 600, 1000.0 / 1024, 340.0 / 600, 0xe9823c, 30), 0.3);
    EXPECT_GT(picker.share(790.0 / 1024, 495.0 / 600, 910.0 / 1024, 525.0 / 600, 0x285aaa, 30), 0.5);
    if (!online) continue;
    std::vector<std::string> asked;
    for (const auto& r : server_.requests()) asked.push_back(r.path + "?" + r.query);
    std::string all;
    for (const auto& a : asked) all += a + "\n";
    EXPECT_TRUE(inOrder(all, {"/selector/ads/?d=nook&g=picker", "stat=9", "stat=5&data=7", "stat=6&data=2940043417329"})) << all;
  }
}

// The game asks for its house-advert box through the game module's command: the Nook store's
// packaged advert goes over the game at the game's point.
TEST_F(AdvertRun, TheGamesHouseAdvertGoesOverTheGame) {
  std::string descriptor = nookDescriptor("game.xml", "<text xml:lang=\"var\">channelTestOnClick,!showAd:100+80</text>");
  std::ofstream(path("input.txt")) << "200 pointer down 900 560\n201 pointer up 900 560\n";
  auto outcome = run(300, {"--descriptor", descriptor, "--app-dir", appWithTestGame(), "--input", path("input.txt"),
                           "--screenshot=290:" + path("game.png")});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_TRUE(inOrder(outcome.log, {"showing ad", "loading:ads/adverts-nook.xml", "Creating ad rotator..", "showingAd"}))
      << outcome.log;
  Shot game(path("game.png"));
  ASSERT_TRUE(game.loaded());
  EXPECT_GT(game.share(100.0 / 1024, 90.0 / 600, 400.0 / 1024, 120.0 / 600, 0xe9823c, 30), 0.3) << "no box at the game's point";
  EXPECT_GT(game.share(0.5, 0.6, 1, 1, kGame), 0.5) << "the game is not under the box";
}

// Mediation mode: the start advert comes up on the library's own panel and is dismissed; no
// network weights are asked; an achievement video through the test game is granted and then
// dismissed; and with a kind whose screen is the game's, the game's opt-in is asked instead.
TEST_F(AdvertRun, MediationModeRunsInterstitialsAndVideosThroughTheLibrary) {
  struct Case {
    const char* what;
    bool libraryScreen;
  };
  std::string app = appWithTestGame();
  for (const Case& c : {Case{"the library's screen", true}, Case{"the game's opt-in", false}}) {
    SCOPED_TRACE(c.what);
    fs::remove_all(path("storage"));
    server_.clearRequests();
    auto device = nlohmann::json::parse(readText("app/sim.json"));
    device["adNetworks"]["mediation"]["success"] = {{"providesGUI", c.libraryScreen}, {"networkName", "simvideo"}};
    std::ofstream(path("sim.json")) << device.dump();
    std::string descriptor = storeDescriptor(
        "<text xml:lang=\"pellix\">includeSuccess,true;includeHelper,true;includeNeutral,true</text>"
        "<text xml:lang=\"var\">channelTestOnClick,supplyRewardUI:@optIn isRewardedVideoAvailable:achievement+Bonus "
        "requestRewardedVideo</text>");
    std::ofstream(path("input.txt")) << "300 pointer down 900 560\n301 pointer up 900 560\n";
    auto outcome = run(600, {"--descriptor", descriptor, "--app-dir", app, "--server", server_.baseUrl(), "--sim",
                             path("sim.json"), "--input", path("input.txt"), "--screenshot=170:" + path("start.png")});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& log = outcome.log;
    EXPECT_TRUE(inOrder(log, {"InterstitialAdManagerBrennik:: constructor", "InterstitialAdManagerBrennik:: showAd",
                              "[sim] mediation interstitial shown", "[sim] mediation interstitial closed: completed",
                              "notice interstitialDismissed"}))
        << log;
    for (const auto& r : server_.requests()) EXPECT_NE(r.path, "/api/network");
    Shot start(path("start.png"));
    ASSERT_TRUE(start.loaded());
    EXPECT_GT(start.share(0, 0, 1, 0.5, kAdvert), 0.8) << "the library's panel is not up";
    EXPECT_TRUE(inOrder(log, {"API log:direct call isRewardedVideoAvailable: true", "RewardAdManagerBrennik::requestRewardedVideo"}))
        << log;
    if (c.libraryScreen) {
      EXPECT_TRUE(inOrder(log, {"[sim] mediation success shown", "notice rewardVideoComplete", "notice rewardVideoDismissed"}))
          << log;
      EXPECT_EQ(count(log, "notice rewardVideoComplete"), 1) << log;
      EXPECT_EQ(count(log, "notice rewardVideoDismissed"), 1) << log;
      EXPECT_EQ(count(log, "opt-in offered"), 0) << log;
    } else {
      EXPECT_EQ(count(log, "API log:opt-in offered achievement Bonus"), 1) << log;
      EXPECT_EQ(count(log, "[sim] mediation success shown"), 0) << log;
      EXPECT_EQ(count(log, "notice rewardVideo"), 0) << log;
    }
  }
}

// Adapter mode with MediaBrix and HyprMX: the game's first "help" request plays MediaBrix's
// rescue video on the network's own screen, which tells the game; the rescue zone has nothing
// more, so the second goes to HyprMX, registered once the advertising id came, through the
// host's offer.
TEST_F(AdvertRun, MediaBrixPlaysTheRescueVideoAndHyprMXTheNext) {
  auto device = nlohmann::json::parse(readText("app/sim.json"));
  device["adNetworks"]["mediabrix"]["Android_Rescue"] = {{"fill", {"fill", "nofill"}}};
  std::ofstream(path("sim.json")) << device.dump();
  std::string descriptor = storeDescriptor(
      "<text xml:lang=\"mbr\">appID,sim-mediabrix;mode,rescue;helpTitle,Stuck?</text>"
      "<text xml:lang=\"hyp\">distributorId,sim-distributor;propertyId,sim-property</text>"
      "<text xml:lang=\"var\">channelTestOnClick,isRewardedVideoAvailable:help requestRewardedVideo</text>");
  std::ofstream(path("input.txt")) << "300 pointer down 900 560\n301 pointer up 900 560\n"
                                   << "450 pointer down 900 560\n451 pointer up 900 560\n"
                                   << "480 pointer down 387 432\n481 pointer up 387 432\n"
                                   << "510 pointer down 387 432\n511 pointer up 387 432\n";
  auto outcome = run(700, {"--descriptor", descriptor, "--app-dir", appWithTestGame(), "--server", server_.baseUrl(),
                           "--sim", path("sim.json"), "--input", path("input.txt")});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string& log = outcome.log;
  EXPECT_TRUE(inOrder(log, {"Creating MediaBrix Ad Manager.", "Creating HyprMX Manager", "HyprMX Manager - using Id from Google",
                            "HyprMX Manager - init complete",
                            "API log:direct call isRewardedVideoAvailable: true",
                            "MediaBrix :MediaBrix:: Android_Rescue:Showing", "[sim] mediabrix Android_Rescue shown",
                            "MediaBrix :Android_Rescue:onAdClosed & Rescue/View", "notice rewardVideoComplete",
                            "MediaBrix :Android_Rescue:onAdUnavailable", "found:hyprmx", "RewardAdManager::showOptIn",
                            "RewardAdManager::userOptIn", "[sim] hyprmx offer shown", "HyprMX: Reward successfully completed!",
                            "notice rewardVideoComplete", "RewardAdManager: stage overlay added"}))
      << log;
  EXPECT_EQ(count(log, "notice rewardVideoComplete"), 2) << log;
  EXPECT_EQ(count(log, "notice rewardVideoFail"), 0) << log;
  EXPECT_EQ(count(log, "[host] RewardAdManager::showOptIn"), 1) << "MediaBrix brings its own offer\n" << log;
}

}  // namespace
}  // namespace skyrend
