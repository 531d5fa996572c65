// The unlocks and the hangar screens on a game set up for real: what the campaign's missions
// unlock and when, the unlocked-aircraft screen with its header phase, DONE and resizes, the
// airfield and info card, and the choose-aircraft screen reached from the briefing desk.
#include <cstdlib>
#include <string>
#include <vector>

#include "../UnlockedScreens.h"
#include "FrontGame.h"
#include "../flight/FlightWorld.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Hangar.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Campaign.h"
#include "game/ui/Transitions.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/input/InputEvent.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/store/SharedObject.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

// One look at the next mission that put screens up: where, for which mission, the aircraft in
// the order shown and the scenery line.
struct Batch {
  // The CINEMATICS_CNT the look was made at, which is an index into the campaign script.
  int position;
  // GET_NEXT_LEVEL's answer as text; left empty for the bonus batch, which a test adds by hand.
  std::string next;
  // CURRENT_UNLOCKED comes first, then whatever stood in the UNLOCKED_TEMP queue, so before
  // mission 6 it reads G1, BF109.
  std::vector<std::string> aircraft;
  std::string scenery;
};

// The tests share one world, set up once for the suite, so each has to leave it as the next
// expects it. SetUp puts the unlocks, the stage size and the log mark back, and TearDown takes
// down whatever screens a test left standing, even one that stopped at a failed assertion. Most
// tests choose a place in the campaign by setting CINEMATICS_CNT, often through meetUpTo, call a
// game routine, then read the result from the game's fields, the display list and the log.
class Hangar : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    // The first test starts from the unlocks of a new game; each starts from them again.
    if (!startingUnlocks_) {
      // Lists are held by shared pointer, so keeping the pointer alone would let later unlocks
      // change the starting set too.
      startingUnlocks_ = copy(g.UNLOCKED_ITEMS);
      CLOSE_TITLE(g);
    }
    stage().setScaleMode("noScale");
    stage().setAlign("TL");
    // The positions expected further down, such as (1024 - 251) / 2, count on this size, and an
    // earlier test may have left another.
    resize(1024, 600);
    startAgain();
    // Marked last, so that nothing logged by the resize and its frame is counted as the test's
    // own.
    logFrom_ = log().size();
  }
  void TearDown() override { leaveScreens(); }

  // Makes a new list with the same entries; pushing to one afterwards does not show in the other.
  static rt::List copy(const rt::List& list) { return std::make_shared<rt::ListData>(*list); }
  void startAgain() {
    GameRoot& g = game();
    // Copied once more, because tests push aircraft into UNLOCKED_ITEMS and the kept list must
    // outlast them.
    g.UNLOCKED_ITEMS = copy(startingUnlocks_);
    CLEAR_ARRAY(g.UNLOCKED_TEMP);
    g.KEEP_MUSIC = false;
    g.CURRENT_LEVEL.reset();
  }
  void leaveScreens() {
    GameRoot& g = game();
    // The listeners go before the screens do: the next SetUp feeds a resize, which would otherwise
    // reach a redraw handler whose screen has been taken away.
    for (const rt::Handler& handler : {UNLOCKED_REDRAW_HANDLER(g), CHOOSE_REDRAW_HANDLER(g), REDRAW_MENU_HANDLER(g)})
      stage().removeEventListener(rt::Event::RESIZE, handler);
    CLEAR_ARRAY(g.UNLOCKED_TEMP);
    clearScreen();
    OBJECTMAN_REMOVE(g.getChildByName("DATE_CARD"));
    // A briefing desk or a flight may be up as well; it is destroyed only when both its stage and
    // its player exist.
    if (g.STAGE && g.PLAYER) DESTROY_ALL(g);
    rt::SoundMixer::stopAll();
  }

  rt::Stage& stage() { return harness().stage(); }
  // Sends the new size in as a host event and runs one frame to deliver it. Tests that count
  // frames must include that one.
  void resize(int w, int h) {
    rt::InputEvent e;
    e.kind = rt::InputEvent::Kind::Resize;
    e.width = w;
    e.height = h;
    harness().feed(e);
    step();
  }
  void clearScreen() {
    GameRoot& g = game();
    // The slides are stopped first, while the pictures they move are still there.
    TRANSITIONS_KILL_ALL(g);
    OBJECTMAN_REMOVE(g.CONTAINER);
    g.CONTAINER.reset();
    // These fields are emptied as well as taken off the stage, so that a later check for the
    // header, plane or card speaks of a new screen and not of the last one.
    g.UNLOCKED_PAUSE.reset();
    g.UNLOCKED_PLANE.reset();
    g.UNLOCKED_INFOBMP.reset();
  }
  // Gives the index of the first step of this kind, usable as CINEMATICS_CNT. With `first` empty
  // the kind alone decides; otherwise the step's `first` must match too.
  static int stepOf(campaign::StepKind kind, std::string_view first = "") {
    auto steps = campaign::script();
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].kind == kind && (first.empty() || steps[i].first == first)) return int(i);
    return -1;
  }
  static int missionStep(std::string_view mission) { return stepOf(campaign::StepKind::Mission, mission); }

  // Looks at the next mission from `position` as the driver does; the batch it put up, if any,
  // is taken off again (queue included) without being shown.
  std::optional<Batch> look(int position) {
    GameRoot& g = game();
    // The position has to be set before GET_NEXT_LEVEL is asked, as the game takes no position as
    // an argument.
    g.CINEMATICS_CNT = position;
    rt::Value next = GET_NEXT_LEVEL(g);
    if (!CHECK_4_UNLOCKED(g, rt::makeList())) return std::nullopt;
    // Read before anything is cleared: the screen already up holds the first aircraft, and the
    // queue holds only those still to come.
    Batch batch{position, next.toString(), {g.CURRENT_UNLOCKED.value_or("")}, g.UNLOCKED_SCENERY.value_or("")};
    for (const rt::Value& queued : *g.UNLOCKED_TEMP) batch.aircraft.push_back(queued.toString());
    CLEAR_ARRAY(g.UNLOCKED_TEMP);
    clearScreen();
    return batch;
  }
  // The unlocks a player has met by the time the campaign reaches `position`.
  void meetUpTo(int position) {
    // Stops short of `position`, so what that step itself unlocks is still due when the test runs
    // it.
    for (int p = 0; p < position; ++p) look(p);
    game().CINEMATICS_CNT = position;
    // The screens met on the way are left out of later counts.
    logFrom_ = log().size();
  }

  // Counts the places where the text occurs after the mark, as plain substrings: "screen unlocked"
  // also finds "screen unlocked MS_406".
  int logged(std::string_view text) const {
    int n = 0;
    std::string_view lines = std::string_view(log()).substr(logFrom_);
    for (std::size_t at = lines.find(text); at != std::string_view::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  std::shared_ptr<rt::DisplayObject> named(const std::string& name) { return harness().findByName(name); }
  std::shared_ptr<rt::DisplayObject> showing(const std::string& text) { return harness().findByText(text); }
  bool sliding() { return game().TRANSITIONS_ARRAY && !game().TRANSITIONS_ARRAY->empty(); }
  // Steps until the running slides have ended, at most `limit` frames; from its first frame on
  // the runway strip must stay within one tile (a strip made during a frame has its first one next).
  void settle(int limit = 200) {
    for (int i = 0; i < limit && sliding(); ++i) {
      auto strip = game().RUNWAY;
      step();
      if (game().RUNWAY == strip) expectRunwayInRange();
    }
    // A fatal assertion in a helper returns from the helper only, so the calling test carries on
    // after a failure here.
    ASSERT_FALSE(sliding());
  }
  void expectRunwayInRange() {
    ASSERT_TRUE(game().RUNWAY);
    // From one tile of 225 px to the left up to the stage's own left edge.
    EXPECT_GE(game().RUNWAY->x(), -225);
    EXPECT_LE(game().RUNWAY->x(), 0);
  }
  // Clip frames count from 1, so 0 can stand for a missing label. The tests expect 1 for an allied
  // fighter and 2 for an enemy.
  int labelFrame() {
    auto label = std::dynamic_pointer_cast<rt::MovieClip>(named("UNLOCKED_HEADER"));
    return label ? label->currentFrame() : 0;
  }
  // Looks at the direct children of CONTAINER only; a picture left behind by a slide would show
  // here as a second one of its name.
  int countNamed(const std::string& name) {
    int n = 0;
    for (const auto& child : game().CONTAINER->children()) n += child->name() == name;
    return n;
  }
  // With SKYREND_HANGAR_SHOTS set, the stage as rendered goes there for a look.
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("SKYREND_HANGAR_SHOTS"))
      rt::writePngSurface(harness().screenshot(), std::string(dir) + "/" + name + ".png");
  }

  // Static, because googletest makes a new fixture object for each test; it stays null until the
  // first SetUp fills it.
  static inline rt::List startingUnlocks_;

 private:
  // An offset into the log. It must not pass the log's end, or substr in logged() throws.
  std::size_t logFrom_ = 0;
};

