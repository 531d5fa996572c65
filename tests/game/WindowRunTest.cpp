// The host executable with the game module in real windows on an X server of the test's own,
// driven through the X server as a user would: the splash gives way to the title with no white
// frame on the way, Escape asks "EXIT GAME?" and YES quits; the test console's back button,
// which this game does not handle, quits the host; the daily files' progress screen shows its
// bar moving and its skip button starts the picker at once; the notification toggle over the
// picker switches on each click and closes with its cross; the store build's start advert
// waits for its Close button, which brings back the game and its title; the title's menu
// answers the pointer and opens the credits, and its LEVEL EDITOR entry shows the slot grid;
// CONTINUE from a save and the pause menu's QUIT lead to the briefing desk, which a drag pans
// when the window is smaller than the desk and leaves still when it is not; mission 3,
// continued from a save, is set to HIGH DETAIL on its pause menu and flown by the mouse.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameWorld.h"
#include "UnlockedScreens.h"
#include "WindowRun.h"
#include "game/assets/NamedAssets.h"
#include "game/setup/Setup.h"
#include "maker-server/MakerServer.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/store/SharedObject.h"
#include "support/XwdImage.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;

TEST_F(WindowRun, EscapeOnTheTitleAsksToExitAndYesQuits) {
  HostProcess host(server_.display(), dir_.path());
  ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
  std::string log = host.log();
  EXPECT_LT(log.find("GameWrapper::onSplashComplete::"), log.find("API log:screen title")) << log;
  closeTestMessage(host);

  // Where YES stands: the question panel centred on the 1024 x 600 stage, YES at (23, 125) in it.
  auto panel = generateMCByString("ARE_YOU_SURE_LNK");
  auto button = generateMCByString("BUTTON_LNK");
  int x = int((1024 - panel->width()) / 2 + 23 + button->width() / 2);
  int y = int((600 - panel->height()) / 2 + 125 + button->height() / 2);
  // The question appears a frame or two after the key, on the real clock: on a loaded machine a
  // click may come before it, so ask again until YES ends the host.
  int status = -1;
  for (int attempt = 0; attempt < 5 && status < 0; ++attempt) {
    xdotool("Skyrend", "windowfocus --sync %1 key Escape");
    ::usleep(1000 * 1000);
    xdotool("Skyrend", "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    status = host.waitForExit(6);
  }
  EXPECT_EQ(status, 0) << host.log();
  log = host.log();
  EXPECT_NE(log.find("command mvRequestQuitGame com.morvane.skyrend"), std::string::npos) << log;
  EXPECT_NE(log.find("application exit 0"), std::string::npos) << log;
}

TEST_F(WindowRun, TheConsolesBackButtonQuitsWhenTheGameLeavesBackToTheHost) {
  HostProcess host(server_.display(), dir_.path());
  ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
  // "Simulate Back Button" is the first button of the row under the console's log.
  ASSERT_TRUE(xdotool("Test console", "mousemove --window %1 60 620 click 1"));
  EXPECT_EQ(host.waitForExit(30), 0) << host.log();
  std::string log = host.log();
  EXPECT_NE(log.find("Simulating Device Back Button."), std::string::npos) << log;
  EXPECT_NE(log.find("Game is not handling handling back button events."), std::string::npos) << log;
  EXPECT_NE(log.find("application exit 0"), std::string::npos) << log;
}

TEST_F(WindowRun, TheDailyFilesShowTheirProgressMovingAndSkipStartsThePicker) {
  // a.dat sends half its bytes at once and the rest 3 s later; b.dat is held until long after
  // the test: the bar stands at a quarter, then at half.
  makerserver::MakerServer maker(makerserver::ReplyTable::fromJsonText(
      R"([{"path": "/daily_level/flm/", "body": "<files><file name=\"a.dat\" md5=\"1\" size=\"4\"/><file name=\"b.dat\" md5=\"1\" size=\"1\"/></files>"},
          {"path": "/daily_level/flm/a.dat", "chunked": true, "holdMs": 3000, "body": "aaaa"},
          {"path": "/daily_level/flm/b.dat", "delayMs": 600000, "body": "b"}])"));
  maker.start();
  std::ifstream packaged("app/skyrend-app.xml");
  std::string descriptor((std::istreambuf_iterator<char>(packaged)), {});
  descriptor.insert(descriptor.find("</description>"), "<text xml:lang=\"mod\">multi</text><text xml:lang=\"dup\"></text>");
  std::ofstream(dir_.path() / "descriptor.xml") << descriptor;
  HostProcess host(server_.display(), dir_.path(),
                   {"--descriptor", (dir_.path() / "descriptor.xml").string(), "--server", maker.baseUrl()});
  ASSERT_TRUE(host.waitForLog("[DailyUpdater] Need to update 2 files", 120)) << host.log();
  // The white share of the bar (288 wide, centred on the 1024 x 600 stage) as the window shows
  // it, noted whenever it changes.
  std::vector<int> widths;
  auto look = [&] {
    auto dump = server_.output("xwd -silent -name Skyrend");
    auto shown = dump ? testsupport::parseXwd(*dump) : std::nullopt;
    if (!shown || shown->width < 1024 || shown->height < 600) return;
    int white = 0;
    for (int x = 368; x < 368 + 288; ++x) {
      std::uint32_t rgb = shown->at(x, 300);
      white += (rgb >> 16 & 0xFF) > 230 && (rgb >> 8 & 0xFF) > 230 && (rgb & 0xFF) > 230;
    }
    if (widths.empty() || widths.back() != white) widths.push_back(white);
  };
  for (int i = 0; i < 200 && !fs::exists(dir_.path() / "storage" / "a.dat.md5"); ++i) {
    look();
    ::usleep(50 * 1000);
  }
  ASSERT_TRUE(fs::exists(dir_.path() / "storage" / "a.dat.md5")) << host.log();
  ::usleep(500 * 1000);
  look();
  std::string seen;
  for (int w : widths) seen += std::to_string(w) + " ";
  // Before the first bytes come the bar is empty.
  if (!widths.empty() && widths.front() == 0) widths.erase(widths.begin());
  ASSERT_GE(widths.size(), 2u) << "the bar never moved: " << seen;
  for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_GT(widths[i], widths[i - 1]) << seen;
  EXPECT_NEAR(widths.front(), 72, 4) << "a quarter while a.dat is half in: " << seen;
  EXPECT_NEAR(widths.back(), 144, 4) << "half once a.dat is in: " << seen;
  ASSERT_TRUE(xdotool("Skyrend", "mousemove --window %1 950 560 click 1"));
  EXPECT_TRUE(host.waitForLog("Loading the picker module.", 30)) << host.log();
  EXPECT_EQ(host.log().find("[DailyUpdater] Load complete"), std::string::npos);
}

