// The host executable run headless with the game module: the handshake, the one "gameLoad"
// advert, the title, the Back key's exit question answered YES, the multi-game picker
// starting the game, and the statistics the host sends to the maker's server.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/assets/NamedAssets.h"
#include "maker-server/MakerServer.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/store/TempDirectory.h"
#include "support/RunLog.h"
#include "support/Screenshot.h"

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
    std::ifstream packaged(fs::path(SKYREND_EXE).parent_path() / "app" / "skyrend-app.xml");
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
  // A tap on the cross of the desktop's test message (its 600 x 300 panel centred, the cross at
  // (548, 4) in it), which shows over the title from the game's "gameLoad" advert on.
  static std::string closeTestMessage(int frame) {
    return std::to_string(frame) + " pointer down 784 178\n" + std::to_string(frame + 1) + " pointer up 784 178\n";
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
  std::ofstream(path("input.txt")) << closeTestMessage(200);
  std::string log = run(600, "--screenshot 600:" + path("title.png") + " --input " + path("input.txt"));
  EXPECT_EQ(count(log, "command mvGameReady com.morvane.skyrend"), 1) << log;
  EXPECT_EQ(count(log, "[host] show advertisement:gameLoad"), 1) << log;
  EXPECT_EQ(count(log, "API log:screen title"), 1) << log;
  // What the title shows and a blank, white or half-drawn frame does not: the dusk sky, dark
  // blue above and warm below, the logo's white word across the middle, the aircraft's roundels.
  rt::SurfaceRef shot = rt::loadPngSurface(path("title.png"));
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot.width(), 1024);
  ASSERT_EQ(shot.height(), 600);
  auto pixel = [&](int x, int y) {
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(shot.data() + y * shot.stride())[x];
    return std::array<int, 3>{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
  };
  auto countIn = [&](int x0, int y0, int x1, int y1, auto&& wanted) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += wanted(pixel(x, y));
    return n;
  };
  auto white = [](std::array<int, 3> c) { return c[0] > 230 && c[1] > 230 && c[2] > 230; };
  auto roundelRed = [](std::array<int, 3> c) { return c[0] > 170 && c[1] < 80 && c[2] < 80; };
  // The fire drifts over the sky: the top rows on average.
  std::array<int, 3> sky{};
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 1024; ++x)
      for (int c = 0; c < 3; ++c) sky[c] += pixel(x, y)[c];
  auto [skyR, skyG, skyB] = std::array<int, 3>{sky[0] / 30720, sky[1] / 30720, sky[2] / 30720};
  EXPECT_TRUE(skyB > skyR + 12 && skyR + skyG + skyB < 300) << "no dark blue sky at the top: " << skyR << "," << skyG << "," << skyB;
  auto [lowR, lowG, lowB] = pixel(512, 590);
  EXPECT_GT(lowR, lowB + 30) << "no warm haze at the bottom: " << lowR << "," << lowG << "," << lowB;
  EXPECT_EQ(countIn(0, 0, 1024, 100, white), 0) << "white above the title";
  EXPECT_GT(countIn(300, 330, 720, 390, white), 2000) << "no title word";
  EXPECT_GT(countIn(0, 0, 1024, 600, roundelRed), 40) << "no roundels";
}

using testsupport::inOrder;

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
        "Reward Ad Manager Created v2", "delayedStartup", "Creating QuickLaunchManager", "Single.", "Game Wrapper Created.",
        "Fully Initialized.", "Loading game:game", "GameWrapper::onSplashComplete::", "begin loading 'game'",
        "command mvGameReady com.morvane.skyrend"}},
      // Named out of their order in the descriptor, the adapters still start in the fixed order.
      {"with advert keys",
       "<text xml:lang=\"mco\"></text><text xml:lang=\"vun\">v</text><text xml:lang=\"hua\"></text>"
       "<text xml:lang=\"mbr\"></text><text xml:lang=\"adm\">a</text><text xml:lang=\"pmp\"></text>",
       {"immediateStartup()", "Desktop Context", "Created Ad Provider:admob", "Creating MediaBrix Ad Manager.",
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
      EXPECT_EQ(count(log, "Creating MediaBrix Ad Manager.") + count(log, "Created Ad Provider:"), 0) << log;
    }
  }
}

