/*
 * Pickups are driven through their whole life here: collection and what it does to the taker, the
 * sparkle and bursts of dots, the banner, the random placing at a level's start and the tutorial
 * cards. Most tests put an object into g->PICKUPS, then either call PICKED_UP directly, which
 * skips the distance test, or run PICKUPS_MANAGE, which decides who reaches it. Results are read
 * back from the taker, the shared game state g, the sound mix and the log. PICKUPS and PICKUPS_FX
 * shrink while they are worked on, so an index is looked up right before it is used. The random
 * pickup and tutorial fixtures build on the first one and change its starting state.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/PickupBanner.h"
#include "game/flight/Pickups.h"
#include "game/flight/RandomPickups.h"
#include "game/flight/SoundMix.h"
#include "game/flight/TutorialCards.h"
#include "game/tables/Stories.h"
#include "game/util/Geometry.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"
#include "rt/time/Clock.h"

namespace skyrend {
namespace {

// Suffixes of the bitmap names, not full link names: the constructor joins each to PICKUP_DOT_BMP_
// and PICKUP_INFO_BMP_.
const char* const kKinds[] = {"AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH", "CREDIT", "BUOY"};

class PickupsTest : public FlightFixture {
 protected:
  // Plain filled bitmaps stand in for the art. Their sizes matter to later checks: the burst test
  // divides by the dot's 4x6 to find its stretch, and the banner test centres a picture 127 wide.
  PickupsTest() {
    for (const char* kind : kKinds) {
      g->set(std::string("PICKUP_DOT_BMP_") + kind, rt::Value(std::make_shared<rt::BitmapData>(4, 6, true, 0xFFFFFFFF)));
      g->set(std::string("PICKUP_INFO_BMP_") + kind, rt::Value(std::make_shared<rt::BitmapData>(127, 36, true, 0xFF000000)));
    }
    g->CREDITS = 0;
    g->CINEMATICS_CNT = 5;
    // The mixer's state is static and outlives a test, so it is reset before and after; otherwise
    // sounds from another test would count in playingCount().
    rt::SoundMixer::reset();
  }
  ~PickupsTest() override { rt::SoundMixer::reset(); }

  FlyingObject& player() { return *g->PLAYER; }
  // Makes the object and lists it in PICKUPS, which PICKUPS_MANAGE and the buoy count work from.
  // The default place is the player's own spot, at the origin.
  std::shared_ptr<FlyingObject> pickup(const std::string& lnk, double x = 0, double y = 0, int size = 10) {
    auto p = plane({.lnk = lnk, .type = "OBJECT", .x = x, .y = y, .size = size});
    g->PICKUPS->push_back(rt::Value(p));
    return p;
  }
  // Compares by identity, so two pickups with the same link and place are still told apart.
  bool inPickups(const FlyingObject& p) const {
    for (const auto& e : *g->PICKUPS)
      if (e.asObject().get() == &p) return true;
    return false;
  }
  // PICKED_UP takes the object together with its index, so this is asked afresh for each call:
  // with two buoys listed, the second is at 1, and at 0 once the first has gone. Gives -1 for an
  // object that is not listed.
  int indexOf(const FlyingObject& p) const {
    for (std::size_t i = 0; i < g->PICKUPS->size(); ++i)
      if ((*g->PICKUPS)[i].asObject().get() == &p) return int(i);
    return -1;
  }
  // Runs the pickups' frame as the main loop does in play.
  void pickupFrame() {
    // The size is read again on every pass because a collected pickup leaves the list during the
    // loop.
    for (std::size_t i = 0; i < g->PICKUPS->size(); ++i)
      if (FlyingObject* p = asFlying((*g->PICKUPS)[i])) PICKUPS_MANAGE(*g, *p, int(i));
    fxFrame();
  }
  void fxFrame() {
    for (std::size_t i = 0; i < g->PICKUPS_FX->size(); ++i) PICKUPS_FX_MANAGE(*g, (*g->PICKUPS_FX)[i], int(i));
  }
  // An entry of PICKUPS_FX is itself a list, with the dot at 0 and its direction of flight at 1.
  // The shared pointer keeps the dot alive after its entry is removed, so a test can still look at
  // it.
  std::shared_ptr<rt::DisplayObject> fxDot(std::size_t i) { return (*g->PICKUPS_FX)[i].asList()->at(0).as<rt::DisplayObject>(); }
  // A sound that lasts longer than any test, so that each start adds a playing channel.
  void longSound(const char* name) {
    // One minute of silence in mono, 44100 * 60 samples, stored in effectCache under the sound's
    // name.
    g->effectCache[name] = rt::Sound::fromPcm(std::vector<float>(44100 * 60, 0.0f), 1, 44100);
  }
};

TEST_F(PickupsTest, EachKindChangesItsTaker) {
  // `before` sets the one value the case is about, `check` reads it after the collection, and
  // `stays` marks a pickup that must be refused and left in the world.
  struct Case {
    const char* name;
    const char* lnk;
    bool byPlayer;
    std::function<void(FlyingObject&)> before;
    std::function<void(FlyingObject&)> check;
    bool stays = false;
  };
  // The highest top speed a speed pickup may give, taken from ROCKET_SPEED so that the rows follow
  // that value if it changes.
  const double cap = 0.85 * g->ROCKET_SPEED;
  // The life rows work with a full strength of 10, half of which is 5: from 3 a plane gets 8,
  // while from 7 it would reach 12 and is held at 10.
  const Case cases[] = {
      {"speed rounds up", "PICKUP_SPEED", false, [](FlyingObject& t) { t.MAXSPEED = 3; },
       [](FlyingObject& t) {
         EXPECT_EQ(t.MAXSPEED, 4);
         // SLOWER holds the new top speed less the old one, here 4 - 3 = 1.
         EXPECT_EQ(t.SLOWER, 1) << "eased in from the old speed";
       }},
      {"speed at the cap", "PICKUP_SPEED", false, [](FlyingObject& t) { t.MAXSPEED = 12; },
       [cap](FlyingObject& t) { EXPECT_NEAR(t.MAXSPEED, cap, 1e-9); }},
      {"speed above the cap comes down", "PICKUP_SPEED", false, [](FlyingObject& t) { t.MAXSPEED = 14; },
       [cap](FlyingObject& t) {
         EXPECT_NEAR(t.MAXSPEED, cap, 1e-9);
         // The same difference with the sign turned: a top speed that comes down gives a negative
         // SLOWER.
         EXPECT_NEAR(t.SLOWER, cap - 14, 1e-9);
       }},
      {"agility", "PICKUP_AGILITY", false, [](FlyingObject& t) { t.MAXTURNSPEED = 8; },
       [](FlyingObject& t) { EXPECT_EQ(t.MAXTURNSPEED, 10); }},
      {"shield", "PICKUP_STRENGTH", true, [](FlyingObject&) {}, [](FlyingObject& t) { EXPECT_EQ(t.INVINCIBLE, 900); }},
      {"power from 6", "PICKUP_POWER", false, [](FlyingObject& t) { t.FIREDELAY = 6; },
       [](FlyingObject& t) { EXPECT_EQ(t.FIREDELAY, 4); }},
      {"power from 2", "PICKUP_POWER", false, [](FlyingObject& t) { t.FIREDELAY = 2; },
       [](FlyingObject& t) { EXPECT_EQ(t.FIREDELAY, 1); }},
      {"power at 1 keeps 1", "PICKUP_POWER", false, [](FlyingObject& t) { t.FIREDELAY = 1; },
       [](FlyingObject& t) { EXPECT_EQ(t.FIREDELAY, 1); }},
      {"life half back", "PICKUP_LIFE", true, [](FlyingObject& t) { t.LIFE = 3; }, [](FlyingObject& t) { EXPECT_EQ(t.LIFE, 8); }},
      {"life up to the strength", "PICKUP_LIFE", true, [](FlyingObject& t) { t.LIFE = 7; },
       [](FlyingObject& t) { EXPECT_EQ(t.LIFE, 10); }},
      {"life at full strength removes the smoke only", "PICKUP_LIFE", false,
       [](FlyingObject& t) { t.SMOKE.push_back({}); },
       [](FlyingObject& t) {
         EXPECT_EQ(t.LIFE, 10);
         EXPECT_TRUE(t.SMOKE.empty());
       }},
      {"life never lowers a plane built stronger", "PICKUP_LIFE", false, [](FlyingObject& t) { t.LIFE = 30; },
       [](FlyingObject& t) { EXPECT_EQ(t.LIFE, 30); }},
      {"credit for the player", "PICKUP_CREDIT", true, [](FlyingObject&) {}, [this](FlyingObject&) { EXPECT_EQ(g->CREDITS, 1); }},
      {"credit taken by a computer is lost", "PICKUP_CREDIT", false, [](FlyingObject&) {},
       [this](FlyingObject&) { EXPECT_EQ(g->CREDITS, 0); }},
      {"buoy under a computer stays", "PICKUP_BUOY", false, [](FlyingObject&) {}, [](FlyingObject&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The credit rows expect exactly 1 and 0, so the count may not carry over from an earlier
    // case. The player does carry over, which is why the life rows set LIFE themselves.
    g->CREDITS = 0;
    auto computer = listed({.lnk = "BF109", .side = "AXIS", .x = 400});
    FlyingObject& taker = c.byPlayer ? player() : *computer;
    c.before(taker);
    auto p = pickup(c.lnk, taker.x(), taker.y());
    // Emptied so that a pickup sound asked for by the case before is not counted in this one.
    soundMix(*g).volumes.clear();
    // The return value tells whether the pickup was taken. The list, the display parent and the
    // sound request must all agree with it.
    EXPECT_EQ(PICKED_UP(*g, *p, taker, indexOf(*p)), !c.stays);
    c.check(taker);
    EXPECT_EQ(soundMix(*g).volumes.count("pickup.wav"), c.stays ? 0u : 1u) << "the pickup sound is asked of the mix";
    EXPECT_EQ(inPickups(*p), c.stays);
    EXPECT_EQ(p->parent() != nullptr, c.stays);
    g->PICKUPS->clear();
    g->ALLPLANES->clear();
  }
}

TEST_F(PickupsTest, APickupIsTestedEverySixthFrameAgainstThePlayerFirstThenThePlanesInOrder) {
  // Both computer planes are put exactly on the credit while the player is 5 px away, so the
  // player getting it shows that order decides, not nearness.
  auto credit = pickup("PICKUP_CREDIT", 0, 5);
  auto first = listed({.lnk = "BF109", .side = "AXIS", .x = 0, .y = 5});
  listed({.lnk = "BF109", .side = "AXIS", .x = 0, .y = 5});
  for (int frame = 1; frame <= 5; ++frame) {
    pickupFrame();
    ASSERT_TRUE(inPickups(*credit)) << "frame " << frame;
  }
  // TAKE_NO_ORDERS serves as the pickup's frame clock: five calls only count, the sixth tests for
  // a taker.
  pickupFrame();
  EXPECT_FALSE(inPickups(*credit)) << "collected on the sixth frame";
  EXPECT_EQ(g->CREDITS, 1) << "by the player, tested first";

  auto speed = pickup("PICKUP_SPEED", 400, 400);
  speed->TAKE_NO_ORDERS = 60;  // a level without a story starts the clock high
  first->setX(400);
  first->setY(400);
  double before = first->MAXSPEED;
  pickupFrame();
  EXPECT_FALSE(inPickups(*speed)) << "a clock past 5 starts the cycle at 0 at once";
  EXPECT_GT(first->MAXSPEED, before) << "taken by the first plane of the list";
}

TEST_F(PickupsTest, ThePlayerReachesAPickupNearerThanItsHeightOnTheWorldLayer) {
  struct Case {
    double rotation, distance;
    bool taken;
  };
  // The reach is the plane's height as it lies on the world layer, not its own H. Unturned that is
  // 20, so 19 is taken and 21 is not; turned by 90 degrees the 40 of W stands upright and the
  // limit moves to 40.
  player().W = 40;
  player().H = 20;
  for (Case c : {Case{0, 19, true}, Case{0, 21, false}, Case{90, 39, true}, Case{90, 41, false}}) {
    player().setRotation(c.rotation);
    auto p = pickup("PICKUP_AGILITY", 0, c.distance);
    // One frame short of the tested one, so a single call does the distance test.
    p->TAKE_NO_ORDERS = 5;
    PICKUPS_MANAGE(*g, *p, indexOf(*p));
    EXPECT_EQ(!inPickups(*p), c.taken) << "rotation " << c.rotation << ", distance " << c.distance;
    g->PICKUPS->clear();
  }
}

// Goals are emptied at once but checked by a timer 300 ms later. With a buoy still listed, neither
// may happen.
TEST_F(PickupsTest, OnlyTheLastBuoyEmptiesTheGoalsAndChecksThemLater) {
  g->LEVELGOALS = rt::makeList({"PATROL"});
  auto one = pickup("PICKUP_BUOY");
  auto two = pickup("PICKUP_BUOY", 500, 500);
  PICKED_UP(*g, *one, player(), indexOf(*one));
  EXPECT_EQ(logged("new Timer(300,1) - line 71"), 0);
  EXPECT_EQ(g->LEVELGOALS->size(), 1u);
  PICKED_UP(*g, *two, player(), indexOf(*two));
  EXPECT_EQ(logged("new Timer(300,1) - line 71"), 1);
  EXPECT_TRUE(g->LEVELGOALS->empty());
}

TEST_F(PickupsTest, SparkleDriftsTowardItsPickupAndFadesInAHundredFrames) {
  struct Case {
    const char* detail;
    std::size_t dots;
  };
  // The order counts: each case clears PICKUPS_FX at its start, so the dot of the last case,
  // MEDIUM, is left over for the drift checks below the loop.
  for (Case c : {Case{"LOW", 0}, Case{"HIGH", 1}, Case{"MEDIUM", 1}}) {
    g->DETAIL = c.detail;
    g->PICKUPS_FX->clear();
    auto p = pickup("PICKUP_LIFE", 100, 100, 20);
    p->TAKE_NO_ORDERS = 5;
    PICKUPS_MANAGE(*g, *p, indexOf(*p));
    ASSERT_EQ(g->PICKUPS_FX->size(), c.dots) << c.detail;
    if (c.dots) {
      auto dot = fxDot(0);
      // A pickup of size 20 reaches 10 px to each side of its place; the half pixel is leeway.
      EXPECT_LE(std::abs(dot->x() - 100), 10.5);
      EXPECT_LE(std::abs(dot->y() - 100), 10.5);
      EXPECT_EQ(g->STAGE->getChildIndex(dot.get()) + 1, g->STAGE->getChildIndex(p.get())) << "just under its pickup";
    }
    g->PICKUPS->clear();
  }
  auto dot = fxDot(0);
  // The random start is replaced by a known one, 50 px straight above the pickup with the
  // direction set to match, so that one frame must move y from 50 to 51 and leave x alone.
  dot->setX(100);
  dot->setY(50);
  (*(*g->PICKUPS_FX)[0].asList())[1] = GET_ANGLE({100, 50}, {100, 100});
  fxFrame();
  EXPECT_NEAR(dot->x(), 100, 1e-9);
  EXPECT_NEAR(dot->y(), 51, 1e-9) << "1 px toward the pickup";
  EXPECT_NEAR(dot->alpha(), 0.99, 1e-9);
  int frames = 1;
  // The limit of 200 ends the loop should a dot never go. Counting starts at 1 because one frame
  // has already run.
  while (!g->PICKUPS_FX->empty() && frames < 200) {
    fxFrame();
    ++frames;
  }
  // Losing 0.01 of alpha a frame takes 100 frames from 1 to 0; the tolerance of one frame allows
  // for rounding in the repeated subtraction.
  EXPECT_NEAR(frames, 101, 1) << "100 frames of drift, then it goes";
  EXPECT_EQ(dot->parent(), nullptr);
}

TEST_F(PickupsTest, BurstDotsFlyApartForTwentyFramesAndAreReusedByTheNextBurst) {
  // `half` is half the spread, the farthest a dot may start from the centre on either axis. The
  // first row passes 0 for both values and gets the defaults: 40 dots, at most 25 px out.
  struct Case {
    double spread;
    int count;
    std::size_t dots;
    double half;
  };
  for (Case c : {Case{0, 0, 40, 25}, Case{80, 150, 150, 40}, Case{20, 3, 3, 10}}) {
    g->PICKUPS_FX->clear();
    PICKUP_BALLS_EFFECT(*g, "PICKUP_SPEED", 300, 200, c.spread, c.count);
    ASSERT_EQ(g->PICKUPS_FX->size(), c.dots) << c.count;
    for (std::size_t i = 0; i < c.dots; ++i) {
      auto dot = fxDot(i);
      EXPECT_EQ(dot->parent(), g->STAGE.get());
      // Dividing by the bitmap's 4x6 gives the stretch, a whole number from 1 to 4 chosen for each
      // axis, so a dot is 4 to 16 px wide.
      double stretchX = dot->width() / 4, stretchY = dot->height() / 6;
      EXPECT_TRUE(stretchX >= 1 && stretchX <= 4 && stretchX == std::floor(stretchX)) << stretchX;
      EXPECT_TRUE(stretchY >= 1 && stretchY <= 4 && stretchY == std::floor(stretchY)) << stretchY;
      // A dot's x and y are its top left corner, so half its size is added to compare its middle
      // with the burst's centre.
      EXPECT_LE(std::abs(dot->x() + dot->width() / 2 - 300), c.half + 1);
      EXPECT_LE(std::abs(dot->y() + dot->height() / 2 - 200), c.half + 1);
    }
  }
  auto dot = fxDot(0);
  rt::Point start = positionOf(*dot);
  double from = GET_DISTANCE(start, {300, 200});
  fxFrame();
  EXPECT_NEAR(GET_DISTANCE(positionOf(*dot), {300, 200}) - from, 3, 1e-6) << "3 px away from the centre";
  // Remembers which dots the last case's burst of three used, to recognise them when the next
  // burst takes them up again.
  std::vector<rt::DisplayObject*> first;
  for (std::size_t i = 0; i < g->PICKUPS_FX->size(); ++i) first.push_back(fxDot(i).get());
  int frames = 1;
  while (!g->PICKUPS_FX->empty() && frames < 100) {
    fxFrame();
    ++frames;
  }
  EXPECT_NEAR(frames, 21, 1);
  PICKUP_BALLS_EFFECT(*g, "PICKUP_SPEED", 0, 0, 20, 3);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(std::find(first.begin(), first.end(), fxDot(i).get()), first.end()) << "a faded dot is used again";
    // A reused dot comes back faded out, so its alpha has to be set to full again.
    EXPECT_EQ(fxDot(i)->alpha(), 1);
  }
}

TEST_F(PickupsTest, ACollectedPowerUpLeavesAGrowingDotAndABlinkingBannerForThePlayerOnly) {
  // With a sound that outlasts the test, each start stays in playingCount(), which therefore
  // counts the banner's sound starts at the end.
  longSound("pickup_info.wav");
  auto computer = listed({.lnk = "BF109", .side = "AXIS", .x = 400});
  auto theirs = pickup("PICKUP_AGILITY", 400, 0);
  PICKED_UP(*g, *theirs, *computer, indexOf(*theirs));
  EXPECT_FALSE(g->PICKUP_INFO_MC) << "no banner for a computer plane";
  EXPECT_EQ(rt::SoundMixer::playingCount(), 0u);

  auto mine = pickup("PICKUP_AGILITY", 40, 60);
  PICKED_UP(*g, *mine, player(), indexOf(*mine));
  auto banner = std::dynamic_pointer_cast<PickupBanner>(g->PICKUP_INFO_MC);
  ASSERT_TRUE(banner);
  // Centred on the 1024 px stage, (1024 - 127) / 2 = 448.5, and three quarters of the way down, at
  // 450.
  EXPECT_EQ(banner->x(), (1024 - 127) / 2.0);
  EXPECT_EQ(banner->y(), 0.75 * 600);
  std::weak_ptr<rt::DisplayObject> shown = banner;
  std::vector<bool> visible;
  for (int frame = 1; frame <= 106 && !shown.expired(); ++frame) {
    step();
    // An entry is added only while the banner is on the stage, so the length of `visible` is its
    // lifetime in frames and entry n - 1 belongs to frame n.
    if (auto b = shown.lock(); b && b->parent()) visible.push_back(b->visible());
  }
  banner.reset();
  ASSERT_EQ(visible.size(), 105u) << "gone in its 106th frame";
  for (int frame : {2, 6, 14, 92, 104}) EXPECT_FALSE(visible[std::size_t(frame - 1)]) << "frame " << frame;
  for (int frame = 16; frame <= 91; ++frame) EXPECT_TRUE(visible[std::size_t(frame - 1)]) << "frame " << frame;
  EXPECT_EQ(rt::SoundMixer::playingCount(), 9u) << "shown once, then each time it shows again: 4 + 4";
  EXPECT_FALSE(g->PICKUP_INFO_MC);
}

TEST_F(PickupsTest, ASecondBannerReplacesTheFirstAndStartsAnew) {
  PICKUP_INFO(*g, "PICKUP_INFO_SPEED");
  auto first = g->PICKUP_INFO_MC;
  // Lets the first banner's count run on, so that a COUNT of 0 below can only come from a fresh
  // start.
  step(20);
  PICKUP_INFO(*g, "PICKUP_INFO_LIFE");
  EXPECT_EQ(first->parent(), nullptr);
  auto second = std::dynamic_pointer_cast<PickupBanner>(g->PICKUP_INFO_MC);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->COUNT, 0);
}

TEST_F(PickupsTest, TheDotDrawingOfACollectedPickupGrowsAroundItsPlaceAndGoesInFiftyFrames) {
  auto p = pickup("PICKUP_POWER", 120, -80);
  PICKED_UP(*g, *p, player(), indexOf(*p));
  std::shared_ptr<rt::DisplayObject> dot;
  // The drawing is found by its class name because PICKED_UP does not hand it back.
  for (const auto& child : g->STAGE->children())
    if (child->className() == "PICKED_UP_FX") dot = child;
  ASSERT_TRUE(dot);
  double width = dot->width();
  step();
  // Growing by a fifth from the top left corner alone would shift the drawing, so its place must
  // move too; the checks on its middle hold it at (120, -80).
  EXPECT_NEAR(dot->width(), width * 1.2, 1e-6);
  EXPECT_NEAR(dot->height(), dot->width(), 1e-6);
  EXPECT_NEAR(dot->x() + dot->width() / 2, 120, 1e-6);
  EXPECT_NEAR(dot->y() + dot->height() / 2, -80, 1e-6);
  int frames = 1;
  while (dot->parent() && frames < 100) {
    step();
    ++frames;
  }
  EXPECT_NEAR(frames, 50, 1);
  // The listener must go with the drawing, or it would be called on every later frame.
  EXPECT_FALSE(dot->hasEventListener(rt::Event::ENTER_FRAME));
}

TEST_F(PickupsTest, AFlyingBombWithThreeSpeedPickupsFarAheadFailsTheMission) {
  struct Case {
    const char* side;
    int pickups;
    double aheadY;
    bool fails;
  };
  // The first row meets all three conditions and each other row breaks just one: two pickups
  // instead of three, 500 px ahead instead of 2000, or the other side.
  for (Case c : {Case{"AXIS", 3, -2000, true}, Case{"AXIS", 2, -2000, false}, Case{"AXIS", 3, -500, false},
                 Case{"ALLIE", 3, -2000, false}}) {
    // Serves as the sign that the level's end has begun, so it must be down before each case.
    g->CINEMATICS_ONLYONCE = false;
    g->STAGE->props()->erase("PLAY_LEVEL");  // a fresh level end for each case
    auto bomb = listed({.lnk = "V1", .type = "F", .side = c.side, .x = 0, .y = 300});
    for (int k = 0; k < c.pickups; ++k) {
      auto p = pickup("PICKUP_SPEED", 0, 300);
      PICKED_UP(*g, *p, *bomb, indexOf(*p));
    }
    step();
    EXPECT_FALSE(g->CINEMATICS_ONLYONCE) << "close behind the player";
    // Ahead of the player is toward negative y: the bomb starts at 300, behind, and jumps to its
    // case's place. The frame before the jump shows that three pickups alone do not fail the
    // mission.
    bomb->setY(c.aheadY);
    step();
    EXPECT_EQ(g->CINEMATICS_ONLYONCE, c.fails) << c.side << " " << c.pickups << " " << c.aheadY;
    // Removed so that the next case's bomb is the only one in the world.
    OBJECTMAN_REMOVE(bomb);
  }
}

class RandomPickupsTest : public PickupsTest {
 protected:
  RandomPickupsTest() {
    g->PLANE_INGAME_SCALE = 11;
    // Ties the tests to the table stored under "77" and to the flag name NOPICKUPS77.
    g->CURRENT_LEVEL = "77";
  }
  // A mission table with n computer objects in a row, and as many on the world layer.
  void layout(int n) {
    // The first row describes the scene; each row after it is one object with its link, its role
    // and its place.
    rt::List table = rt::makeList({rt::Value(rt::makeList({"THE_NETHERLANDS", "clouds1.png", "MIDDAY"}))});
    table->push_back(rt::Value(rt::makeList({"SPITFIRE", "PLAYER", 0, 0})));
    for (int i = 0; i < n; ++i) {
      table->push_back(rt::Value(rt::makeList({"BF109", "COMPUTER", 2000, -4000 + 100 * i})));
      // The same place as in the table, so the layout's box and the objects to keep clear of
      // agree.
      listed({.lnk = "BF109", .side = "AXIS", .x = 2000, .y = -4000.0 + 100 * i});
    }
    g->setMissionTable("77", table);
  }
  std::vector<std::string> links() {
    std::vector<std::string> out;
    for (const auto& e : *g->PICKUPS) out.push_back(asFlying(e)->LNK.value_or(""));
    return out;
  }
};

TEST_F(RandomPickupsTest, TwoOfEachPerFiveObjectsAtMostThreeAlternatingPowerUpAndCredit) {
  struct Case {
    int objects;
    std::size_t pickups;
  };
  // Each full five objects give two power-ups and two credits, with three of each at most: 9
  // objects count as one five and give 4 pickups, while 10 would give four of each and are held to
  // 3 + 3 = 6.
  for (Case c : {Case{4, 0}, Case{5, 4}, Case{9, 4}, Case{10, 6}, Case{12, 6}}) {
    g->PICKUPS->clear();
    g->ALLPLANES->clear();
    layout(c.objects);
    ADD_RANDOM_PICKUPS(*g);
    std::vector<std::string> made = links();
    ASSERT_EQ(made.size(), c.pickups) << c.objects << " objects";
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (i % 2) EXPECT_EQ(made[i], "PICKUP_CREDIT") << i;
      else EXPECT_TRUE(made[i] == "PICKUP_LIFE" || made[i] == "PICKUP_STRENGTH" || made[i] == "PICKUP_POWER") << made[i];
    }
  }
}

TEST_F(RandomPickupsTest, PickupsLieTwoToSixStageHeightsFromTheLayoutsMiddleClearOfEveryObject) {
  layout(12);
  ADD_RANDOM_PICKUPS(*g);
  ASSERT_EQ(g->PICKUPS->size(), 6u);
  // The box runs from 0 to 2000 in x and from -4000 to 0 in y, since the player's place counts
  // too; its middle is (1000, -2000).
  const rt::Point centre{1000, -2000};  // the box holds (0, 0) and the rows from (2000, -4000)
  for (const auto& e : *g->PICKUPS) {
    FlyingObject* p = asFlying(e);
    double d = GET_DISTANCE(positionOf(*p), centre);
    // With a stage 600 high the distance lies between 1200 and 3600 px; the 2 px on top are
    // leeway.
    EXPECT_GE(d, 2 * 600 - 1e-6);
    EXPECT_LE(d, 6 * 600 + 2);
    EXPECT_EQ(p->parent(), g->STAGE.get());
    for (const auto& other : g->STAGE->children()) {
      auto* o = dynamic_cast<FlyingObject*>(other.get());
      if (o && o != p) {
        // The gap is twice the other object's width, and other pickups on the layer count as
        // objects too.
        EXPECT_GE(GET_DISTANCE(positionOf(*p), positionOf(*o)), 2 * o->width()) << *o->LNK;
      }
    }
  }
}

TEST_F(RandomPickupsTest, NoneInFlaggedMissionsBattlesAndTestFlights) {
  struct Case {
    const char* name;
    std::function<void()> set;
  };
  const Case cases[] = {{"NOPICKUPS", [this] { g->set("NOPICKUPS77", true); }},
                        {"balloon battle", [this] { g->BALLOON_BATTLE = true; }},
                        {"test flight", [this] { g->RETURN_TO_EDITOR = true; }}};
  // Twelve objects would give six pickups, so an empty list can only be the work of the case's
  // setting.
  layout(12);
  for (const Case& c : cases) {
    // All three settings are undone first, so that each case is tested with its own alone.
    g->clear("NOPICKUPS77");
    g->BALLOON_BATTLE = false;
    g->RETURN_TO_EDITOR = false;
    c.set();
    ADD_RANDOM_PICKUPS(*g);
    EXPECT_TRUE(g->PICKUPS->empty()) << c.name;
  }
}

TEST_F(RandomPickupsTest, AWorldWithNoClearPlaceLeavesThePickupsOutAndSaysSo) {
  layout(5);
  auto wall = plane({.lnk = "CRATE", .type = "OBJECT", .x = 0, .y = 0, .size = 100});
  // The gap asked for is twice the width, 16000 px, while a pickup lies at most 3600 px from the
  // layout's middle, itself about 2236 px from the wall.
  wall->setScaleX(80);  // 8000 px wide: nowhere within 6 stage heights is clear of it
  ADD_RANDOM_PICKUPS(*g);
  EXPECT_TRUE(g->PICKUPS->empty());
  // Five objects ask for two power-ups and two credits; each of the four gives up by itself and
  // logs its own line.
  EXPECT_EQ(logged("left out: no clear place in 1000 draws"), 4);
}

class TutorialCardsTest : public PickupsTest {
 protected:
  TutorialCardsTest() {
    // Runs after the base constructor and replaces its 5: the closing order belongs to step one.
    g->CINEMATICS_CNT = 1;
    g->STORY = "";
  }
  // Frames that surely cover a time in milliseconds: rounded up, plus one. At 30 frames a second,
  // 7000 ms gives 211.
  int frames(double ms) const { return int(std::ceil(ms * rt::Clock::frameRate() / 1000)) + 1; }
};

TEST_F(TutorialCardsTest, ACardSlidesInStaysSevenSecondsAndTheLastOneBringsTheClosingOrder) {
  const int shownFrames = int(7000 * rt::Clock::frameRate() / 1000);
  auto first = pickup("PICKUP_TUT_1", 0, 0);
  auto second = pickup("PICKUP_TUT_2", 800, 0);
  EXPECT_TRUE(PICKED_UP(*g, *first, player(), indexOf(*first)));
  EXPECT_FALSE(inPickups(*first));
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(g->PICKUPS_FX->size(), 40u) << "a burst of life dots";
  // A card is held in TUTORIAL_INSTRUCTION2 while it slides in and passes to TUTORIAL_INSTRUCTION1
  // on arrival, which also starts its seven seconds.
  auto sliding = g->get("TUTORIAL_INSTRUCTION2").as<rt::DisplayObject>();
  ASSERT_TRUE(sliding);
  EXPECT_EQ(sliding->parent(), g->CONTAINER.get());
  EXPECT_LT(stepUntil([&] { return g->get("TUTORIAL_INSTRUCTION1").truthy(); }), 60) << "slid in";
  EXPECT_EQ(g->get("TUTORIAL_INSTRUCTION1").as<rt::DisplayObject>(), sliding);
  EXPECT_FALSE(g->get("TUTORIAL_INSTRUCTION2").truthy());
  EXPECT_EQ(sliding->x(), 10);
  EXPECT_NEAR(sliding->y(), (600 - sliding->height()) / 2, 1e-9);
  EXPECT_EQ(logged("new Timer(7000,1) - line 260"), 1);
  EXPECT_NEAR(stepUntil([&] { return !g->get("TUTORIAL_INSTRUCTION1").truthy(); }), shownFrames, 2);
  step(60);
  EXPECT_EQ(sliding->parent(), nullptr) << "slid out and gone";
  // The second card is still in PICKUPS, so the end of the first one's time must not close the
  // level.
  EXPECT_FALSE(g->END_LEVEL_WHEN_STORYTELLER_CLOSES) << "a card is left";

  EXPECT_TRUE(PICKED_UP(*g, *second, player(), indexOf(*second)));
  stepUntil([&] { return g->get("TUTORIAL_INSTRUCTION1").truthy(); });
  EXPECT_NEAR(stepUntil([&] { return g->END_LEVEL_WHEN_STORYTELLER_CLOSES; }), shownFrames, 2);
  // The storyteller tells the order without its speaker's tag.
  const std::string order(stories::tutorialClosingOrder());
  // Skips everything up to the first '>'. Without one, find gives npos, npos + 1 wraps to 0 and
  // the whole text is compared.
  EXPECT_NE(g->STORY.value_or("").find(order.substr(order.find('>') + 1)), std::string::npos) << g->STORY.value_or("");
  EXPECT_TRUE(g->STORYTELLER) << "the closing order is told";
}

TEST_F(TutorialCardsTest, TheNextCollectionSlidesTheCardOutAndOutsideStepOneNoOrderIsTold) {
  // The card is the only one, so in step one its end would bring the closing order; step two must
  // hold it back.
  g->CINEMATICS_CNT = 2;
  auto card = pickup("PICKUP_TUT_3");
  PICKED_UP(*g, *card, player(), indexOf(*card));
  step(60);
  auto shown = g->get("TUTORIAL_INSTRUCTION1").as<rt::DisplayObject>();
  ASSERT_TRUE(shown);
  // An ordinary pickup is enough to send the card away. TUTORIAL_INSTRUCTION1 is cleared at once,
  // while the drawing still needs its frames to slide out.
  auto credit = pickup("PICKUP_CREDIT");
  PICKED_UP(*g, *credit, player(), indexOf(*credit));
  EXPECT_FALSE(g->get("TUTORIAL_INSTRUCTION1").truthy());
  step(60);
  EXPECT_EQ(shown->parent(), nullptr) << "slid out and gone";
  // Waits past the card's full seven seconds, so that an order still to come would have shown
  // itself.
  step(frames(7000));
  EXPECT_FALSE(g->END_LEVEL_WHEN_STORYTELLER_CLOSES);
}

}  // namespace
}  // namespace skyrend