TEST_F(WindowRun, TheToggleOverThePickerSwitchesOnEachClickAndClosesWithItsCross) {
  std::ifstream packaged("app/skyrend-app.xml");
  std::string descriptor((std::istreambuf_iterator<char>(packaged)), {});
  descriptor.insert(descriptor.find("</description>"), "<text xml:lang=\"mod\">multi</text>");
  std::ofstream(dir_.path() / "descriptor.xml") << descriptor;
  HostProcess host(server_.display(), dir_.path(), {"--descriptor", (dir_.path() / "descriptor.xml").string()});
  ASSERT_TRUE(host.waitForLog("notifyDynamic Showing Menu 102", 120)) << host.log();
  // The toggle's face (its mouth) at the top right of the 1024 x 600 window, as shown now.
  auto face = [&] {
    auto dump = server_.output("xwd -silent -name Skyrend");
    auto shown = dump ? testsupport::parseXwd(*dump) : std::nullopt;
    std::vector<std::uint32_t> pixels;
    if (!shown || shown->width < 1024 || shown->height < 600) return pixels;
    for (int y = 60; y < 100; ++y)
      for (int x = 574 + 340; x < 574 + 410; ++x) pixels.push_back(shown->at(x, y));
    return pixels;
  };
  auto waitFor = [&](auto&& holds) {
    for (int i = 0; i < 50; ++i, ::usleep(100 * 1000))
      if (holds()) return true;
    return false;
  };
  // The blue of the corner at (580, 128): dark under the toggle's 80 % black; -1 without a look.
  auto cornerBlue = [&] {
    auto dump = server_.output("xwd -silent -name Skyrend");
    auto shown = dump ? testsupport::parseXwd(*dump) : std::nullopt;
    return shown && shown->width >= 1024 ? int(shown->at(580, 128) & 0xFF) : -1;
  };
  auto panelShown = [&] { return cornerBlue() >= 0 && cornerBlue() < 0x20; };
  // The face once the toggle is drawn, the same in two looks in a row.
  std::vector<std::uint32_t> no;
  ASSERT_TRUE(waitFor([&] {
    if (!panelShown()) return false;
    auto first = face();
    ::usleep(200 * 1000);
    no = face();
    return !no.empty() && no == first;
  }));
  ASSERT_TRUE(xdotool("Skyrend", "mousemove --window %1 774 60 click 1"));
  EXPECT_TRUE(waitFor([&] { auto now = face(); return !now.empty() && now != no; })) << "the first click shows Yes";
  ASSERT_TRUE(xdotool("Skyrend", "mousemove --window %1 774 60 click 1"));
  EXPECT_TRUE(waitFor([&] { return face() == no; })) << "the second click shows No again";
  ASSERT_TRUE(xdotool("Skyrend", "mousemove --window %1 998 24 click 1"));
  // Without the toggle's 80 % black the picker's blue shows in the corner.
  EXPECT_TRUE(waitFor([&] { return cornerBlue() > 0x30; })) << "the cross leaves the toggle open";
}