// Where the exit question's YES stands: the panel centred on the 1024 x 600 stage, YES at
// (23, 125) in it.
std::pair<int, int> exitYesButton() {
  auto panel = generateMCByString("ARE_YOU_SURE_LNK");
  auto button = generateMCByString("BUTTON_LNK");
  return {int((1024 - panel->width()) / 2 + 23 + button->width() / 2),
          int((600 - panel->height()) / 2 + 125 + button->height() / 2)};
}

TEST_F(HeadlessRun, TheBackKeyAsksToExitAndYesQuitsTheHost) {
  auto [x, y] = exitYesButton();
  std::ofstream(path("input.txt")) << closeTestMessage(200) << "300 key down 16777238\n300 key up 16777238\n"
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
  std::string log = run(700, "--descriptor " + multi + " --screenshot 150:" + path("picker.png") + " --input " +
                                 path("input.txt"));
  EXPECT_NE(log.find("Loading the picker module."), std::string::npos) << log;
  EXPECT_NE(log.find("child name: btn_loadgame_game"), std::string::npos) << log;
  rt::SurfaceRef shot = rt::loadPngSurface(path("picker.png"));
  ASSERT_TRUE(shot);
  std::uint32_t button = reinterpret_cast<const std::uint32_t*>(shot.data() + 181 * shot.stride())[512];
  int r = (button >> 16) & 0xFF, g = (button >> 8) & 0xFF, b = button & 0xFF;
  EXPECT_TRUE(g > r + 40 && g > b + 40) << "not the picker's green game button: " << std::hex << button;
  EXPECT_LT(log.find("child name: btn_loadgame_game"), log.find("command mvGameReady com.morvane.skyrend")) << log;
  EXPECT_EQ(count(log, "API log:screen title"), 1) << log;
}

TEST_F(HeadlessRun, InMultiModeTheBackKeyAsksTheGameAndYesBringsBackAPickerThatStartsItAgain) {
  std::string multi = descriptorWith("<text xml:lang=\"mod\">multi</text>\n");
  ASSERT_FALSE(multi.empty());
  auto [x, y] = exitYesButton();
  std::ofstream script(path("input.txt"));
  // Each game reaches its title (the studio splash and the pre-render pass) before the Back key.
  for (int start : {160, 680})
    script << start << " pointer down 512 181\n" << start + 1 << " pointer up 512 181\n" << closeTestMessage(start + 200)
           << start + 440 << " key down 16777238\n" << start + 440 << " key up 16777238\n"
           << start + 470 << " pointer down " << x << " " << y << "\n" << start + 471 << " pointer up " << x << " " << y << "\n";
  script.close();
  std::string log = run(1200, "--descriptor " + multi + " --screenshot 670:" + path("picker-again.png") + " --input " +
                                 path("input.txt"));
  EXPECT_EQ(count(log, "API log:screen title"), 2) << log;
  EXPECT_EQ(count(log, "command mvRequestQuitGame com.morvane.skyrend"), 2) << log;
  EXPECT_EQ(count(log, "application exit"), 0) << log;
  // The question's layer left with the game: the picker's plain background shows where it stood.
  rt::SurfaceRef shot = rt::loadPngSurface(path("picker-again.png"));
  ASSERT_TRUE(shot);
  std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(shot.data() + 200 * shot.stride())[320];
  EXPECT_EQ(pixel & 0xFFFFFF, 0x16283Fu) << std::hex << pixel;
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

// Before the splash and between the splash and the game's first frame the stage shows the
// splash's background colour (black unless `bgc` says), never white.
TEST_F(HeadlessRun, TheFramesAroundTheSplashShowItsBackgroundNeverWhite) {
  struct Case {
    const char* what;
    std::string settings;
    std::uint32_t background;
  };
  const Case cases[] = {
      {"no bgc", "", 0x000000},
      {"bgc in hexadecimal", "<text xml:lang=\"bgc\">0x203040</text>", 0x203040},
  };
  const int frames[] = {1, 29, 120, 122};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string descriptor = descriptorWith(c.settings);
    ASSERT_FALSE(descriptor.empty());
    std::string shots;
    for (int frame : frames) shots += " --screenshot " + std::to_string(frame) + ":" + path("f" + std::to_string(frame) + ".png");
    run(122, "--descriptor " + descriptor + shots);
    for (int frame : frames) {
      rt::SurfaceRef shot = rt::loadPngSurface(path("f" + std::to_string(frame) + ".png"));
      ASSERT_TRUE(shot) << frame;
      int white = 0;
      for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
          if ((reinterpret_cast<const std::uint32_t*>(shot.data() + y * shot.stride())[x] & 0xFFFFFF) == 0xFFFFFF) ++white;
      // The host's small "Loading..." text is white; a white stage is all of it.
      EXPECT_LT(white, shot.width() * shot.height() / 100) << "frame " << frame;
      // By frame 120 the game may already show its own first screen (the pre-render's dark
      // progress page), so only the frames of the splash must show the splash's colour.
      if (frame >= 120) continue;
      std::uint32_t corner = reinterpret_cast<const std::uint32_t*>(shot.data() + (shot.height() - 1) * shot.stride())[shot.width() - 1];
      EXPECT_EQ(corner & 0xFFFFFF, c.background) << "frame " << frame << ": " << std::hex << corner;
    }
  }
}

