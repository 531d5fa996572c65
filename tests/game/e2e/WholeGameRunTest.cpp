// The whole game played as a player plays it: the host executable runs headless with the game
// module that carries the screen driver, from a test app folder. The campaign from the splash to
// the end credits, and the branches a player may take off it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../GameWorld.h"
#include "rt/store/SharedObject.h"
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

// The rest of each log line that holds `prefix`, after it, in order.
std::vector<std::string> after(const std::string& log, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (auto at = line.find(prefix); at != std::string::npos) found.push_back(line.substr(at + prefix.size()));
  return found;
}

// The part of the log from the first line holding `from` on.
std::string from(const std::string& log, const std::string& text) {
  auto at = log.find(text);
  return at == std::string::npos ? "" : log.substr(at);
}

class WholeGameRun : public ::testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string log;
  };
  void SetUp() override {
    // The packaged files, with the driven game as the game module.
    fs::path packaged = fs::path(SKYREND_EXE).parent_path() / "app";
    fs::create_directories(path("app"));
    for (const auto& entry : fs::directory_iterator(packaged))
      if (entry.path().filename() != "game.so") fs::create_symlink(entry.path(), path("app") / entry.path().filename());
    fs::create_symlink(DRIVEN_GAME, path("app") / "game.so");
  }
  // Runs the host on the plan with the storage folder `storage`; the driver's shots go to
  // `shots` when it is given.
  Outcome run(const std::string& name, const std::vector<std::string>& plan, const std::string& storage,
              const std::string& shots = "", const std::string& extra = "", int frames = 100000) {
    std::ofstream planFile(path(name + ".plan"));
    for (const std::string& line : plan) planFile << line << "\n";
    planFile.close();
    if (!shots.empty()) fs::create_directories(path(shots));
    std::string command = "SKYREND_DRIVER_PLAN=" + path(name + ".plan").string() +
                          (shots.empty() ? "" : " SKYREND_DRIVER_SHOTS=" + path(shots).string()) +
                          " LSAN_OPTIONS=suppressions=" SKYREND_LSAN_SUPPRESSIONS " " SKYREND_EXE
                          " --headless --seed 7 --size 1024x600 --frames " +
                          std::to_string(frames) + " --app-dir " + path("app").string() + " --storage " +
                          path(storage).string() + " --log " + path(name + ".log").string() + " " + extra + " > " +
                          path(name + ".out").string() + " 2>&1";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(path(name + ".log"))};
  }
  // A save at that campaign step, as the title will load it.
  void writeSave(const std::string& storage, int step) {
    GameWorld world(1024, 600, path(storage));
    auto store = rt::SharedObject::getLocal("skyrend_save");
    (*store->data())["CINEMATICS_CNT"] = step;
    store->flush();
  }
  // The packaged descriptor with the host's stage left unscaled, so that a resize of the window
  // resizes the stage and the game lays its screen out anew: the option for the run.
  std::string unscaledStage() {
    std::string descriptor = readText(fs::path(SKYREND_EXE).parent_path() / "app" / "skyrend-app.xml");
    const std::string settings = "<description>";
    descriptor.insert(descriptor.find(settings) + settings.size(), "\n    <text xml:lang=\"stg\">noScale</text>");
    std::ofstream(path("unscaled.xml")) << descriptor;
    return "--descriptor " + path("unscaled.xml").string();
  }
  fs::path path(const std::string& name) const { return dir_.path() / name; }

  rt::test::TempDirectory dir_;
};

// From the start of the game to its menu.
const std::vector<std::string> kToTheMenu = {"tap TITLE_START"};

std::vector<std::string> plan(std::vector<std::string> steps) {
  std::vector<std::string> all = kToTheMenu;
  all.insert(all.end(), steps.begin(), steps.end());
  return all;
}

// A region of a shot, in pixels of the 1024 x 600 stage.
struct Region {
  int x0, y0, x1, y1;
};