// The game window read back from the X server from the moment it opens until the title comes:
// black or the splash, never a white frame.
TEST_F(WindowRun, NoFrameFromTheWindowsOpeningToTheTitleIsWhite) {
  HostProcess host(server_.display(), dir_.path());
  int captures = 0;
  double whitest = 0;
  bool title = false;
  for (int i = 0; i < 1200 && !title; ++i) {
    title = host.log().find("API log:screen title") != std::string::npos;
    std::optional<testsupport::XwdImage> shown;
    if (auto dump = server_.output("xwd -silent -name Skyrend")) shown = testsupport::parseXwd(*dump);
    if (!shown) {
      ::usleep(50 * 1000);
      continue;
    }
    ++captures;
    std::size_t white = std::count_if(shown->rgb.begin(), shown->rgb.end(), [](std::uint32_t rgb) {
      return (rgb >> 16 & 0xFF) >= 0xF0 && (rgb >> 8 & 0xFF) >= 0xF0 && (rgb & 0xFF) >= 0xF0;
    });
    whitest = std::max(whitest, double(white) / double(shown->rgb.size()));
  }
  ASSERT_TRUE(title) << host.log();
  EXPECT_GE(captures, 10) << "too few looks at the window to tell";
  EXPECT_LT(whitest, 0.5) << "the whitest of " << captures << " frames";
}

TEST_F(WindowRun, TheStoreBuildsStartAdvertClosesByItsButtonBackToTheTitle) {
  HostProcess host(server_.display(), dir_.path(), {"--descriptor", "app/skyrend-adverts.xml"});
  ASSERT_TRUE(host.waitForLog("[sim] admob interstitial shown at", 120)) << host.log();
  ASSERT_TRUE(host.waitForLog("notice mvwGamePausing", 10)) << host.log();
  // Close sits in the middle of the panel, under its texts; the panel may be drawn a frame
  // after the log says it is up, so click until it closes.
  bool closed = false;
  for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
    xdotool("Skyrend", "mousemove --window %1 512 412 click 1");
    closed = host.waitForLog("[sim] admob interstitial closed: completed", 3);
  }
  ASSERT_TRUE(closed) << host.log();
  EXPECT_TRUE(host.waitForLog("notice mvwGameResumed", 10)) << host.log();
  EXPECT_TRUE(host.waitForLog("API log:screen title", 60)) << host.log();
}

