/*
 * Starts the game against a recording host, steps it frame by frame, and checks the fields of the
 * game root, the mixer and the save on the way. The order of frames matters: the first step after
 * a restart runs GAME_BOOT, the second runs the set-up, and the title appears 285 frames later.
 * State is shared through the fixture's game root, the process-wide API state, the sound mixer and
 * the "skyrend_save" store. Host traffic ends up in one list of strings, whether it came as a
 * direct method call or as a command through the ready callback, so tests count exact strings
 * there.
 */
#include "game/boot/Boot.h"

#include "GameFixture.h"
#include "game/boot/SaveData.h"
#include "game/sound/Sound.h"
#include "mvgameapi/ApiState.h"
#include "rt/core/DeviceInfo.h"
#include "mvgameapi/MVGameAPI.h"
#include "rt/display/BitmapData.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/store/SharedObject.h"

namespace skyrend {
namespace {

// Frames from the set-up step to the title: the studio splash takes 200, the pre-render pass 85.
constexpr int kToTitle = 290;

using morvane::mvgameapi::MVGameAPI;

// The host's side as the game sees it: every command and direct call it receives.
class FakeHost : public rt::Object {
 public:
  // Claims any name, so a check for a host method before calling it succeeds and the call gets
  // recorded.
  bool hasProperty(const std::string&) const override { return true; }
  // Records the name, a space and the first argument; further arguments are dropped. A call
  // without arguments keeps the trailing space, so it has to be counted as "name " and not "name".
  rt::Value callMethod(const std::string& name, const rt::Args& args) override {
    calls.push_back(name + " " + (args.empty() ? "" : args[0].toString()));
    return {};
  }
  std::vector<std::string> calls;
};

class Boot : public GameFixture {
 protected:
  // Leaves the game one frame in: GAME_BOOT has run and the set-up has not, so a test needs one
  // more step before it reads set-up values. The host is created before connect can run, because
  // the callback dereferences it.
  void boot(bool hostFirst) {
    restart(true);
    host = std::make_shared<FakeHost>();
    morvane::mvgameapi::apiState().wrapperAPI = rt::Value(host);
    auto connect = [this] {
      // Captures the fixture and not the host, so a command is written to whichever host is
      // current when it arrives.
      MVGameAPI::containerReady(rt::Fn([this](const rt::Args& a) {
        host->calls.push_back("command " + a.at(0).toString());
        return rt::Value();
      }));
    };
    // The host becomes ready either before GAME_BOOT or after it, but in both cases before the
    // set-up frame.
    if (hostFirst) connect();
    step();  // GAME_BOOT
    if (!hostFirst) connect();
  }
  // Compares whole strings, so "command mvGameReady" does not count a longer entry that merely
  // begins with it.
  int calls(const std::string& what) { return int(std::count(host->calls.begin(), host->calls.end(), what)); }
  void runtimeFocus(const char* type) {
    rt::Event e(type);
    g->dispatchEvent(e);
  }
  // Reads the mixer's overall volume, so a single sound that was stopped or turned down does not
  // count as muted.
  bool muted() { return rt::SoundMixer::soundTransform().volume == 0; }