// What a kind of screen shows: a name or text on the stage on the frame its line appears (in the
// listing beside its shot), and its art in a shot: at least `share` of the region within
// `tolerance` of the colour (at most, for a negative share). Screens that fade in are looked
// at once their fade is over ("-later").
struct Look {
  const char* screen;
  const char* listed;
  const char* shot;
  Region region;
  std::uint32_t colour;
  int tolerance;
  double share;
};

const Look kLooks[] = {
    {"host splash: the panel", nullptr, "host-splash", {280, 330, 740, 410}, 0x16283f, 10, 0.9},
    {"splash: PRESENTS, dimmed", "name VRK_SPLASH_SCREEN", "splash-later", {470, 472, 555, 488}, 0x64593e, 20, 0.05},
    {"pre-render: the roundels", "text PRE-RENDERING", "pre-render", {475, 322, 495, 338}, 0xc8202e, 40, 0.15},
    {"title: the word, fade all but over", "name TITLE_LOGO", "title-later", {300, 330, 720, 390}, 0xbfbfbf, 20, 0.08},
    {"menu: NEW CAMPAIGN", "text NEW CAMPAIGN", "menu-later", {400, 205, 620, 232}, 0xffffff, 25, 0.05},
    {"credits: CLOSE", "name VRK_CREDITS_SCREEN", "credits-later", {395, 15, 630, 40}, 0x3d4628, 20, 0.5},
    {"end credits: a heading", "name VRK_CREDITS_SCREEN", "credits-2-later", {40, 553, 135, 570}, 0xffffff, 25, 0.1},
    {"end credits: no CLOSE", "name VRK_CREDITS_SCREEN", "credits-2-later", {395, 15, 630, 40}, 0x3d4628, 20, -0.05},
    {"date card: the month", "name DATE_CARD", "date-later", {405, 245, 620, 285}, 0xffffff, 25, 0.15},
    {"date card: the line", "text MAY 1940", "date-later", {305, 297, 720, 300}, 0xc9b27c, 20, 0.5},
    {"film: its picture", "text SKIP", "film-later", {230, 90, 800, 200}, 0x6d6a63, 25, 0.6},
    {"story: the upper beam", "name STORY_BEAM1", "story-2-later", {0, 0, 380, 90}, 0x070700, 20, 0.9},
    {"objective: the banner", "name MISSION_MESSAGE", "objective", {270, 155, 390, 230}, 0x18221a, 25, 0.6},
    {"photo: the flash", "name PHOTO_FLASH", "photo", {0, 0, 1024, 600}, 0xffffff, 5, 0.95},
    {"statistics: the book's paper", "name FLIPBOOK", "statistics", {205, 300, 495, 575}, 0xe6dcbc, 25, 0.5},
    {"medal: the Dutch ribbon", "name MEDAL_SPARKLES", "medal-later", {128, 60, 160, 72}, 0xae1c28, 25, 0.5},
    {"unlocked: the header's band", "name HEADER_BIG", "unlocked-later", {30, 180, 160, 420}, 0x2d3a1f, 15, 0.6},
    {"unlocked: the card", "name UNLOCKED_DONE", "unlocked-3-later", {20, 440, 320, 590}, 0x1b2926, 15, 0.6},
    {"unlocked: the card's flag", "text NEW IN THE SKIES", "unlocked-3-later", {75, 335, 185, 405}, 0xffffff, 30, 0.5},
    {"balloon pages: the stamp", "name FLIPBOOK", "balloon-later", {705, 475, 790, 560}, 0xb5252d, 40, 0.05},
};

// The part of the shot's name before "-later": the shot whose listing was written on the frame.
std::string framed(const std::string& shot) {
  auto at = shot.find("-later");
  return at == std::string::npos ? shot : shot.substr(0, at);
}

void expectLook(const fs::path& shots, const Look& look) {
  SCOPED_TRACE(look.screen);
  if (look.listed) {
    std::string listing = readText(shots / (framed(look.shot) + ".txt"));
    EXPECT_NE(listing.find(std::string(look.listed)), std::string::npos) << listing;
  }
  Shot shot((shots / (std::string(look.shot) + ".png")).string());
  ASSERT_TRUE(shot.loaded()) << look.shot;
  ASSERT_EQ(shot.width(), 1024);
  const Region& r = look.region;
  double share = shot.share(r.x0 / 1024.0, r.y0 / 600.0, r.x1 / 1024.0, r.y1 / 600.0, look.colour, look.tolerance);
  if (look.share >= 0)
    EXPECT_GE(share, look.share);
  else
    EXPECT_LE(share, -look.share);
}