TEST_F(Hangar, TheScriptUnlocksItsAircraftInBatchesAndSavesAtEveryLook) {
  GameRoot& g = game();
  auto store = rt::SharedObject::getLocal("skyrend_save");
  std::vector<Batch> batches;
  int channelPosition = -1;
  for (int p = 0; p < int(campaign::kSteps); ++p) {
    // The saved entry is removed before each look, so finding it afterwards proves that this look
    // wrote it.
    store->data()->erase("UNLOCKED_ITEMS");
    // Taken before the look, so that the step which adds the scenery can be told from later ones
    // that merely still hold it.
    const bool hadChannel = in_array("ENGLISH_CHANNEL", g.UNLOCKED_ITEMS);
    g.CINEMATICS_CNT = p;
    const bool source = GET_NEXT_LEVEL(g).isString();
    if (auto batch = look(p)) batches.push_back(*batch);
    EXPECT_EQ(store->data()->count("UNLOCKED_ITEMS") > 0, source) << "a look with a source saves, step " << p;
    if (!hadChannel && in_array("ENGLISH_CHANNEL", g.UNLOCKED_ITEMS)) channelPosition = p;
  }
  EXPECT_FALSE(in_array("HE_111Z", g.UNLOCKED_ITEMS)) << "no mission unlocks it";
  const int bonus = stepOf(campaign::StepKind::BonusAircraft);
  g.CINEMATICS_CNT = bonus;
  BONUS_AIRCRAFT(g);
  // Added by hand, since the bonus aircraft comes from its own step and not from a look at the
  // next mission.
  batches.push_back({bonus, "", {g.CURRENT_UNLOCKED.value_or("")}, g.UNLOCKED_SCENERY.value_or("")});
  EXPECT_TRUE(g.UNLOCKED_PAUSE) << "the bonus aircraft comes with the header";
  EXPECT_EQ(g.CINEMATICS_CNT, bonus + 1);
  clearScreen();

  // front() and back() below need entries; a fatal check stops the test before it reads an empty
  // list.
  ASSERT_GE(batches.size(), 2u);
  EXPECT_EQ(batches.front().next, "2") << "the fifth mission of the script";
  EXPECT_EQ(batches.front().aircraft, std::vector<std::string>{"T5"});
  EXPECT_EQ(batches.back().aircraft, std::vector<std::string>{"HE_111Z"});
  int screens = 0;
  for (const Batch& b : batches) {
    // Each aircraft has a screen to itself, so a batch of two counts twice.
    screens += int(b.aircraft.size());
    for (const std::string& lnk : b.aircraft) {
      const rt::List record = GET_PLANERECORD(g, lnk);
      EXPECT_NE(record->at(aircraft::TYPE).toString(), "OBJECT") << lnk;
    }
    if (b.next == "6") {
      EXPECT_EQ(b.aircraft, (std::vector<std::string>{"G1", "BF109"}));
    }
  }
  EXPECT_EQ(screens, 27) << "26 from the missions and balloon battles, then the bonus aircraft";
  // Twenty batches from the script plus the bonus one; the script's 26 aircraft fit in 20 batches
  // because some hold more than one.
  EXPECT_EQ(batches.size(), 21u);

  EXPECT_EQ(channelPosition, missionStep("10"));
  for (const Batch& b : batches) EXPECT_NE(b.position, channelPosition) << "the scenery comes alone, without a screen";
  const int ardennes = missionStep("10") + 1;
  auto atArdennes = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) { return b.position == ardennes; });
  ASSERT_NE(atArdennes, batches.end());
  EXPECT_EQ(atArdennes->aircraft.front(), "MS_406");
  EXPECT_EQ(atArdennes->scenery, "SCENERY UNLOCKED : THE ARDENNES");
  for (const rt::Value& id : *g.UNLOCKED_ITEMS) {
    // The size is tested first because a record may be too short to have a TYPE entry, and at()
    // must not be asked for it.
    const rt::List record = GET_PLANERECORD(g, id.toString());
    EXPECT_FALSE(record->size() > aircraft::TYPE && record->at(aircraft::TYPE) == rt::Value("OBJECT")) << id.toString();
  }
}