// A click on the title slides its menu in; the pointer over CREDITS tints that entry blue, and
// a click on it opens the black credits screen.
TEST_F(WindowRun, TheTitlesMenuAnswersThePointerAndOpensTheCredits) {
  HostProcess host(server_.display(), dir_.path());
  ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
  auto shown = [&] {
    std::optional<testsupport::XwdImage> image;
    if (auto dump = server_.output("xwd -silent -name Skyrend")) image = testsupport::parseXwd(*dump);
    return image;
  };
  closeTestMessage(host);
  ASSERT_TRUE(xdotool("Skyrend", "mousemove --window %1 512 300 click 1"));
  ASSERT_TRUE(host.waitForLog("API log:screen menu", 20)) << host.log();
  // CREDITS, the fourth entry: 75 px high, 56.25 px below the one before, from 178.125.
  const int credits = int(178.125 + 3 * 56.25 + 37.5);
  std::uint32_t beam = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    ::usleep(500 * 1000);
    xdotool("Skyrend", "mousemove --window %1 512 " + std::to_string(credits - 1) + " mousemove --window %1 512 " +
                           std::to_string(credits));
    if (auto image = shown(); image && image->width >= 1024) beam = image->at(150, credits);
    if ((beam & 0xFF) > ((beam >> 16) & 0xFF) + 25) break;
  }
  EXPECT_GT(int(beam & 0xFF), int((beam >> 16) & 0xFF) + 25) << "no blue hover tint: " << std::hex << beam;
  ASSERT_TRUE(xdotool("Skyrend", "mousemove --window %1 512 " + std::to_string(credits) + " click 1"));
  ASSERT_TRUE(host.waitForLog("API log:screen credits", 20)) << host.log();
  ::usleep(1000 * 1000);
  auto image = shown();
  ASSERT_TRUE(image && image->width >= 1024);
  int dark = 0;
  for (int y = 100; y < 300; y += 10)
    for (int x = 0; x < 600; x += 10) dark += (image->at(x, y) & 0xFFFFFF) < 0x202020 ? 1 : 0;
  EXPECT_GT(dark, 1000) << "the credits' black ground is not up";
}

TEST_F(WindowRun, AClickOnTheTitleFliesMissionOneAndPressingABottomCornerSteers) {
  HostProcess host(server_.display(), dir_.path());
  ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
  auto look = [&]() -> std::optional<testsupport::XwdImage> {
    if (auto dump = server_.output("xwd -silent -name Skyrend")) return testsupport::parseXwd(*dump);
    return std::nullopt;
  };
  // The steering buttons' white arrows, in the bottom corners of the 1024 x 600 stage.
  struct Corner {
    int x, y;
  };
  const Corner arrows[] = {{58, 541}, {965, 541}};
  auto arrowShown = [&](const testsupport::XwdImage& shown, const Corner& c) {
    return shown.width == 1024 && shown.height == 600 && shown.at(c.x, c.y) == 0xFFFFFF;
  };
  // Waits up to `seconds` for `wanted` to hold of a look at the window.
  auto waitFor = [&](const std::function<bool(const testsupport::XwdImage&)>& wanted, double seconds) {
    for (int i = 0; i < seconds * 5; ++i) {
      if (auto shown = look(); shown && wanted(*shown)) return true;
      ::usleep(200 * 1000);
    }
    return false;
  };
  auto flying = [&](const testsupport::XwdImage& shown) { return arrowShown(shown, arrows[0]) && arrowShown(shown, arrows[1]); };
  closeTestMessage(host);
  // The menu, then NEW CAMPAIGN.
  ASSERT_TRUE(clickUntilLogged(host, 512, 300, "API log:screen menu")) << host.log();
  ASSERT_TRUE(clickUntilLogged(host, 512, 216, "screen date")) << host.log();
  // The tutorial's story hides the steering buttons: its SKIP, at the top, lets play run.
  bool playing = false;
  for (int attempt = 0; attempt < 10 && !playing; ++attempt) {
    xdotool("Skyrend", "mousemove --window %1 512 50 click 1");
    playing = waitFor(flying, 5);
  }
  ASSERT_TRUE(playing) << "mission 1 with its steering buttons\n" << host.log();
  auto before = look();
  ::usleep(500 * 1000);
  auto after = look();
  ASSERT_TRUE(before && after);
  EXPECT_NE(before->rgb, after->rgb) << "mission 1 flies";
  // Holding a corner presses its steering button (it dims while held); letting go lifts it.
  for (const Corner& c : arrows) {
    SCOPED_TRACE(c.x);
    xdotool("Skyrend", "mousemove --window %1 " + std::to_string(c.x) + " " + std::to_string(c.y) + " mousedown 1");
    EXPECT_TRUE(waitFor([&](const testsupport::XwdImage& shown) { return !arrowShown(shown, c); }, 10));
    xdotool("Skyrend", "mouseup 1");
    EXPECT_TRUE(waitFor([&](const testsupport::XwdImage& shown) { return arrowShown(shown, c); }, 10));
  }
  EXPECT_EQ(host.log().find("briefing desk"), std::string::npos) << "still flying";
}