TEST_F(WholeGameRun, TheCampaignFromTheSplashToTheEndCredits) {
  Outcome o = run("campaign",
                  plan({"press CREDITS", "press CLOSE", "press NEW CAMPAIGN", "play screen credits", "press CLOSE",
                        "tap TITLE_START", "press CONTINUE", "wait driver flight"}),
                  "storage", "shots", "--screenshot 60:" + path("shots/host-splash.png").string());
  ASSERT_EQ(o.status, 0) << o.log.substr(o.log.size() > 4000 ? o.log.size() - 4000 : 0);
  const std::string& log = o.log;
  EXPECT_TRUE(
      inOrder(log, {"[host] GameWrapper::onSplashComplete", "API log:screen splash", "API log:screen pre-render",
                    "API log:screen title", "API log:screen menu", "API log:screen credits", "driver press CLOSE",
                    "driver press NEW CAMPAIGN", "API log:screen date", "API log:screen credits", "driver press CLOSE",
                    "driver press CONTINUE"}));
  const std::string campaign = from(log, "driver press NEW CAMPAIGN"),
                    afterwards = from(campaign, "driver press CLOSE");

  for (const Look& look : kLooks) expectLook(path("shots"), look);

  EXPECT_EQ(after(campaign, "API log:screen date "),
            (std::vector<std::string>{"MAY 1940 THE NETHERLANDS", "MAY 1940 THE ARDENNES, BELGIUM",
                                      "JUNE 1940 DUNKIRK, FRANCE", "AUGUST 1940 ENGLISH CHANNEL",
                                      "SEPTEMBER 1940 ENGLISH COAST", "JUNE 1944 NORMANDY, FRANCE, D-DAY",
                                      "JULY 1944 FRANCE", "OCTOBER 1944 ENGLAND", "JANUARY 1945 THE ARDENNES, BELGIUM",
                                      "APRIL 1945 GERMANY", "MAY 1945 EUROPE"}));
  EXPECT_EQ(
      after(campaign, "API log:screen film "),
      (std::vector<std::string>{"netherlands", "dunkirk", "britain", "britain2", "normandy", "ardennes", "free"}));
  EXPECT_EQ(after(campaign, "API log:screen medal "), (std::vector<std::string>{"NL", "FR", "EN", "US"}));
  // The unlocked-aircraft screens come in batches: one after another with no other screen between.
  int unlocked = 0, batches = 0;
  bool inBatch = false;
  for (const std::string& screen : after(campaign, "API log:screen ")) {
    const bool isUnlocked = screen.rfind("unlocked ", 0) == 0;
    unlocked += isUnlocked;
    batches += isUnlocked && !inBatch;
    inBatch = isUnlocked;
  }
  EXPECT_EQ(unlocked, 27);
  EXPECT_EQ(batches, 21);
  EXPECT_EQ(count(campaign, "API log:screen statistics"), 33);
  EXPECT_EQ(count(campaign, "API log:screen balloon pages"), 2);
  EXPECT_EQ(count(campaign, "API log:statistics desk "), 35);

  // Each flight with the step it was flown at, and what followed it up to the next flight.
  struct Flight {
    std::string level;
    double step;
    bool balloons, photo;
    std::vector<std::string> stored;
    std::string medal;
  };
  std::vector<Flight> flights;
  double step = -1;
  std::istringstream lines(afterwards.empty() ? campaign : campaign.substr(0, campaign.size() - afterwards.size()));
  for (std::string line; std::getline(lines, line);) {
    if (auto at = line.find("driver step "); at != std::string::npos) step = std::stod(line.substr(at + 12));
    if (auto at = line.find("driver flight "); at != std::string::npos) {
      std::string rest = line.substr(at + 14);
      flights.push_back(
          {rest.substr(0, rest.find(' ')), step, rest.find(" balloons") != std::string::npos, false, {}, ""});
    }
    if (flights.empty()) continue;
    if (line.find("API log:screen photo") != std::string::npos) flights.back().photo = true;
    if (auto at = line.find("driver stored position "); at != std::string::npos) {
      EXPECT_TRUE(flights.back().photo) << "stored without a photo after the flight at step " << flights.back().step;
      flights.back().stored.push_back(line.substr(at + 23));
    }
    if (auto at = line.find("API log:screen medal "); at != std::string::npos)
      flights.back().medal = line.substr(at + 21);
  }
  ASSERT_EQ(flights.size(), 40u);
  std::vector<double> balloonSteps, noDesk;
  std::vector<std::pair<double, std::string>> medals;
  int missions = 0, photos = 0;
  for (const Flight& f : flights) {
    if (f.balloons)
      balloonSteps.push_back(f.step);
    else
      ++missions;
    if (!f.photo) noDesk.push_back(f.step);
    photos += f.photo;
    if (!f.medal.empty()) medals.push_back({f.step, f.medal});
    // The position is stored at the photo, once, as the step after the flight.
    if (f.photo)
      EXPECT_EQ(f.stored, (std::vector<std::string>{std::to_string(int(f.step) + 1)})) << "step " << f.step;
    else
      EXPECT_TRUE(f.stored.empty()) << "step " << f.step;
  }
  EXPECT_EQ(missions, 38);
  EXPECT_EQ(photos, 35);
  EXPECT_EQ(balloonSteps, (std::vector<double>{14, 29}));
  EXPECT_EQ(noDesk, (std::vector<double>{1, 4, 36, 40, 45}));
  EXPECT_EQ(medals, (std::vector<std::pair<double, std::string>>{{9, "NL"}, {20, "FR"}, {32, "EN"}, {43, "US"}}));
  EXPECT_EQ(count(campaign, "driver stored position "), 35) << "stored at no other moment";

  // CONTINUE afterwards: the campaign's last mission again.
  EXPECT_TRUE(inOrder(afterwards, {"driver press CONTINUE", "driver step 55", "driver flight 41"}));
}