TEST_F(Hangar, AScreenDueHoldsTheStepUntilTheLastDoneAndCarriesTheNewScenery) {
  GameRoot& g = game();
  const int ardennes = missionStep("10") + 1;
  // Every earlier unlock is met here; otherwise aircraft from previous missions would still be due
  // and join this batch.
  meetUpTo(ardennes);
  CINEMATICS(g);
  EXPECT_EQ(logged("screen unlocked MS_406"), 1);
  EXPECT_EQ(g.CINEMATICS_CNT, ardennes) << "no step has run";
  ASSERT_TRUE(g.UNLOCKED_MUSIC);
  EXPECT_TRUE(g.UNLOCKED_MUSIC->playing());
  // Sixty frames see the header phase out; only then do the slides that settle() waits for bring
  // in the card and banner.
  step(60);
  settle();
  auto banner = named("TEKST1");
  ASSERT_TRUE(banner);
  EXPECT_EQ(std::static_pointer_cast<rt::TextField>(banner)->text(), "SCENERY UNLOCKED : THE ARDENNES");
  EXPECT_EQ(banner->parent()->y(), 74);
  shot("unlocked-card");
  step(200);
  EXPECT_EQ(logged("screen date"), 0) << "the campaign waits for DONE";
  int pressed = 0;
  // Presses DONE as each screen offers it, for at most 2000 frames, until the date card is logged.
  ASSERT_TRUE(stepPressingDone(harness(), g, [&] { return logged("screen date") > 0; }, 2000, &pressed));
  EXPECT_EQ(pressed, logged("screen unlocked")) << "DONE once on each screen of the batch";
  EXPECT_TRUE(g.UNLOCKED_TEMP->empty());
  EXPECT_EQ(g.CINEMATICS_CNT, ardennes + 1) << "the date card ran";
}