// The terminal shows a host line once; the log file keeps its copies in the device log (and,
// with `dbg` "true", in the debug output).
TEST_F(HeadlessRun, TheTerminalShowsEachHostLineOnceAndTheLogFileKeepsItsCopies) {
  struct Case {
    const char* dbg;
    std::vector<std::string> copies;  // of "[host] Desktop Context" in the log file
  };
  const Case cases[] = {
      {"logcat", {"[device] MVGameWrapper: Desktop Context"}},
      {"true", {"[device] MVGameWrapper: Desktop Context", "[DEBUG]Desktop Context"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dbg);
    std::string descriptor = descriptorWith(std::string("<text xml:lang=\"dbg\">") + c.dbg + "</text>", "dbg");
    ASSERT_FALSE(descriptor.empty());
    std::string log = run(200, "--descriptor " + descriptor);
    for (const auto& copy : c.copies) EXPECT_EQ(count(log, copy + "\n"), 1) << copy << "\n" << log;

    std::ifstream output(path("output.txt"));
    std::vector<std::string> hostLines, copies;
    for (std::string line; std::getline(output, line);) {
      if (line.starts_with("[host] ")) hostLines.push_back(line.substr(7));
      else if (line.starts_with("[device] MVGameWrapper: ")) copies.push_back(line.substr(24));
      else if (line.starts_with("[DEBUG]")) copies.push_back(line.substr(7));
    }
    EXPECT_EQ(std::count(hostLines.begin(), hostLines.end(), "Desktop Context"), 1);
    for (const auto& copy : copies)
      EXPECT_EQ(std::find(hostLines.begin(), hostLines.end(), copy), hostLines.end()) << "shown twice: " << copy;
    // Lines only the device log has still show.
    EXPECT_NE(std::find(copies.begin(), copies.end(), "immediateStartup()"), copies.end());
  }
}

TEST_F(HeadlessRun, TheStoreBuildShowsTheSimulatedAdvertWhichPausesTheGameAndClosesByItself) {
  std::string log = run(700, "--descriptor app/skyrend-adverts.xml --screenshot 150:" + path("advert.png"));
  EXPECT_TRUE(inOrder(log, {"Google Context", "show advertisement:gameLoad", "[sim] admob interstitial shown at",
                            "sending pause command to game", "notice mvwGamePausing",
                            "sending resume commmand to game", "[sim] admob interstitial closed: completed",
                            "notice mvwGameResumed"}));
  // Shown once: the simulated SDK's own line, and its copy in the device log.
  EXPECT_EQ(count(log, "\n[sim] admob interstitial shown at"), 1) << log;
  EXPECT_EQ(count(log, "[device] [sim] admob interstitial shown at"), 1) << log;
  EXPECT_EQ(count(log, "API log:screen title"), 1) << log;
  // What the player sees meanwhile: the advert's panel over the whole stage, its Close button
  // under its texts.
  testsupport::Shot advert(path("advert.png"));
  ASSERT_TRUE(advert.loaded());
  EXPECT_GT(advert.share(0, 0, 1, 0.2, 0x14202e), 0.95) << "no advert panel";
  EXPECT_GT(advert.share(0.43, 0.66, 0.57, 0.72, 0xe8a33d), 0.5) << "no Close button";
}

}  // namespace
}  // namespace skyrend