  // Replaced on each boot, so counts start from zero even when one test boots several times.
  std::shared_ptr<FakeHost> host;
};

// AIRPLANES tells whether the set-up has run: still null after GAME_BOOT, filled one step later.
// The advertisement is counted right after the set-up and again at the title, which would reveal a
// second set-up during the 290 frames between.
TEST_F(Boot, SetUpRunsOnceOnTheFrameAfterBootWhicheverSideIsReadyFirst) {
  for (bool hostFirst : {true, false}) {
    boot(hostFirst);
    EXPECT_EQ(calls("command mvGameReady"), 1);
    EXPECT_FALSE(g->AIRPLANES) << "set-up ran inside GAME_BOOT";
    EXPECT_EQ(g->slider_sensitivity, 1);
    step();
    ASSERT_TRUE(g->AIRPLANES);
    EXPECT_EQ(calls("showAdvertisement gameLoad"), 1);
    EXPECT_FALSE(g->bShowAdGameLoad);
    step(kToTitle);
    EXPECT_EQ(calls("showAdvertisement gameLoad"), 1);
    EXPECT_TRUE(harness().findByText("TAP TO START"));
  }
}

// Loading happens in two stages. DETAIL is already the saved MEDIUM after the set-up step, while
// the campaign position, credits and unlocks hold their starting values until the title replaces
// them.
TEST_F(Boot, SetUpResetsTheCampaignUntilTheTitleLoadsTheSave) {
  {
    auto store = rt::SharedObject::getLocal("skyrend_save");
    rt::RecordData& data = *store->data();
    data["CINEMATICS_CNT"] = 30;
    data["CREDITS"] = 120;
    data["UNLOCKED_ITEMS"] = rt::makeList({"FK51", "SPITFIRE"});
    data["DETAIL"] = "MEDIUM";
    store->flush();
  }
  // The save is written before the boot, since the set-up frame already reads DETAIL from it.
  boot(true);
  step();
  EXPECT_EQ(g->CINEMATICS_CNT, 0);
  EXPECT_EQ(g->CREDITS, 0);
  // The seven starting unlocks. The title later replaces this list and does not merge it: the
  // saved two items are what remains.
  EXPECT_EQ(rt::Value(g->UNLOCKED_ITEMS).toString(), "FK51,BALLOON,THE_NETHERLANDS,DUNKIRK_3,DXXI,HE_100,JU_52");
  EXPECT_EQ(g->DETAIL, "MEDIUM");
  EXPECT_EQ(g->SMOKE_DELAY, 2);
  EXPECT_EQ(g->WRAPPER_QUALITY, "LOW");
  EXPECT_EQ(g->IN_GAME_QUALITY, "LOW");
  EXPECT_EQ(rt::Value(g->CIN_CNT_BALLOON).toString(), "14,29");
  EXPECT_EQ(g->IN_ENEMY_RANGE, 727);
  // 2500 / 110 * 0.65 = 14.7727.
  EXPECT_NEAR(g->ROCKET_SPEED, 14.772727, 1e-6);
  EXPECT_EQ(g->PLANE_INGAME_SCALE, 11);
  EXPECT_EQ(g->PLANE_UNLOCK_SCALE, 5);
  EXPECT_EQ(g->BACKS->size(), 20u);
  // Three picture packages, and the 80 background pairs the pass's first frame has appended
  // once the studio splash has ended.
  step(201);
  // 3 packages + 80 pairs = 83, so the first pair sits at index 3. The packages are functions and
  // the pairs are lists, which is how the entries differ in kind.
  ASSERT_EQ(g->PRE_RENDER_PACKAGES->size(), 83u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(g->PRE_RENDER_PACKAGES->at(i).isFn()) << i;
  EXPECT_EQ(g->PRE_RENDER_PACKAGES->at(3).toString(), "clouds1.png,DAWN");
  EXPECT_EQ(g->vidBMPData->width(), 384);
  step(kToTitle);
  EXPECT_EQ(g->CINEMATICS_CNT, 30);
  EXPECT_EQ(g->CREDITS, 120);
  EXPECT_EQ(rt::Value(g->UNLOCKED_ITEMS).toString(), "FK51,SPITFIRE");
  EXPECT_TRUE(g->CONTAINER && g->CONTAINER2);
}

// Boots without writing a save first, so these are the values of a fresh start; SMOKE_DELAY is 3
// here but 2 with a saved DETAIL of MEDIUM.
TEST_F(Boot, TheSetUpStepGivesEveryConstantAndSwitch) {
  boot(true);
  step();
  struct Field {
    const char* name;
    rt::Value value;
  };
  // Fields are looked up by name, so one loop covers numbers, strings and switches. The loop gives
  // no tolerance, which is why quotients are written as expressions and not as rounded decimals.
  const Field fields[] = {
      {"PLANE_MAXTURNSPEED", 3}, {"PLANE_MAXSPEED", 110}, {"PLANE_MAXSPEED_NODIVIDE", 1.0 / 110},
      {"BACKGROUND_SPEED", 0.2}, {"BULLET_SPEED", 2500}, {"BULLET_MAXTRAVEL", 32}, {"BULLET_HITTEST_RANGE", 0},
      {"ROCKET_SPEED", 2500 * (1.0 / 110) * 0.65}, {"IN_ENEMY_RANGE", 727}, {"SMOKE_DELAY", 3},
      {"EXPLOSION_DENSITY1", 3.8}, {"EXPLOSION_DENSITY2", 0}, {"RADAR_SCALE", 0.02}, {"MAXANGLE_HALFTURRET", 45},
      {"HORTEN_RADAR_DISTANCE", 3}, {"PLANE_INGAME_SCALE", 11}, {"PLANE_UNLOCK_SCALE", 5}, {"PLANE_I", -1},
      {"INVASION_STRIPES", false}, {"RED_FLASH_SET", false}, {"VOLUME_FADEOUT", 0}, {"VOLUME_FADEIN", 0},
      {"CREDITS", 0}, {"PLAYER_SHOTS_FIRED", 0}, {"PLAYER_SHOTS_HIT", 0}, {"PLAYER_PLANES_DOWNED", 0},
      {"LEVELSTATS_PLANES_LOST", 0}, {"LEVELSTATS_ENEMY_LOST", 0}, {"LEVELSTATS_TOTAL_SHOTS", 0},
      {"LEVELSTATS_TOTAL_HITS", 0}, {"RETURN_TO_EDITOR", false}, {"BOSSES_IN_LEVEL", 0}, {"BOSS_WEAPON", "BOSS_MINE"},
      {"DEPLOY_TIME", 90}, {"MAX_DEPLOYS", 25}, {"SECOND_FIRE_NONE", false}, {"SND", ""}, {"NEWC", ""},
      {"END_LEVEL_WHEN_STORYTELLER_CLOSES", false}, {"CINEMATICS_CNT", 0}, {"CINEMATICS_ONLYONCE", false},
      {"STORY", ""}, {"TELL_STORY", true}, {"LEVELMENU_BG_NAME", ""}, {"LEVELMENU_DRAG_DROP", false},
      {"FLIPBOOK_CUR", 0}, {"DRAG_DROP_PRECISE", 5}, {"DRAG_TIME", 0}, {"BOUNDARIES", 5000}, {"EDITOR_MODE", false},
      {"NEWPLN", false}, {"MAX_AIRPLANES", 47}, {"UNLOCKED_RUNWAY_SCROLL_SPEED", 0}, {"STORYTELLER_SIDE", "LEFT"},
      {"DETECT_LEVEL", false}, {"KEEP_MUSIC", false}, {"USE_REUSING", false}, {"BLOW_UP_CLOUDS", false},
      {"TIME_CORRECTION", false}, {"SMOOTHING", false}, {"SKIP_LEVEL_KEY", false},
      {"EDITOR_ALL_PLANES_UNLOCKED", false}, {"ALWAYS_SCALE_VECTOR", true}, {"ACCELEROMETER_ANGLE", 0},
      {"PAUSE", false}, {"SOUND_STAY_MUTED", false}, {"vFrame", 0}, {"v2Frame", 0},
  };
  for (const auto& f : fields) EXPECT_EQ(g->get(f.name), f.value) << f.name;
  EXPECT_EQ(rt::Value(g->BACKS).toString(),
            "clouds1.png,clouds2.png,clouds3.png,clouds4.png,DUNKIRK,DUNKIRK_2,DUNKIRK_3,ENGLISH_CHANNEL,ENGLISH_COAST,"
            "ENGLISH_COAST_2,FRANCE,GERMANY,NORMANDY,NORMANDY_2,NORMANDY_3,THE_ARDENNES,THE_ARDENNES_WINTER,"
            "THE_NETHERLANDS,THE_NETHERLANDS_2,THE_NETHERLANDS_3");
  EXPECT_EQ(rt::Value(g->CIN_CNT_BOSSLEVELS).toString(), "9,false,20,false,32,false,43,false,55,false");
  EXPECT_TRUE(g->FLIPBOOK_PAGES && g->FLIPBOOK_PAGES->empty());
  EXPECT_TRUE(g->UNLOCKED_TEMP && g->UNLOCKED_TEMP->empty());
  EXPECT_TRUE(g->COMMAND_POSSES && g->COMMAND_POSSES->empty());
  EXPECT_EQ(g->FLIPBOOK_BMP1->width(), 1);
  EXPECT_EQ(g->vidBMPData->height(), 288);
  EXPECT_FALSE(g->vidBMPData->transparent());
  EXPECT_EQ(g->BMPD->width(), 1024);
  EXPECT_EQ(g->BMPD->height(), 600);
  for (std::size_t i = 0; i < 3; ++i) {
    // Lowered before each package, so that the Best left by the previous one cannot pass for the
    // work of this one.
    stage().setQualityLevel(rt::StageQuality::Low);
    g->PRE_RENDER_PACKAGES->at(i).asFn()({});
    EXPECT_EQ(stage().qualityLevel(), rt::StageQuality::Best);
  }
}

// The screen height must be in place before the set-up frame, which picks the detail from it, so
// this test connects the host itself and takes both steps at once.
TEST_F(Boot, ABigScreenStartsAtHighDetail) {
  restart(true);
  rt::DeviceInfo normal = rt::deviceInfo();
  rt::deviceInfo().fullScreenHeight = 2048;
  MVGameAPI::containerReady(rt::Fn([](const rt::Args&) { return rt::Value(); }));
  step(2);
  // The height was changed in the shared device record, so the copy goes back before the checks
  // and later tests see the usual screen.
  rt::deviceInfo() = normal;
  EXPECT_EQ(g->DETAIL, "HIGH");
  EXPECT_EQ(g->WRAPPER_QUALITY, "MEDIUM");
  EXPECT_EQ(g->IN_GAME_QUALITY, "MEDIUM");
}

// The same focus change arrives from the runtime and as the host's notice: both orders, twice.
TEST_F(Boot, FocusHandlingGivesTheSameStateWhenRunTwice) {
  enum Situation { Title, Mission, Shop, PlayerSilenced };
  // The pause flag has one expected value for both moments: regaining focus never lifts a pause in
  // these cases. The mute has two, because sound may return while the game stays paused.
  struct Case {
    Situation situation;
    bool pausedAfterLoss, mutedAfterLoss, menuAfterLoss, mutedAfterReturn;
  };
  // A loss on the title mutes without pausing. A mission pauses, opens the menu and stays silent
  // after the return. The shop was paused beforehand, so no menu opens and its sound comes back. A
  // player's own mute outlasts the return.
  const Case cases[] = {{Title, false, true, false, false},
                        {Mission, true, true, true, true},
                        {Shop, true, true, false, false},
                        {PlayerSilenced, false, true, false, true}};
  for (const auto& c : cases) {
    boot(true);
    step(kToTitle);
    rt::Handler mainLoop([](rt::Event&) {});
    // A listener for frames on the stage and a player object are what make up the mission case; no
    // level is built.
    if (c.situation == Mission) {
      stage().addEventListener(rt::Event::ENTER_FRAME, mainLoop);
      g->PLAYER = std::make_shared<FlyingObject>();
    }
    if (c.situation == Shop) {
      g->PAUSE = true;
      g->BUY_POWERUPS_SCREEN = std::make_shared<rt::Sprite>();
    }
    if (c.situation == PlayerSilenced) g->SOUND_STAY_MUTED = true;
    // The whole loss and return, twice over: the second round ends where the first did.
    for (int round = 1; round <= 2; ++round) {
      // Two passes give runtime, host, runtime, host, so each kind of notice also follows the
      // other and must change nothing more.
      for (int twice = 0; twice < 2; ++twice) {
        runtimeFocus(rt::Event::DEACTIVATE);
        MVGameAPI::onContainerMessage("mvwGamePausing");
      }
      EXPECT_EQ(g->PAUSE, c.pausedAfterLoss) << c.situation << " round " << round;
      EXPECT_EQ(muted(), c.mutedAfterLoss) << c.situation << " round " << round;
      EXPECT_EQ(bool(g->PAUSE_MC), c.menuAfterLoss) << c.situation << " round " << round;
      for (int twice = 0; twice < 2; ++twice) {
        runtimeFocus(rt::Event::ACTIVATE);
        MVGameAPI::onContainerMessage("mvwGameResumed");
      }
      EXPECT_EQ(g->PAUSE, c.pausedAfterLoss) << c.situation << " round " << round;
      EXPECT_EQ(muted(), c.mutedAfterReturn) << c.situation << " round " << round;
    }
    stage().removeEventListener(rt::Event::ENTER_FRAME, mainLoop);
  }
}

// The pause menu's two ways out of a mission: silence, a save without progress, then the title,
// the briefing desk of the same level or the editor, with the test-flight mark cleared on the way to
// the title or the desk.
TEST_F(Boot, LeavingAMissionSavesWithoutProgressAndOpensTheRightScreen) {
  enum Exit { ToMenu, ToEditor };
  enum Screen { Title, Desk, Editor };
  // A balloon battle and a NOSTATS mission each lead to the title; a plain mission leads back to
  // its desk.
  const struct {
    Exit exit;
    bool balloon;
    const char* postMission;
    Screen screen;
  } cases[] = {{ToMenu, false, "", Desk}, {ToMenu, true, "", Title}, {ToMenu, false, "NOSTATS", Title},
               {ToEditor, false, "", Editor}};
  for (const auto& c : cases) {
    boot(true);
    step(kToTitle);
    auto music = MUZIEK(*g, "music_lordofthesky.wav", false);
    g->CURRENT_LEVEL = "_EDITOR4";
    g->BALLOON_BATTLE = c.balloon;
    g->POST_MISSION = c.postMission;
    // The marks start opposite to what some exits must leave: RETURN_TO_EDITOR has to be cleared
    // for title and desk, and EDITOR_MODE has to be switched on for the editor.
    g->RETURN_TO_EDITOR = true;
    g->EDITOR_MODE = false;
    g->CINEMATICS_CNT = 12;
    g->DETAIL = "MEDIUM";
    g->PLAYER = std::make_shared<FlyingObject>();
    // Holding the old player keeps its address in use, so a new object can't compare equal to it
    // by chance.
    auto flown = g->PLAYER;
    if (c.exit == ToMenu) BACK_TO_MENU(*g);
    else BACK_TO_EDITOR(*g);
    step(21);  // the black fade
    EXPECT_FALSE(music->playing()) << c.screen;
    rt::Value saved = rt::SharedObject::getLocal("skyrend_save")->data();
    EXPECT_EQ(saved.get("DETAIL"), rt::Value("MEDIUM")) << c.screen;
    // The position is absent from the record, not stored as 0 or 12, while DETAIL shows that a
    // save did take place.
    EXPECT_TRUE(saved.get("CINEMATICS_CNT").isNone()) << c.screen;
    EXPECT_NE(g->PLAYER, flown) << c.screen;
    if (c.screen != Editor) {
      EXPECT_FALSE(g->PLAYER) << c.screen;
      EXPECT_TRUE(g->CONTAINER) << c.screen;
    } else {
      EXPECT_FALSE(g->PLAYER->IS_PLAYER) << "the editor's view marker";
    }
    // CONTAINER exists on the title and the desk alike, so this text is what separates the two.
    EXPECT_EQ(bool(harness().findByText("TAP TO START")), c.screen == Title) << c.screen;
    EXPECT_EQ(g->CURRENT_LEVEL, "_EDITOR4") << c.screen;
    EXPECT_EQ(g->EDITOR_MODE, c.screen == Editor) << c.screen;
    EXPECT_EQ(g->RETURN_TO_EDITOR, c.screen == Editor) << c.screen;
  }
}

// The mute comes with the request itself and lasts until the host's notice; no frame is stepped in
// between.
TEST_F(Boot, TheMoreGamesPageMutesAndItsDismissalUnmutes) {
  boot(true);
  step(kToTitle);
  MORE_GAMES_OPEN(*g);
  EXPECT_TRUE(muted());
  EXPECT_EQ(calls("command mvRequestShowMoreGames"), 1);
  MVGameAPI::onContainerMessage("mvwMoreGamesDismissed");
  EXPECT_FALSE(muted());
}

}  // namespace
}  // namespace skyrend