TEST_F(Hangar, BeforeMissionSixG1ComesAfterTheHeaderThenTheEnemyWithoutIt) {
  GameRoot& g = game();
  meetUpTo(missionStep("6"));
  CINEMATICS(g);
  EXPECT_EQ(logged("screen unlocked G1"), 1);
  ASSERT_TRUE(named("HEADER_BIG"));
  shot("unlocked-header");
  step(1);
  expectRunwayInRange();
  // With the frame above this makes 59, one short of the header's 60.
  step(58);
  EXPECT_TRUE(g.UNLOCKED_PAUSE) << "frame 59 is still the header's";
  EXPECT_FALSE(named("UNLOCKED_DONE"));
  step(1);
  EXPECT_FALSE(g.UNLOCKED_PAUSE);
  ASSERT_TRUE(named("UNLOCKED_DONE"));
  // Centres a width of 251 on the stage: (1024 - 251) / 2 = 386.5.
  EXPECT_EQ(named("UNLOCKED_DONE")->x(), (1024 - 251) / 2.0);
  EXPECT_EQ(labelFrame(), 1) << "an allied fighter";
  settle();
  ASSERT_TRUE(g.UNLOCKED_INFOBMP);
  EXPECT_EQ(g.UNLOCKED_INFOBMP->x(), 10);
  harness().press(*named("UNLOCKED_DONE"));
  settle();
  EXPECT_EQ(logged("screen unlocked BF109"), 1);
  EXPECT_EQ(g.CURRENT_UNLOCKED, "BF109");
  EXPECT_FALSE(named("HEADER_BIG")) << "the next of the batch has no header";
  EXPECT_EQ(labelFrame(), 2) << "an enemy";
  // DONE on the first screen brought the second, not the mission: the position moves on only after
  // the batch.
  EXPECT_EQ(g.CINEMATICS_CNT, missionStep("6"));
}