// A mission lost: the failure screen, then its briefing desk without the story; flown again from
// there, and won, it moves the campaign on. The position stays put until then.
TEST_F(WholeGameRun, AMissionLostIsFlownAgainFromItsBriefingDesk) {
  writeSave("storage", 11);
  Outcome o = run("lost",
                  plan({"press CONTINUE", "lose TRANSPORTERS_DESTROYED", "play briefing desk 26", "press FLY MISSION",
                        "play screen photo", "frames 40"}),
                  "storage");
  ASSERT_EQ(o.status, 0) << o.log;
  EXPECT_TRUE(inOrder(o.log, {"driver press CONTINUE", "API log:screen story 26", "driver flight 26", "driver lose 26",
                              "API log:briefing desk 26", "driver press FLY MISSION", "driver flight 26",
                              "driver win 26", "API log:screen photo", "driver step 12", "driver stored position 12"}));
  const std::string again = from(o.log, "driver lose 26");
  const std::string beforeWin = again.substr(0, again.find("driver win 26"));
  EXPECT_EQ(count(beforeWin, "driver storyteller"), 0) << "no story the second time";
  EXPECT_EQ(count(beforeWin, "driver stored position"), 0);
  EXPECT_EQ(count(beforeWin, "driver step"), 0) << "the position stays at the mission";
}

// A mission lost, its desk left through BACK and YES: after a restart CONTINUE gives it again.
TEST_F(WholeGameRun, AMissionLostAndLeftIsGivenAgainAfterARestart) {
  writeSave("storage", 12);
  Outcome first = run("left",
                      plan({"press CONTINUE", "lose TRANSPORTERS_DESTROYED", "play briefing desk 27", "frames 150",
                            "tap BACK_BUTTON", "press YES", "wait screen title", "frames 30"}),
                      "storage");
  ASSERT_EQ(first.status, 0) << first.log;
  EXPECT_TRUE(inOrder(first.log, {"driver flight 27", "driver lose 27", "API log:briefing desk 27", "driver press YES",
                                  "API log:screen title"}));
  EXPECT_EQ(count(first.log, "driver stored position"), 0);
  Outcome second = run("restarted", plan({"press CONTINUE", "wait driver flight"}), "storage");
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_TRUE(inOrder(second.log, {"stored position 12", "driver press CONTINUE", "driver flight 27"}));
}