// The pictures of one window run, kept where a player can look at them after the test.
std::filesystem::path keepShot(const testsupport::XwdImage& shown, const std::string& name) {
  auto dir = fs::temp_directory_path() / "skyrend-window-shots";
  fs::create_directories(dir);
  auto path = dir / (name + ".png");
  writePicture(shown, path);
  return path;
}

// A save at the campaign step of mission 3: CONTINUE flies it. The pause menu (the life
// indicator opens it) marks LOW, the window's detail, then HIGH once chosen; back in play the
// HUD shows over a moving world, and the corners steer. The pictures are kept: at HIGH the
// damaged transporters ahead trail black smoke and burn.
TEST_F(WindowRun, MissionThreeFromASaveFliesByTheMouseAtHighDetail) {
  {
    GameWorld world(1024, 600, dir_.path() / "storage");
    auto store = rt::SharedObject::getLocal("skyrend_save");
    (*store->data())["CINEMATICS_CNT"] = 4;
    store->flush();
  }
  HostProcess host(server_.display(), dir_.path(), {"--seed", "5"});
  ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
  auto look = [&]() -> std::optional<testsupport::XwdImage> {
    if (auto dump = server_.output("xwd -silent -name Skyrend")) {
      if (auto shown = testsupport::parseXwd(*dump); shown && shown->width == 1024 && shown->height == 600) return shown;
    }
    return std::nullopt;
  };
  auto waitFor = [&](const std::function<bool(const testsupport::XwdImage&)>& wanted, double seconds) {
    for (int i = 0; i < seconds * 5; ++i) {
      if (auto shown = look(); shown && wanted(*shown)) return true;
      ::usleep(200 * 1000);
    }
    return false;
  };
  auto click = [&](int x, int y) {
    xdotool("Skyrend", "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  };
  // Clicks at (x, y) until a look shows `wanted`.
  auto clickUntil = [&](int x, int y, const std::function<bool(const testsupport::XwdImage&)>& wanted) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      click(x, y);
      if (waitFor(wanted, 3)) return true;
    }
    return false;
  };
  const int arrows[][2] = {{58, 541}, {965, 541}};
  auto arrowsAre = [&](std::uint32_t colour) {
    return [&, colour](const testsupport::XwdImage& shown) {
      return shown.at(arrows[0][0], arrows[0][1]) == colour && shown.at(arrows[1][0], arrows[1][1]) == colour;
    };
  };
  const auto flying = arrowsAre(0xFFFFFF), paused = arrowsAre(0x7F7F7F);

  closeTestMessage(host);
  ASSERT_TRUE(clickUntilLogged(host, 512, 300, "API log:screen menu")) << host.log();
  // CONTINUE, the menu's second entry, once the menu has slid in; then the SKIP of mission 3's
  // story, at the top.
  bool playing = false;
  for (int attempt = 0; attempt < 10 && !playing; ++attempt) {
    ::usleep(1000 * 1000);
    click(512, int(178.125 + 56.25 + 37.5));
    playing = clickUntil(512, 50, flying);
  }
  if (auto shown = look()) keepShot(*shown, "mission3-start");
  ASSERT_TRUE(playing) << "mission 3 with its steering buttons\n" << host.log();

  // The pause menu's buttons, 45 px apart from 22 px down the centred panel; the mark of the
  // chosen detail 14 px in and 20 px down a button.
  auto panel = generateMCByString("PAUSE_LNK");
  const int left = int((1024 - panel->width()) / 2) + 23, top = int((600 - panel->height()) / 2) + 22;
  auto markOn = [&](int button) {
    return [=](const testsupport::XwdImage& shown) { return shown.at(left + 14, top + 45 * button + 20) == 0xFFD60A; };
  };
  const int low = 0, high = 2, resume = 5;
  ASSERT_TRUE(clickUntil(40, 40, paused)) << "the life indicator opens the pause menu";
  auto menu = look();
  ASSERT_TRUE(menu);
  keepShot(*menu, "mission3-paused-low");
  EXPECT_TRUE(markOn(low)(*menu) && !markOn(high)(*menu)) << "LOW is the window's detail";
  ASSERT_TRUE(clickUntil(left + 200, top + 45 * high + 20, [&](const testsupport::XwdImage& shown) {
    return markOn(high)(shown) && !markOn(low)(shown);
  })) << "HIGH DETAIL takes the mark";
  if (auto shown = look()) keepShot(*shown, "mission3-paused-high");
  ASSERT_TRUE(clickUntil(left + 200, top + 45 * resume + 20, flying)) << "CONTINUE goes back to play";
  // The HUD: the life indicator's red heart at the top left, the radar's green at the top right
  // (its blips cross it now and then: either of two looks), over a world that moves.
  auto before = look();
  ::usleep(400 * 1000);
  auto after = look();
  ASSERT_TRUE(before && after);
  auto red = [](std::uint32_t rgb) { return (rgb >> 16 & 0xFF) > (rgb >> 8 & 0xFF) && (rgb >> 16 & 0xFF) > (rgb & 0xFF); };
  auto green = [](std::uint32_t rgb) { return (rgb >> 8 & 0xFF) > (rgb >> 16 & 0xFF) && (rgb >> 8 & 0xFF) > (rgb & 0xFF); };
  EXPECT_TRUE(red(before->at(40, 40))) << std::hex << before->at(40, 40);
  EXPECT_TRUE(green(before->at(964, 60)) || green(after->at(964, 60)));
  EXPECT_NE(before->rgb, after->rgb) << "mission 3 flies";
  keepShot(*before, "mission3-high-hud");

  // Straight on toward the transporters, a short turn each way now and then: a held corner
  // dims its button until it is let go.
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    ::usleep(2000 * 1000);
    const int x = arrows[turn % 2][0], y = arrows[turn % 2][1];
    xdotool("Skyrend", "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
    EXPECT_TRUE(waitFor([&](const testsupport::XwdImage& shown) { return shown.at(x, y) != 0xFFFFFF; }, 10));
    xdotool("Skyrend", "mouseup 1");
    EXPECT_TRUE(waitFor(flying, 10));
  }
  if (auto shown = look()) keepShot(*shown, "mission3-high-flown");
  EXPECT_EQ(host.log().find("briefing desk"), std::string::npos) << "still flying";
}

