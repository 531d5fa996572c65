// The host executable run headless with the game module: the handshake, the one "gameLoad"
// advert, the title stand-in, the Back key's exit question answered YES, the multi-game picker
// starting the game, and the statistics the host sends to the maker's server.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/assets/NamedAssets.h"
#include "maker-server/MakerServer.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/store/TempDirectory.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

class HeadlessRun : public ::testing::Test {
 protected:
  // Runs the host for up to `frames` frames and returns its log (the host adds to a log it finds).
  std::string run(int frames, const std::string& extra = "") {
    fs::remove(path("run.log"));
    std::string command = "LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE " --headless --frames " +
                          std::to_string(frames) + " --storage " + path("storage") + " --log " + path("run.log") + " " +
                          extra + " > " + path("output.txt") + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream log(path("run.log"));
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  // The packaged desktop descriptor with these settings added and the one of `withoutKey`
  // taken out; the path of the copy.
  std::string descriptorWith(const std::string& settings, const std::string& withoutKey = "") {
    std::ifstream packaged("app/skyrend-app.xml");
    std::string descriptor((std::istreambuf_iterator<char>(packaged)), {});
    if (!withoutKey.empty()) {
      auto at = descriptor.find("<text xml:lang=\"" + withoutKey + "\">");
      EXPECT_NE(at, std::string::npos) << withoutKey;
      if (at != std::string::npos) descriptor.erase(at, descriptor.find("</text>", at) + 7 - at);
    }
    auto end = descriptor.find("</description>");
    EXPECT_NE(end, std::string::npos);
    if (end == std::string::npos) return "";
    descriptor.insert(end, settings);
    std::ofstream(path("descriptor.xml")) << descriptor;
    return path("descriptor.xml");
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

 private:
  rt::test::TempDirectory dir_;
};

TEST_F(HeadlessRun, TheGameConnectsAsksForOneAdvertAndReachesTheTitle) {
  std::string log = run(600, "--screenshot 600:" + path("title.png"));
  EXPECT_EQ(count(log, "command mvGameReady com.morvane.skyrend"), 1) << log;
  EXPECT_EQ(count(log, "[host] show advertisement:gameLoad"), 1) << log;
  EXPECT_EQ(count(log, "API log:title screen"), 1) << log;
  EXPECT_GT(fs::file_size(path("title.png")), 1000u);
}

// Each line appears in the log after the one before it.
::testing::AssertionResult inOrder(const std::string& log, const std::vector<std::string>& lines) {
  std::size_t from = 0;
  for (const auto& line : lines) {
    auto at = log.find(line, from);
    if (at == std::string::npos) return ::testing::AssertionFailure() << "missing or out of order: " << line << "\n" << log;
    from = at + line.size();
  }
  return ::testing::AssertionSuccess();
}

TEST_F(HeadlessRun, StartUpRunsInItsOrderAndTheAdvertAdaptersInTheirs) {
  struct Case {
    const char* what;
    std::string settings;
    std::vector<std::string> lines;
    const char* without = "";
  };
  const Case cases[] = {
      {"the packaged descriptor",
       "",
       {"immediateStartup()", "Starting DSO with context:desktop", "Desktop Context", "Intersitial Ad Manager Created",
        "RewardAdManager()", "delayedStartup", "Creating QuickLaunchManager", "Single.", "Game Wrapper Created.",
        "Fully Initialized.", "Loading game:game", "GameWrapper::onSplashComplete::", "begin loading 'game'",
        "command mvGameReady com.morvane.skyrend"}},
      // Named out of their order in the descriptor, the adapters still start in the fixed order.
      {"with advert keys",
       "<text xml:lang=\"mco\"></text><text xml:lang=\"vun\">v</text><text xml:lang=\"hua\"></text>"
       "<text xml:lang=\"mbr\"></text><text xml:lang=\"adm\">a</text><text xml:lang=\"pmp\"></text>",
       {"immediateStartup()", "Desktop Context", "Created Ad Provider:admob", "Ad network stand-in: mediabrix",
        "Created Ad Provider:huale", "Created Ad Provider:vungle", "Created Ad Provider:mobilecore", "delayedStartup", "Fully Initialized.", "begin loading 'game'"}},
      // Without `dbg` the host log, the console log with its level and the game's commands still
      // reach the log; only the fixed start-up lines go to the device log.
      {"without dbg",
       "",
       {"[device] MVGameWrapper: immediateStartup()", "[host] Desktop Context", "[device] MVGameWrapper: delayedStartup",
        "[host] Fully Initialized.", "[console:0] Init Container.", "[host] begin loading 'game'",
        "command mvGameReady com.morvane.skyrend"},
       "dbg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string descriptor = descriptorWith(c.settings, c.without);
    ASSERT_FALSE(descriptor.empty());
    std::string log = run(200, "--descriptor " + descriptor);
    EXPECT_TRUE(inOrder(log, c.lines));
    if (c.settings.empty()) {
      EXPECT_EQ(count(log, "Ad network stand-in: ") + count(log, "Created Ad Provider:"), 0) << log;
    }
  }
}

TEST_F(HeadlessRun, TheBackKeyAsksToExitAndYesQuitsTheHost) {
  // Where YES stands: the question panel centred on the 1024 x 600 stage, YES at (23, 125) in it.
  auto panel = generateMCByString("ARE_YOU_SURE_LNK");
  auto button = generateMCByString("BUTTON_LNK");
  int x = int((1024 - panel->width()) / 2 + 23 + button->width() / 2);
  int y = int((600 - panel->height()) / 2 + 125 + button->height() / 2);
  std::ofstream(path("input.txt")) << "300 key down 16777238\n300 key up 16777238\n"
                                   << "340 pointer down " << x << " " << y << "\n341 pointer up " << x << " " << y << "\n";
  std::string log = run(600, "--input " + path("input.txt"));
  EXPECT_EQ(count(log, "command mvRequestQuitGame com.morvane.skyrend"), 1) << log;
  EXPECT_NE(log.find("application exit 0"), std::string::npos) << log;
}

TEST_F(HeadlessRun, InMultiModeThePickerShowsAndItsGameButtonStartsTheGame) {
  std::string multi = descriptorWith("<text xml:lang=\"mod\">multi</text>\n");
  ASSERT_FALSE(multi.empty());
  // The game's button stands at the top of the picker's first page.
  std::ofstream(path("input.txt")) << "160 pointer down 512 181\n161 pointer up 512 181\n";
  std::string log = run(400, "--descriptor " + multi + " --screenshot 150:" + path("picker.png") + " --input " +
                                 path("input.txt"));
  EXPECT_NE(log.find("Loading the picker module."), std::string::npos) << log;
  EXPECT_NE(log.find("child name: btn_loadgame_game"), std::string::npos) << log;
  rt::SurfaceRef shot = rt::loadPngSurface(path("picker.png"));
  ASSERT_TRUE(shot);
  std::uint32_t button = reinterpret_cast<const std::uint32_t*>(shot.data() + 181 * shot.stride())[512];
  int r = (button >> 16) & 0xFF, g = (button >> 8) & 0xFF, b = button & 0xFF;
  EXPECT_TRUE(g > r + 40 && g > b + 40) << "not the picker's green game button: " << std::hex << button;
  EXPECT_LT(log.find("child name: btn_loadgame_game"), log.find("command mvGameReady com.morvane.skyrend")) << log;
  EXPECT_EQ(count(log, "API log:title screen"), 1) << log;
}

TEST_F(HeadlessRun, TheMakersServerHearsTheStartBeforeTheLaunchAndTheLoadAfterIt) {
  makerserver::MakerServer server;
  server.start();
  run(300, "--server " + server.baseUrl());
  auto requests = server.requests();
  auto indexOf = [&](int stat) {
    std::string pair = "stat=" + std::to_string(stat);
    for (std::size_t i = 0; i < requests.size(); ++i) {
      const std::string& q = requests[i].query + "&" + requests[i].body + "&";
      if (q.find(pair + "&") != std::string::npos) return long(i);
    }
    return -1L;
  };
  ASSERT_NE(indexOf(36), -1) << server.requestsJson().dump(1);
  EXPECT_LT(indexOf(36), indexOf(1));
  EXPECT_LT(indexOf(1), indexOf(8));
}

TEST_F(HeadlessRun, TheStoreBuildShowsTheSimulatedAdvertWhichPausesTheGameAndClosesByItself) {
  std::string log = run(420, "--descriptor app/skyrend-adverts.xml --screenshot 150:" + path("advert.png"));
  EXPECT_TRUE(inOrder(log, {"Google Context", "show advertisement:gameLoad", "[sim] admob interstitial shown at",
                            "sending pause command to game", "notice mvwGamePausing",
                            "sending resume commmand to game", "[sim] admob interstitial closed: completed",
                            "notice mvwGameResumed"}));
  EXPECT_EQ(count(log, "[sim] admob interstitial shown at"), 1) << log;
  EXPECT_EQ(count(log, "API log:title screen"), 1) << log;
  EXPECT_GT(fs::file_size(path("advert.png")), 1000u);
}

}  // namespace
}  // namespace skyrend