// After the campaign the store holds a step past its last mission: CONTINUE gives that mission.
TEST_F(WholeGameRun, ContinueAfterTheLastMissionGivesTheLastMission) {
  writeSave("storage", 57);
  Outcome o = run("continue", plan({"press CONTINUE", "wait driver flight"}), "storage");
  ASSERT_EQ(o.status, 0) << o.log;
  EXPECT_TRUE(inOrder(
      o.log, {"stored position 57", "driver step 57", "driver press CONTINUE", "driver step 55", "driver flight 41"}));
}

// Each kind of screen is resized once it is up, to 800 x 480 and back by turns, and still shows
// itself at the new size; the campaign goes on. Two runs: from the start to the first balloon
// pages, and from the last mission to the end credits.
TEST_F(WholeGameRun, EveryKindOfScreenTakesAResize) {
  // Each kind of screen with what shows it is still there after the resize.
  const std::map<std::string, std::string> kept = {{"splash", "name VRK_SPLASH_SCREEN"},
                                                   {"pre-render", "text PRE-RENDERING"},
                                                   {"title", "name TITLE_LOGO"},
                                                   {"menu", "text NEW CAMPAIGN"},
                                                   {"credits", "name VRK_CREDITS_SCREEN"},
                                                   {"date", "name DATE_CARD"},
                                                   {"story", "name STORY_BEAM1"},
                                                   {"objective", "name MISSION_MESSAGE"},
                                                   {"photo", "name PHOTO"},
                                                   {"statistics", "name FLIPBOOK"},
                                                   {"film", "text SKIP"},
                                                   {"medal", "name MEDAL_CASE"},
                                                   {"balloon", "name FLIPBOOK"}};
  struct Case {
    const char* name;
    int step;  // of the save, 0: none
    std::vector<std::string> plan;
    std::vector<std::string> kinds;
  };
  const Case cases[] = {
      {"start",
       0,
       {"resizes 800x480", "tap TITLE_START", "press CREDITS", "press CLOSE", "press NEW CAMPAIGN",
        "play screen balloon", "frames 60"},
       {"splash", "pre-render", "title", "menu", "credits", "date", "story", "objective", "photo", "statistics", "film",
        "medal", "balloon"}},
      {"end",
       55,
       {"resizes 800x480", "tap TITLE_START", "press CONTINUE", "play screen credits", "frames 60"},
       {"title", "menu", "photo", "statistics", "date", "film", "credits"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string storage = std::string(c.name) + "-storage", shots = std::string(c.name) + "-shots";
    if (c.step > 0) writeSave(storage, c.step);
    Outcome o = run(c.name, c.plan, storage, shots);
    ASSERT_EQ(o.status, 0) << o.log.substr(o.log.size() > 4000 ? o.log.size() - 4000 : 0);
    for (const std::string& kind : c.kinds) {
      SCOPED_TRACE(kind);
      Shot before((path(shots) / (kind + ".png")).string()),
          after((path(shots) / ("resized-" + kind + ".png")).string());
      ASSERT_TRUE(before.loaded() && after.loaded());
      EXPECT_NE(before.width(), after.width()) << "resized";
      EXPECT_EQ(after.width() == 800 ? 480 : 600, after.height());
      EXPECT_NE(readText(path(shots) / ("resized-" + kind + ".txt")).find(kept.at(kind)), std::string::npos);
    }
  }
}

// The level editor from the title: the slot grid of a fresh game, every slot empty.
TEST_F(WholeGameRun, TheLevelEditorsSlotGrid) {
  Outcome o = run("slots", plan({"press LEVEL EDITOR", "wait screen slots", "frames 60"}), "storage", "shots");
  ASSERT_EQ(o.status, 0) << o.log;
  EXPECT_TRUE(inOrder(o.log, {"driver press LEVEL EDITOR", "API log:screen slots 16"}));
  const Look looks[] = {
      {"slot grid: the first slot's frame", "name TITLE_EDITOR", "slots-later", {18, 35, 22, 140}, 0xc9b27c, 20, 0.6},
      {"slot grid: an empty slot", "name TITLE_EDITOR", "slots-later", {40, 50, 230, 70}, 0x1e252e, 20, 0.8},
  };
  for (const Look& look : looks) expectLook(path("shots"), look);
}

// CHANGE AIRCRAFT on the briefing desk of a mission with a choice: the choose screen, the next
// aircraft on offer chosen, and the mission flown with it.
TEST_F(WholeGameRun, TheAircraftChosenOnTheDeskIsTheOneFlown) {
  writeSave("storage", 5);
  Outcome o = run("choose",
                  plan({"press CONTINUE", "play screen statistics", "press NEXT MISSION", "press CHANGE AIRCRAFT",
                        "wait screen choose", "tap CHOOSE_RIGHT", "frames 60", "read UNLOCKED_LNK", "press CHOOSE AIRCRAFT",
                        "press FLY MISSION", "wait driver flight 2"}),
                  "storage", "shots");
  ASSERT_EQ(o.status, 0) << o.log;
  EXPECT_TRUE(
      inOrder(o.log, {"driver flight 4 aircraft DXXI", "driver press NEXT MISSION", "driver press CHANGE AIRCRAFT",
                      "API log:screen choose 2", "driver press CHOOSE_RIGHT", "driver press CHOOSE AIRCRAFT",
                      "driver press FLY MISSION", "driver flight 2 aircraft "}));
  const std::vector<std::string> flown = after(o.log, "driver flight 2 aircraft "),
                                 chosen = after(o.log, "driver read UNLOCKED_LNK ");
  ASSERT_EQ(flown.size(), 1u);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_NE(chosen[0], "DXXI") << "the arrow showed the next aircraft on offer";
  EXPECT_EQ(flown[0], chosen[0]);
  const Look looks[] = {
      {"choose: the card", "name CHOOSE_RIGHT", "choose", {20, 440, 320, 590}, 0x1b2926, 15, 0.6},
      {"choose: the Dutch flag's red", "text CHOOSE AIRCRAFT", "choose", {75, 334, 185, 354}, 0xae1c28, 30, 0.8},
  };
  for (const Look& look : looks) expectLook(path("shots"), look);
}

// The aircraft of a "driver layout" line, in one order: the editor writes the player's last.
std::vector<std::string> aircraftOf(const std::string& layout) {
  std::vector<std::string> aircraft;
  std::istringstream words(layout);
  for (std::string word; words >> word;) aircraft.push_back(word);
  std::sort(aircraft.begin(), aircraft.end());
  return aircraft;
}

// A fresh game's first editor slot laid out with a fighter for the player and an enemy.
const std::vector<std::string> kSlotLaidOut = {"press LEVEL EDITOR",     "wait screen slots", "tap EDITOR_SLOT_BUTTON",
                                               "wait screen editor 1",   "tap EDITOR_TAB",    "press NEW AIRCRAFT",
                                               "tap FK51",               "frames 30",         "tap EDITOR_TAB",
                                               "press NEW AIRCRAFT",     "tap HE_100",        "frames 30"};

// The level editor's round trip: an empty slot laid out with a fighter for the player and an
// enemy at dawn, flown as a test flight and won, back in the editor through the photo desk's DONE
// with the same layout, left through QUIT; after a restart the slot shows its scenery and opens
// with the same aircraft. Shot with both panels open and in the test flight.
TEST_F(WholeGameRun, TheEditorsRoundTrip) {
  std::vector<std::string> steps = kSlotLaidOut;
  steps.insert(steps.end(), {"tap EDITOR_TAB", "frames 20", "shoot left-panel", "press SELECT SCENERY", "frames 20",
                             "shoot right-panel", "tap DAWN", "frames 30", "layout", "press FLY MISSION",
                             "wait driver flight", "frames 30", "shoot test-flight", "play screen editor 1", "frames 30",
                             "layout", "tap EDITOR_TAB", "press QUIT", "press YES", "wait screen title"});
  Outcome first = run("editor", plan(steps), "storage", "shots");
  ASSERT_EQ(first.status, 0) << first.log.substr(first.log.size() > 4000 ? first.log.size() - 4000 : 0);
  EXPECT_TRUE(inOrder(first.log, {"API log:screen slots", "driver press EDITOR_SLOT_BUTTON", "API log:screen editor 1",
                                  "driver press FK51", "driver press HE_100", "driver shot left-panel",
                                  "driver shot right-panel", "driver press DAWN",
                                  "driver press FLY MISSION", "driver flight _EDITOR1 aircraft FK51 test", "driver win",
                                  "API log:screen photo", "driver press DONE", "API log:screen editor 1",
                                  "driver press QUIT", "driver press YES", "API log:screen title"}));
  for (const std::string& stored : after(first.log, "driver stored position "))
    EXPECT_EQ(stored, "0") << "a test flight never moves the campaign";
  // Each panel slides in over the world in turn, the other one out; the test flight shows the HUD.
  const Look looks[] = {
      {"left panel: its pattern", "text NEW AIRCRAFT", "left-panel", {0, 430, 220, 600}, 0x39424b, 12, 0.8},
      {"left panel: NEW AIRCRAFT", "text NEW AIRCRAFT", "left-panel", {14, 10, 140, 26}, 0xffffff, 25, 0.1},
      {"left panel: the tab beside it", "name EDITOR_TAB", "left-panel", {230, 180, 258, 420}, 0x2e3a4f, 12, 0.8},
      {"left panel: no list on the right", nullptr, "left-panel", {812, 78, 1018, 102}, 0xe9ddb8, 12, -0.05},
      {"right panel: the LOCATION heading", "name SIGN_LOCATION_LNK", "right-panel", {812, 78, 1018, 102}, 0xe9ddb8, 12,
       0.8},
      {"right panel: its pattern", nullptr, "right-panel", {796, 0, 806, 600}, 0x39424b, 12, 0.7},
      {"right panel: the left one closed", nullptr, "right-panel", {0, 430, 220, 600}, 0x39424b, 12, -0.05},
      {"test flight: the life indicator", "name RADAR", "test-flight", {18, 18, 62, 62}, 0xd8342e, 25, 0.15},
      {"test flight: a steering button", nullptr, "test-flight", {40, 510, 90, 570}, 0xffffff, 20, 0.4},
  };
  for (const Look& look : looks) expectLook(path("shots"), look);
  const std::vector<std::string> layouts = after(first.log, "driver layout");
  ASSERT_EQ(layouts.size(), 2u);
  EXPECT_NE(layouts[0].find("FK51(player)@"), std::string::npos) << layouts[0];
  EXPECT_NE(layouts[0].find("HE_100@"), std::string::npos) << layouts[0];
  EXPECT_EQ(aircraftOf(layouts[1]), aircraftOf(layouts[0])) << "the editor after the flight holds the same layout";

  Outcome second = run("editor-again",
                       plan({"press LEVEL EDITOR", "wait screen slots", "frames 60", "tap EDITOR_SLOT_BUTTON",
                             "wait screen editor 1", "frames 30", "layout"}),
                       "storage", "shots-again");
  ASSERT_EQ(second.status, 0) << second.log.substr(second.log.size() > 4000 ? second.log.size() - 4000 : 0);
  const std::vector<std::string> reopened = after(second.log, "driver layout");
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_EQ(aircraftOf(reopened[0]), aircraftOf(layouts[0])) << "the slot opens with the same rows";
  // The slot's face shows its scenery where it read EMPTY SLOT.
  Shot empty((path("shots") / "slots-later.png").string()), filled((path("shots-again") / "slots-later.png").string());
  ASSERT_TRUE(empty.loaded() && filled.loaded());
  int changed = 0;
  for (int y = 40; y < 140; y += 2)
    for (int x = 30; x < 240; x += 2) changed += empty.pixel(x, y) != filled.pixel(x, y);
  EXPECT_GT(changed, 500);
}

// A test flight lost goes straight back to the editor, without a desk; flown again, its pause
// menu's QUIT asks to go back to the editor, and YES does so. The layout is the one flown.
TEST_F(WholeGameRun, TheEditorsTestFlightLostOrQuitGoesStraightBackToTheEditor) {
  std::vector<std::string> steps = kSlotLaidOut;
  steps.insert(steps.end(), {"layout", "press FLY MISSION", "lose PLAYER_SHOT_DOWN", "play screen editor 1",
                             "frames 30", "layout", "press FLY MISSION", "wait driver flight", "frames 30",
                             "tap LIFE_HUD", "press QUIT", "frames 20", "shoot question", "press YES",
                             "wait screen editor 1", "frames 30", "layout"});
  Outcome o = run("editor-back", plan(steps), "storage", "shots");
  ASSERT_EQ(o.status, 0) << o.log.substr(o.log.size() > 4000 ? o.log.size() - 4000 : 0);
  EXPECT_TRUE(inOrder(o.log, {"driver press FLY MISSION", "driver flight _EDITOR1 aircraft FK51 test",
                              "driver lose _EDITOR1", "API log:screen editor 1", "driver press FLY MISSION",
                              "driver flight _EDITOR1 aircraft FK51 test", "driver press LIFE_HUD", "driver press QUIT",
                              "driver shot question", "driver press YES", "API log:screen editor 1"}));
  const std::string lost = from(o.log, "driver lose _EDITOR1");
  const std::string untilBack = lost.substr(0, lost.find("API log:screen editor 1"));
  for (const char* desk : {"API log:screen photo", "API log:briefing desk", "API log:statistics desk"})
    EXPECT_EQ(count(untilBack, desk), 0) << desk;
  EXPECT_NE(readText(path("shots") / "question.txt").find("text GO BACK TO THE LEVEL EDITOR?"), std::string::npos);
  const std::vector<std::string> layouts = after(o.log, "driver layout");
  ASSERT_EQ(layouts.size(), 3u);
  for (const std::string& layout : layouts) EXPECT_EQ(aircraftOf(layout), aircraftOf(layouts[0])) << layout;
}

// The test flight's photo desk resized: the desk is built anew as the briefing desk of the
// campaign's next mission, whose FLY MISSION plays it as a campaign mission, with its story, and
// moves the campaign on once it is won.
TEST_F(WholeGameRun, AResizedTestFlightDeskBriefsTheCampaignsNextMission) {
  writeSave("storage", 11);
  std::vector<std::string> steps = kSlotLaidOut;
  steps.insert(steps.end(), {"press FLY MISSION", "play screen photo", "frames 90", "resize 800x480",
                             "wait briefing desk 26", "press FLY MISSION", "play driver flight 26", "play screen photo",
                             "frames 40"});
  Outcome o = run("editor-resized", plan(steps), "storage", "", unscaledStage());
  ASSERT_EQ(o.status, 0) << o.log.substr(o.log.size() > 4000 ? o.log.size() - 4000 : 0);
  EXPECT_TRUE(inOrder(o.log, {"driver flight _EDITOR1 aircraft FK51 test", "driver win _EDITOR1", "API log:screen photo",
                              "driver resize 800x480", "API log:briefing desk 26", "driver press FLY MISSION",
                              "API log:screen story 26", "driver flight 26", "driver win 26", "API log:screen photo",
                              "driver step 12", "driver stored position 12"}));
  for (const std::string& flight : after(o.log, "driver flight 26 "))
    EXPECT_EQ(flight.find(" test"), std::string::npos) << "a campaign mission: " << flight;
  const std::string untilCampaign = o.log.substr(0, o.log.find("driver flight 26"));
  EXPECT_EQ(count(untilCampaign, "driver stored position"), 0) << "the test flight kept the campaign's position";
  EXPECT_EQ(after(untilCampaign, "driver step "), (std::vector<std::string>{"0", "11"}))
      << "the position loaded with the save, kept through the test flight";
}

}  // namespace
}  // namespace skyrend