// The Nook store's picker in a window: its house-advert box shows the packaged advert, and a
// click on it opens the advertised game's page through the store.
TEST_F(WindowRun, ThePickersHouseAdvertTakesAClickToTheStorePage) {
  std::ifstream packaged("app/skyrend-app.xml");
  std::string descriptor((std::istreambuf_iterator<char>(packaged)), {});
  descriptor.insert(descriptor.find("</description>"), "<text xml:lang=\"mod\">multi</text><text xml:lang=\"dup\"></text>");
  descriptor.replace(descriptor.find("<text xml:lang=\"ctx\">desktop</text>"), 36, "<text xml:lang=\"ctx\">nook</text>");
  std::ofstream(dir_.path() / "descriptor.xml") << descriptor;
  HostProcess host(server_.display(), dir_.path(), {"--descriptor", (dir_.path() / "descriptor.xml").string()});
  ASSERT_TRUE(host.waitForLog("showingAd", 120)) << host.log();
  // The picture may be drawn a frame after the box goes up, so click until the store answers.
  bool opened = false;
  for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
    xdotool("Skyrend", "mousemove --window %1 850 425 click 1");
    opened = host.waitForLog("nookshop: showProductDetails 2940043417329", 3);
  }
  EXPECT_TRUE(opened) << host.log();
}