TEST_F(Hangar, AResizeWaitsOutTheHeaderAndThenRebuildsTheScreenWithoutIt) {
  GameRoot& g = game();
  meetUpTo(missionStep("6"));
  CINEMATICS(g);
  step(10);
  // Holding the old layer keeps it alive, so a rebuilt one cannot turn up at the same address and
  // pass for it.
  auto layer = g.CONTAINER;
  auto counter = g.UNLOCKED_PAUSE;
  resize(800, 480);
  EXPECT_EQ(g.CONTAINER, layer) << "nothing is rebuilt in the header phase";
  EXPECT_EQ(g.UNLOCKED_PAUSE, counter);
  // The header's 60 frames are made up of 10 before the resize, 1 inside it and these 49, so the
  // resize did not start the count again.
  step(49);
  ASSERT_TRUE(named("UNLOCKED_DONE"));
  settle();
  // The widths 699 and 700 sit on either side of the limit: the label is shown from 700 px on.
  struct Case {
    int width, height;
    bool label;
  } cases[] = {{640, 480, false}, {1024, 600, true}, {699, 500, false}, {700, 500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    auto before = g.CONTAINER;
    resize(c.width, c.height);
    EXPECT_NE(g.CONTAINER, before) << "rebuilt";
    EXPECT_FALSE(g.UNLOCKED_PAUSE);
    EXPECT_FALSE(named("HEADER_BIG"));
    EXPECT_EQ(g.CURRENT_UNLOCKED, "G1");
    EXPECT_EQ(bool(named("UNLOCKED_HEADER")), c.label);
    ASSERT_TRUE(named("UNLOCKED_DONE"));
    EXPECT_EQ(named("UNLOCKED_DONE")->x(), (c.width - 251) / 2.0);
    settle();
    EXPECT_GE(g.UNLOCKED_PLANE->width(), c.width);
    // The card is 310 px high and stands on the stage's bottom edge: at a height of 480 it starts
    // at 170.
    EXPECT_EQ(g.UNLOCKED_INFOBMP->y(), c.height - 310);
  }
}

TEST_F(Hangar, TheBonusStepShowsTheTransporterWithTheHeaderOrNothingOnceItIsHeld) {
  GameRoot& g = game();
  const int bonus = stepOf(campaign::StepKind::BonusAircraft);
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    // The second pass has the aircraft already, so the step has nothing to show.
    if (held) g.UNLOCKED_ITEMS->push_back("HE_111Z");
    const int titles = logged("screen title");
    g.CINEMATICS_CNT = bonus;
    BONUS_AIRCRAFT(g);
    EXPECT_EQ(g.CINEMATICS_CNT, bonus + 1);
    EXPECT_EQ(bool(g.UNLOCKED_PAUSE), !held) << "the header phase";
    // A running total over both passes: the first logs the screen, the second must add none.
    EXPECT_EQ(logged("screen unlocked HE_111Z"), 1);
    EXPECT_EQ(logged("screen title") - titles, held ? 1 : 0) << "without a screen the campaign goes on at once";
    clearScreen();
  }
}