// LEVEL EDITOR, the menu's third entry, slides the slot grid in: 4 x 4 slots on the 1024 x 600
// stage, the first with its empty face 20.8 px from the left and 32 px from the top.
TEST_F(WindowRun, TheMenusLevelEditorEntryShowsTheSlotGrid) {
  HostProcess host(server_.display(), dir_.path());
  ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
  closeTestMessage(host);
  ASSERT_TRUE(clickUntilLogged(host, 512, 300, "API log:screen menu")) << host.log();
  const int editor = int(178.125 + 2 * 56.25 + 37.5);
  ASSERT_TRUE(clickUntilLogged(host, 512, editor, "API log:screen slots 16")) << host.log();
  auto emptyFace = [](std::uint32_t rgb) {
    const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    return std::abs(r - 0x2A) < 12 && std::abs(g - 0x34) < 12 && std::abs(b - 0x40) < 12;
  };
  std::uint32_t seen = 0;
  for (int i = 0; i < 50 && !emptyFace(seen); ++i, ::usleep(100 * 1000)) {
    auto dump = server_.output("xwd -silent -name Skyrend");
    auto shown = dump ? testsupport::parseXwd(*dump) : std::nullopt;
    if (shown && shown->width >= 1024 && shown->height >= 600) seen = shown->at(45, 45);
  }
  EXPECT_TRUE(emptyFace(seen)) << "no empty slot in the top left corner: " << std::hex << seen;
}


// A save at the campaign step of mission 4 (the first whose QUIT leads to its briefing) with every
// unlock held, as the title will load it.
void writeMissionFourSave(const fs::path& storage) {
  GameWorld world(1024, 600, storage);
  GAME_SETUP(*world.g);
  auto store = rt::SharedObject::getLocal("skyrend_save");
  (*store->data())["CINEMATICS_CNT"] = 5;
  (*store->data())["UNLOCKED_ITEMS"] = everyUnlock(*world.g);
  store->flush();
}

struct DeskWindow {
  int width, height;
  bool pans;  // the desk is 750 x 570 at least: only a smaller window pans it
};

class DeskWindowRun : public WindowRun, public ::testing::WithParamInterface<DeskWindow> {};

TEST_P(DeskWindowRun, TheBriefingDeskPansByDragOnlyInAWindowSmallerThanIt) {
  const DeskWindow size = GetParam();
  const int W = size.width, H = size.height;
  const std::string tag = std::to_string(W) + "x" + std::to_string(H);
  writeMissionFourSave(dir_.path() / "storage");
  // The desktop's test message is laid out on the 1024 x 600 design, its cross out of reach in a
  // smaller window: these runs go without the overlays.
  HostProcess host(server_.display(), dir_.path(), {"--descriptor", descriptorWithoutOverlays().string(), "--size", tag});
  ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
  auto look = [&]() -> std::optional<testsupport::XwdImage> {
    if (auto dump = server_.output("xwd -silent -name Skyrend")) return testsupport::parseXwd(*dump);
    return std::nullopt;
  };
  auto click = [&](int x, int y) {
    xdotool("Skyrend", "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  };
  // The title's menu, CONTINUE (its second entry: H/8 high, 0.75 H/8 below the first, from
  // (H - 3.25 H/8) / 2), then mission 4's story's SKIP.
  ASSERT_TRUE(clickUntilLogged(host, W / 2, H / 2, "API log:screen menu")) << host.log();
  // The menu slides in from the right before its entries stand still.
  ::sleep(2);
  click(W / 2, int((H - 3.25 * H / 8) / 2 + 0.75 * H / 8 + H / 16.0));
  ::sleep(10);
  click(W / 2, 50);
  ::sleep(3);
  // The life indicator opens the pause menu; its QUIT (the fourth button) asks "BACK TO MISSION
  // BRIEFING?", whose YES leaves for the desk. Each waits for the one before on a loaded machine.
  auto pause = generateMCByString("PAUSE_LNK"), question = generateMCByString("ARE_YOU_SURE_LNK");
  auto button = generateMCByString("BUTTON_LNK");
  const int quitX = int((W - pause->width()) / 2 + 23 + button->width() / 2);
  const int quitY = int((H - pause->height()) / 2 + 22 + 3 * 45 + button->height() / 2);
  const int yesX = int((W - question->width()) / 2 + 23 + button->width() / 2);
  const int yesY = int((H - question->height()) / 2 + 125 + button->height() / 2);
  bool desk = false;
  for (int attempt = 0; attempt < 5 && !desk; ++attempt) {
    click(40, 40);
    ::sleep(1);
    click(quitX, quitY);
    ::sleep(1);
    click(yesX, yesY);
    desk = host.waitForLog("API log:briefing desk 4", 8);
  }
  ASSERT_TRUE(desk) << host.log();
  // The fade, the book, the ground crew and the round buttons come to rest.
  ::sleep(5);
  auto before = look();
  ASSERT_TRUE(before && before->width == W && before->height == H);
  keepLook(*before, tag + "-desk");
  // A slow drag up and to the left from the record player, part of the desk: each step under
  // 10 px, so the desk follows the pointer.
  std::string drag = "mousemove --window %1 " + std::to_string(W - 30) + " " + std::to_string(H / 2) + " mousedown 1";
  for (int step = 0; step < 16; ++step) drag += " sleep 0.05 mousemove_relative -- -5 -6";
  drag += " sleep 0.2 mouseup 1";
  ASSERT_TRUE(xdotool("Skyrend", drag));
  ::sleep(2);
  auto after = look();
  ASSERT_TRUE(after && after->width == W && after->height == H);
  keepLook(*after, tag + "-dragged");
  const Shift moved = pictureShift(*before, *after);
  if (!size.pans) {
    EXPECT_EQ(moved.dx, 0);
    EXPECT_EQ(moved.dy, 0);
    return;
  }
  // The desk, 750 x 570, follows as far as it covers the window: 50 px left, 70 px up at most.
  EXPECT_LT(moved.dx, 0);
  EXPECT_LT(moved.dy, 0);
  EXPECT_GE(moved.dx, -50);
  EXPECT_GE(moved.dy, -70);
  // No edge of the desk shows: the border rows and columns are the desk's, never the stage's black.
  auto blackShare = [&](int x0, int y0, int dx, int dy, int n) {
    int black = 0;
    for (int i = 0; i < n; ++i) black += (after->at(x0 + i * dx, y0 + i * dy) & 0xF0F0F0) == 0;
    return double(black) / n;
  };
  EXPECT_LT(blackShare(0, 0, 1, 0, W), 0.1) << "top";
  EXPECT_LT(blackShare(0, H - 1, 1, 0, W), 0.1) << "bottom";
  EXPECT_LT(blackShare(0, 0, 0, 1, H), 0.1) << "left";
  EXPECT_LT(blackShare(W - 1, 0, 0, 1, H), 0.1) << "right";
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeskWindowRun, ::testing::Values(DeskWindow{1024, 600, false}, DeskWindow{700, 500, true}),
                         [](const ::testing::TestParamInfo<DeskWindow>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skyrend