TEST_F(Hangar, TheInfoCardNamesTheAircraftItsAirForceAndRoleRatingsAndRocketMounts) {
  GameRoot& g = game();
  struct Case {
    const char* lnk;
    const char* name;
    const char* type;
    int rockets;
  } cases[] = {
      {"JU_52", "JU 52 \"Auntie Ju\"", "Luftwaffe - Transporter", 0},
      {"BEAUFIGHTER", "BEAUFIGHTER", "RAF - Fighter", 4},
      {"T5", "T5", "Luchtvaartafdeeling - Bomber", 0},
      {"MS_406", "MS 406", "Arm\u00e9e de l'Air - Fighter", 0},
      {"P51", "P51 \"Mustang\"", "US Army Air Force - Fighter", 2},
      {"V1", "V1 \"Vergeltungswaffe\"", "Luftwaffe - Flying Bomb ", 0},
      {"JU_87", "JU 87 \"Stuka\"", "Luftwaffe - Dive Bomber", 0},
  };
  auto text = [](rt::DisplayObjectContainer& drawing, const char* name) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(drawing.getChildByName(name));
    // A question mark tells a missing field from one that is there but empty.
    return field ? field->text() : "?";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lnk);
    auto card = infoCardDrawing(g, c.lnk);
    EXPECT_EQ(text(*card, "NAME"), c.name);
    EXPECT_EQ(text(*card, "TYPE"), c.type);
    auto specs = card->getChildByName("SPECS")->asContainer();
    // In the order of TEXT1 to TEXT4 on the card; the turning speed is cut to a whole number.
    const int ratings[] = {GET_SPEED(g, c.lnk), int(GET_TURNSPEED(g, c.lnk)), GET_LIFE(g, c.lnk), GET_FIREPOWER(g, c.lnk)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(*specs, ("TEXT" + std::to_string(i + 1)).c_str()), std::to_string(ratings[i]));
    // The drawing has ten mounts and shows the first few: for BEAUFIGHTER, 1 to 4 are visible and
    // 5 to 10 hidden.
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(specs->getChildByName("ROCKET" + std::to_string(i))->visible(), i <= c.rockets) << "ROCKET" << i;
  }
  auto placed = UNLOCKED_INFO(g, "JU_52");
  EXPECT_EQ(placed->x(), 10);
  EXPECT_EQ(placed->y(), g.STAGEHEIGHT - 310);
  EXPECT_EQ(placed->height(), 310);
}

TEST_F(Hangar, TheApronSpansTheMiddleHalfAndTheAirfieldIsNeverNarrowerThanTheStage) {
  GameRoot& g = game();
  const double stageWidth = g.STAGEWIDTH;
  // A round width makes the expected figures easy to follow. It is put back straight after the
  // call, because the airfields below are measured against the real stage.
  g.STAGEWIDTH = 1000;
  auto apron = GET_PARKING(g, 0.6 * 1000);
  g.STAGEWIDTH = stageWidth;
  // The leaves reach 20 px beyond the concrete on every side.
  const rt::Rectangle bounds = apron->getBounds(nullptr);
  // Half of 1000 is 500, centred on the 600 passed in: 600 - 250 = 350 on the left and 850 on the
  // right.
  EXPECT_EQ(apron->x(), 350);
  EXPECT_EQ(apron->x() + bounds.x + 20, 350);
  EXPECT_EQ(apron->x() + bounds.x + bounds.width - 20, 850);
  EXPECT_EQ(apron->y(), 0.25 * g.STAGEHEIGHT - 7);
  for (const char* lnk : {"FK51", "JU_52", "B17", "HE_111Z", "V1", "HO_IX", "BOSS_ZEPPELIN"}) {
    SCOPED_TRACE(lnk);
    auto airfield = GET_AIRFIELD(g, lnk);
    EXPECT_GE(airfield->width(), g.STAGEWIDTH);
    EXPECT_EQ(airfield->height(), g.STAGEHEIGHT);
    EXPECT_EQ(airfield->x(), 0);
  }
}

TEST_F(Hangar, ChangeAircraftIsOfferedOnlyWithAChoiceOfAllowedUnlockedFighters) {
  GameRoot& g = game();
  struct Case {
    const char* mission;
    std::vector<const char*> alsoHeld;
    bool offered;
  } cases[] = {
      {"42", {"*"}, false},                     // no ALLOWED list
      {"7", {}, true},                          // FK51 and DXXI of the Netherlands
      {"11", {}, false},                        // no French fighter yet
      {"11", {"MS_406"}, false},                // only one
      {"12", {"MS_406", "HURRICANE"}, true},    // one of each allowed nation
      {"12", {"MS_406", "MB_210", "BF109"}, false},  // a bomber and an enemy do not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    // Aircraft pushed for one case must not count as held in the next.
    startAgain();
    for (const char* lnk : c.alsoHeld) {
      if (std::string(lnk) == "*") holdEveryUnlock(g);
      else g.UNLOCKED_ITEMS->push_back(lnk);
    }
    CREATE_LEVEL_MENU(g, c.mission);
    step(2);
    EXPECT_EQ(bool(showing("CHANGE AIRCRAFT")), c.offered);
    EXPECT_EQ(bool(g.CH_BUTTON), c.offered);
    if (c.offered) {
      EXPECT_NEAR(g.CH_BUTTON->height(), 20, 0.5);
      EXPECT_NEAR(g.CH_BUTTON->x() + g.CH_BUTTON->width() / 2, g.FLIPBOOK->x() + 170, 0.5);
      EXPECT_NEAR(g.CH_BUTTON->y() + g.CH_BUTTON->height() / 2, g.FLIPBOOK->y() - 25, 0.5);
    }
    // The desk is taken down within the loop, so the button looked for next belongs to the next
    // case.
    leaveScreens();
  }
}

TEST_F(Hangar, TheChooseScreenBrowsesBothWaysKeepsTheMissionsOwnAircraftAndReturnsToTheDesk) {
  GameRoot& g = game();
  CREATE_LEVEL_MENU(g, "7");
  step(2);
  auto music = g.LEVELMENU_MUSIC;
  ASSERT_TRUE(music);
  shot("desk-change-aircraft");
  harness().press(*showing("CHANGE AIRCRAFT"));
  EXPECT_EQ(logged("screen choose 7"), 1);
  EXPECT_FALSE(g.FAN);
  EXPECT_FALSE(g.RECORD_P);
  ASSERT_TRUE(g.UNLOCKED_PLANE && g.UNLOCKED_INFOBMP);
  EXPECT_FALSE(sliding()) << "the first aircraft stands at once";
  EXPECT_EQ(g.UNLOCKED_LNK, "G1");
  shot("choose");
  auto left = named("CHOOSE_LEFT"), right = named("CHOOSE_RIGHT");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->x(), 1024 / 2 - 250);
  EXPECT_EQ(right->x(), 1024 / 2 + 124);

  // The unlocked fighters come first and the mission's own aircraft last, so browsing starts at
  // index 2.
  const std::vector<rt::Value> offer{"FK51", "DXXI", "G1"};
  struct Press {
    int direction;
    const char* chosen;
  } presses[] = {{1, "FK51"}, {-1, "G1"}, {-1, "DXXI"}, {-1, "FK51"}, {-1, "G1"}, {1, "FK51"}, {1, "DXXI"}};
  // The list wraps at both ends: from G1 at index 2 a step right gives FK51 at 0, and a step left
  // from there gives G1 again.
  for (const Press& p : presses) {
    SCOPED_TRACE(p.chosen);
    harness().press(*(p.direction < 0 ? left : right));
    // Checked before settle(): the table changes with the press, while UNLOCKED_LNK is checked
    // once the slide has ended.
    EXPECT_EQ(g.missionTable("7")->at(1).at(0).toString(), p.chosen) << "the choice stands in the mission's table";
    settle();
    EXPECT_EQ(g.UNLOCKED_LNK, p.chosen);
    EXPECT_EQ(countNamed("AIRFIELD"), 1);
    EXPECT_EQ(countNamed("UNLOCKED_INFO"), 1);
    auto [list, index] = CHOOSE_LIST(g);
    EXPECT_EQ(std::vector<rt::Value>(list->begin(), list->end()), offer) << "the mission's own G1 stays at the end";
    EXPECT_EQ(list->at(index).toString(), p.chosen);
  }
  // Presses during a slide cut it short: the pictures go at once and the next one slides in.
  harness().press(*right);
  harness().press(*right);
  // From DXXI the two presses go to G1 and then round to FK51, so neither was lost.
  EXPECT_EQ(g.missionTable("7")->at(1).at(0).toString(), "FK51");
  EXPECT_EQ(countNamed("AIRFIELD"), 1);
  settle();
  EXPECT_EQ(g.UNLOCKED_LNK, "FK51");

  harness().press(*showing("CHOOSE AIRCRAFT"));
  step(2);
  // The first desk was logged when the test opened it; returning from the choice logs the second.
  EXPECT_EQ(logged("briefing desk 7"), 2);
  EXPECT_EQ(g.LEVELMENU_MUSIC, music) << "the desk's music goes on";
  EXPECT_TRUE(music->playing());
  EXPECT_EQ(g.missionTable("7")->at(1).at(0).toString(), "FK51");
  // The suite shares these tables, so the mission gets its own aircraft back for the tests that
  // follow.
  g.missionTable("7")->at(1).asList()->at(0) = "G1";
}

// Restarts the whole game for its test, which Hangar's shared world does not do.
class HangarRun : public FrontGame {};

// The choice lives in the mission's table for the run: every PLAYER row takes it, and a new run
// builds the tables with the mission's own aircraft again.
TEST_F(HangarRun, BrowsingWritesEveryPlayerRowAndARestartRestoresTheTable) {
  g->CURRENT_LEVEL = "7";
  // A second PLAYER row, so that a choice written to the first one alone would be noticed.
  g->missionTable("7")->push_back(rt::makeList({"G1", "PLAYER", 300, 200}));
  auto players = [&] {
    std::vector<std::string> lnks;
    for (const rt::Value& row : *g->missionTable("7"))
      if (row.at(1) == rt::Value("PLAYER")) lnks.push_back(row.at(0).toString());
    return lnks;
  };
  struct Case {
    int direction;
    const char* chosen;
  } cases[] = {{1, "FK51"}, {1, "DXXI"}, {1, "G1"}, {-1, "DXXI"}};
  for (const Case& c : cases) {
    CHOOSE_SKIP(*g, c.direction);
    EXPECT_EQ(players(), (std::vector<std::string>{c.chosen, c.chosen}));
  }
  FrontGame::SetUp();  // the game started again, connected and set up as before
  // One row again: the added one has gone as well, which shows that the table was built anew and
  // not just corrected.
  EXPECT_EQ(players(), std::vector<std::string>{"G1"});
}

}  // namespace
}  // namespace skyrend
