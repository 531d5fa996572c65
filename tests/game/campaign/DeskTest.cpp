// The briefing desk on a game set up for real: built for a mission, flown from, left for the
// title; the photo and statistics desk after a win, with its book, page turn and medals.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../UnlockedScreens.h"
#include "../flight/FlightWorld.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/campaign/BriefingDesk.h"
#include "game/campaign/BriefingPage.h"
#include "game/campaign/Flipbook.h"
#include "game/campaign/PhotoDesk.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlanePictures.h"
#include "game/tables/Campaign.h"
#include "rt/app/ImageCompare.h"
#include "rt/core/Random.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/input/InputEvent.h"
#include "rt/store/SharedObject.h"

namespace skyrend {
namespace {

// Fixture for both desks on one shared world. briefingDesk goes straight to a mission's desk,
// while winAndPhotograph flies the mission and takes the photo that leads to the statistics desk.
// After the photo the tests step 20 frames for the flash, 60 for the two seconds the photo lies
// still, 62 for its slide and 60 for the book to rise.
class Desk : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    if (g.STAGE && g.PLAYER) DESTROY_ALL(g);
    stage().setScaleMode("noScale");
    stage().setAlign("TL");
    // An earlier test may have left a smaller stage, on which the desk would pan.
    resize(1024, 600);
    g.RETURN_TO_EDITOR = false;
    g.BALLOON_BATTLE = false;
    g.BALLOON_BATTLE_FAILED = false;
    g.CURRENT_LEVEL.reset();
    // The desk's way through the campaign, past the unlocked-aircraft screens.
    holdEveryUnlock(g);
    // Lowers the flag of each phase, so that a medal awarded in one test can be awarded again in
    // the next.
    for (const rt::Value& pair : *g.CIN_CNT_BOSSLEVELS) (*pair.asList())[1] = false;
    logFrom_ = log().size();
  }

  // Gives the index of the first mission step with this name, or -1. Name and index differ:
  // mission 41 is step 55.
  static int stepOf(std::string_view mission) {
    auto steps = campaign::script();
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].kind == campaign::StepKind::Mission && steps[i].first == mission) return int(i);
    return -1;
  }
  // The event is followed by one frame, so a test that counts frames has to include it.
  void resize(int w, int h) {
    rt::InputEvent e;
    e.kind = rt::InputEvent::Kind::Resize;
    e.width = w;
    e.height = h;
    harness().feed(e);
    step();
  }
  // Leaving the desk: the black fade in, then the next screen.
  static constexpr int kLeaveDesk = 2 + 21;
  // The briefing desk of the mission at its campaign step, at rest.
  void briefingDesk(std::string_view mission) {
    game().CINEMATICS_CNT = stepOf(mission);
    // Cleared so that a level name found afterwards was set by the desk.
    game().CURRENT_LEVEL.reset();
    CREATE_LEVEL_MENU(game(), mission);
    step(2);
  }
  // Mission `mission` flown from its step and won: the photo and the desk of the next mission.
  void winAndPhotograph(std::string_view mission) {
    GameRoot& g = game();
    // Standing on a mission step, CINEMATICS builds the level in the same call, so the player can
    // be checked without stepping.
    g.CINEMATICS_CNT = stepOf(mission);
    CINEMATICS(g);
    ASSERT_TRUE(g.PLAYER);
    g.PLAYER->SHOTS_FIRED = 3;
    g.PLAYER->SHOTS_HIT = 1;
    // A win moves the campaign past the flown mission. Without this the desk would be the one for
    // the mission just won.
    g.CINEMATICS_CNT += 1;
    // Read before the photo, since the test compares it with the quality found after.
    playQuality_ = stage().quality();
    TAKEPHOTO(g);
  }
  rt::Stage& stage() { return harness().stage(); }
  std::shared_ptr<rt::DisplayObject> named(const std::string& name) { return harness().findByName(name); }
  std::shared_ptr<rt::DisplayObject> showing(const std::string& text) { return harness().findByText(text); }
  int logged(std::string_view text) const {
    int n = 0;
    std::string_view lines = std::string_view(log()).substr(logFrom_);
    for (std::size_t at = lines.find(text); at != std::string_view::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  // Reads the position from the saved game and not from memory; the two differ after a lost
  // balloon battle.
  int storedPosition() {
    return int(rt::Value(rt::SharedObject::getLocal("skyrend_save")->data()).get("CINEMATICS_CNT").toNumber());
  }
  // Looks at direct children and goes no deeper, which is enough to spot a second book on the
  // desk.
  int countNamed(rt::DisplayObjectContainer& layer, const std::string& name) {
    int n = 0;
    for (const auto& child : layer.children()) n += child->name() == name;
    return n;
  }
  // With SKYREND_DESK_SHOTS set, the stage as rendered goes there for a look.
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("SKYREND_DESK_SHOTS"))
      rt::writePngSurface(harness().screenshot(), std::string(dir) + "/" + name + ".png");
  }

  std::string playQuality_;

 private:
  std::size_t logFrom_ = 0;
};

TEST_F(Desk, TheBriefingDeskOfAMissionShowsItsBookButtonsAndRecordPlayer) {
  GameRoot& g = game();
  briefingDesk("3");
  EXPECT_EQ(logged("briefing desk 3"), 1);
  EXPECT_EQ(g.CURRENT_LEVEL, "3");
  auto book = std::dynamic_pointer_cast<rt::MovieClip>(g.FLIPBOOK);
  ASSERT_TRUE(book);
  EXPECT_EQ(book->y(), book->getProperty("POSY").toNumber()) << "the briefing book lies at its place at once";
  // The book is 640 wide, so it lies at x = 192; the buttons begin 320 further on, on its right
  // half.
  EXPECT_EQ(book->x(), (1024 - 640) / 2);
  EXPECT_EQ(g.OBJECTIVES_TEXT, "destroy transporters\n");
  ASSERT_TRUE(g.BUTTONS_MC);
  EXPECT_EQ(g.BUTTONS_MC->parent(), g.CONTAINER.get());
  EXPECT_EQ(g.BUTTONS_MC->x(), book->x() + 320);
  EXPECT_EQ(g.BUTTONS_MC->y(), book->y() + 10);
  ASSERT_GT(g.BUTTONS_MC->numChildren(), 1);
  auto first = g.BUTTONS_MC->getChildAt(0);
  EXPECT_EQ(first->width(), 73);
  EXPECT_EQ(first->height(), 15);
  EXPECT_TRUE(g.LEVELMENU_MUSIC);
  EXPECT_TRUE(g.RECORD_P && g.RECORD_P->parent() == g.CONTAINER.get());
  EXPECT_TRUE(showing("FLY MISSION"));
  for (const char* piece : {"MEDAL_CASE", "SMOKEY", "BACK_BUTTON", "MUTE_BUTTON", "FAN"})
    EXPECT_TRUE(named(piece)) << piece;
  EXPECT_FALSE(g.LEVELMENU_DRAG_DROP) << "a 1024 x 600 desk shows whole";
  step(60);
  shot("briefing-1024x600");
}

TEST_F(Desk, TheMuteButtonSwitchesTheSoundAndShowsIt) {
  GameRoot& g = game();
  // Sound left muted by another test would turn the first press into an unmute.
  g.MUTE_SOUND = false;
  g.SOUND_STAY_MUTED = false;
  briefingDesk("3");
  step(40);
  auto mute = named("MUTE_BUTTON");
  ASSERT_TRUE(mute);
  harness().press(*mute);
  EXPECT_TRUE(g.SOUND_STAY_MUTED);
  EXPECT_EQ(g.MUTE_BUTTON->alpha(), 0.5);
  harness().press(*mute);
  EXPECT_FALSE(g.SOUND_STAY_MUTED);
}

TEST_F(Desk, FlyMissionFliesTheCampaignStepAndClearsThePanFlag) {
  GameRoot& g = game();
  // Both sides are smaller than the desk's 750 x 570, which is what turns panning on.
  resize(700, 500);
  briefingDesk("3");
  EXPECT_EQ(g.MENU_WIDTH, 750);
  EXPECT_EQ(g.MENU_HEIGHT, 570);
  EXPECT_TRUE(g.LEVELMENU_DRAG_DROP);
  EXPECT_TRUE(g.CONTAINER->getProperty("LIMIT_X").truthy());
  EXPECT_EQ(g.CONTAINER->getProperty("WW").toNumber(), 750);
  auto fly = showing("FLY MISSION");
  ASSERT_TRUE(fly);
  harness().press(*fly);
  step(kLeaveDesk);
  EXPECT_TRUE(g.STAGE && g.PLAYER) << "mission 3 flies";
  EXPECT_EQ(g.CURRENT_LEVEL, "3");
  EXPECT_FALSE(g.LEVELMENU_DRAG_DROP);
}

TEST_F(Desk, OnASmallStageThePlayerPansTheDeskWithInertiaAndNeverSeesItsEdge) {
  GameRoot& g = game();
  const struct {
    int width, height;
  } stages[] = {{480, 320}, {700, 500}};
  for (const auto& s : stages) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    resize(s.width, s.height);
    briefingDesk("3");
    step(60);
    auto desk = g.CONTAINER;
    ASSERT_TRUE(g.LEVELMENU_DRAG_DROP);
    // The furthest the desk may move: -50 and -70 on a 700 x 500 stage, -270 and -250 on 480 x
    // 320. Beyond that its right or lower edge would come into view.
    const double left = s.width - 750, top = s.height - 570;
    // The limits are checked after each frame, so a desk that overshoots and springs back fails
    // too.
    auto watch = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        step();
        ASSERT_GE(desk->x(), left);
        ASSERT_LE(desk->x(), 0);
        ASSERT_GE(desk->y(), top);
        ASSERT_LE(desk->y(), 0);
      }
    };
    // Pressed on the book's left page or, to pull the desk down, on the desk 60 px below the
    // stage's top, where nothing else takes the press; let go well below the FLY MISSION button,
    // which fires on a release over it.
    auto pan = [&](rt::Point by, int moves) {
      // The point is given on the desk and turned into stage coordinates. Taking the desk's y from
      // 60 cancels its scroll: at y = -250 the local 310 lands on stage y 60.
      const rt::Point at = desk->localToGlobal({300, by.y > 0 ? 60 - desk->y() : 300});
      harness().pointerMove(at.x, at.y);
      harness().pointerDown(at.x, at.y);
      watch(1);
      // The release point stays on the stage. On the 480 px stage, with the desk at -270, the
      // press is at x = 30, and a 150 px pull to the left ends at 2.
      const rt::Point to{std::clamp(at.x + moves * by.x, 2.0, s.width - 3.0),
                         std::clamp(at.y + moves * by.y, 2.0, s.height - 3.0)};
      // Spreads the way evenly over the moves, with a frame after each, so the last one lands
      // exactly on the release point.
      for (int i = 1; i <= moves; ++i) {
        harness().pointerMove(at.x + (to.x - at.x) * i / moves, at.y + (to.y - at.y) * i / moves);
        watch(1);
      }
      harness().pointerUp(to.x, to.y);
      // Gives the glide 30 frames to run out while the limits are still watched.
      watch(30);
    };
    // Flung along one axis again and again: the glide stops dead against the limit.
    auto flingToward = [&](rt::Point direction) {
      // One fling may be cut short by the clamp, 28 px instead of 150 in the example above, so it
      // is repeated until the limit must have been reached.
      for (int i = 0; i < 8; ++i) pan({150 * direction.x, 150 * direction.y}, 1);
    };
    // The pointer goes 12 px left and 9 px up; the desk ends at -15 and -10, both multiples of 5.
    pan({-4, -3}, 3);
    EXPECT_EQ(desk->x(), -15) << "a slow drag follows on the grid";
    EXPECT_EQ(desk->y(), -10);
    flingToward({-1, 0});
    flingToward({0, -1});
    EXPECT_EQ(desk->x(), left) << "it stops at the desk's edge";
    EXPECT_EQ(desk->y(), top);
    if (s.width == 700) shot("briefing-panned-700x500");
    flingToward({1, 0});
    flingToward({0, 1});
    EXPECT_EQ(desk->x(), 0);
    EXPECT_EQ(desk->y(), 0);
    EXPECT_EQ(g.CONTAINER, desk) << "the desk is still up: no button took a press or release";
    EXPECT_FALSE(showing("GO BACK TO THE TITLESCREEN?"));
  }
}

TEST_F(Desk, DoneAfterATestFlightGoesBackToTheEditorWithThePanFlagOff) {
  GameRoot& g = game();
  resize(700, 500);
  winAndPhotograph("3");
  // Set after the flight because CINEMATICS clears this flag when it starts the mission.
  g.RETURN_TO_EDITOR = true;
  step(20 + 60 + 62 + 60);
  EXPECT_TRUE(g.LEVELMENU_DRAG_DROP);
  auto done = showing("DONE");
  ASSERT_TRUE(done);
  harness().press(*done);
  step(kLeaveDesk);
  EXPECT_TRUE(g.EDITOR_MODE) << "the editor is built";
  EXPECT_FALSE(g.LEVELMENU_DRAG_DROP) << "so that presses in the editor end its modes";
  // The editor's flags live in the shared world and are lowered before the next test.
  g.EDITOR_MODE = false;
  g.RETURN_TO_EDITOR = false;
}

TEST_F(Desk, BackAsksBeforeLeavingAndNoKeepsTheDesk) {
  GameRoot& g = game();
  briefingDesk("3");
  step(40);
  auto desk = g.CONTAINER;
  // A copy of the child list, taken before the question opens, to prove that NO leaves the same
  // pieces on the same desk.
  const std::vector<std::shared_ptr<rt::DisplayObject>> pieces(desk->children().begin(), desk->children().end());
  harness().press(*named("BACK_BUTTON"));
  ASSERT_TRUE(showing("GO BACK TO THE TITLESCREEN?"));
  harness().press(*showing("NO"));
  step();
  EXPECT_FALSE(showing("GO BACK TO THE TITLESCREEN?"));
  EXPECT_EQ(g.CONTAINER, desk);
  for (const auto& piece : pieces) EXPECT_EQ(piece->parent(), desk.get()) << piece->name();
  EXPECT_TRUE(g.FLIPBOOK && showing("FLY MISSION"));
  harness().press(*named("BACK_BUTTON"));
  harness().press(*showing("YES"));
  step(kLeaveDesk);
  EXPECT_GE(logged("screen title"), 1);
  EXPECT_FALSE(g.FLIPBOOK);
  EXPECT_FALSE(g.LEVELMENU_DRAG_DROP);
}

TEST_F(Desk, EscapeIsTheBackKeyAndAsksToExitTheGame) {
  briefingDesk("3");
  // The key going down is enough; no release is fed. The question differs from that of the desk's
  // own back button.
  harness().key(rt::InputEvent::Kind::KeyDown, 16777238);
  step();
  ASSERT_TRUE(showing("EXIT GAME?"));
  harness().press(*showing("NO"));
  step();
  EXPECT_FALSE(showing("EXIT GAME?"));
  EXPECT_TRUE(game().FLIPBOOK);
}

TEST_F(Desk, TheBriefingPageLaysItsButtonsOutInRowsOfFourAndThenOneARow) {
  const struct {
    int n;
    double x, y;
  } cases[] = {{0, 1, 384}, {3, 226, 384}, {4, 1, 367}, {35, 226, 248}, {36, 1, 231}, {37, 1, 214}, {39, 1, 180}};
  // Up to 35 the button n stands in column n % 4 and row n / 4, at x = 1 + 75 * column and y = 384
  // - 17 * row, so 35 gives 226 and 248. From 36 on each button has a row of its own: 39 is in row
  // 12, at y = 384 - 204 = 180.
  for (const auto& c : cases) {
    rt::Point at = planeButtonPosition(c.n);
    EXPECT_EQ(at.x, c.x) << c.n;
    EXPECT_EQ(at.y, c.y) << c.n;
  }
}

TEST_F(Desk, TheMapShiftsForRowsLeftOfItsOriginAndColoursBySide) {
  // The first row describes the mission's place and sky; the others are objects with a position.
  // The leftmost, at -2800, becomes the map's zero and 56 units make one dot step: the player at
  // 560 gives (560 + 2800) / 56 = 60, and 112 / 56 = 2 for y.
  auto table = rt::makeList({rt::makeList({"THE_NETHERLANDS", "clouds1.png", "MIDDAY"}),
                             rt::makeList({"HURRICANE", "PLAYER", 560, 112}), rt::makeList({"SPITFIRE", "COMPUTER", 0, 0}),
                             rt::makeList({"BF109", "COMPUTER", -2800, 56}), rt::makeList({"BALLOON", "COMPUTER", 0, 0}),
                             rt::makeList({"PICKUP_LIFE", "COMPUTER", 0, 0})});
  auto rows = briefingRows(game(), table);
  ASSERT_EQ(rows.size(), 4u) << "aircraft and balloons, no pickup";
  // The player's row gets frame 1 and a computer's row frame 2. Rows keep the order of the table.
  EXPECT_EQ(rows[0].frame, 1);
  EXPECT_EQ(rows[0].colour, 0x0000FFu);
  EXPECT_EQ(rows[1].frame, 2);
  EXPECT_EQ(rows[2].colour, 0xFF0000u);
  EXPECT_EQ(rows[3].colour, 0x009900u) << "the balloon is on the allied side";
  EXPECT_EQ(rows[0].dot.x, 60);
  EXPECT_EQ(rows[0].dot.y, 2);
  EXPECT_EQ(rows[2].dot.x, 0);
  EXPECT_EQ(rows[1].dot.x, 50);
}

TEST_F(Desk, TheHeaderNamesThePlaceAndTheWeather) {
  const struct {
    const char *place, *clouds, *text;
  } cases[] = {{"DUNKIRK_3", "clouds0.png", "LOCATION : ENGLISH CHANNEL\nWEATHER CONDITIONS : CLEAR"},
               {"THE_NETHERLANDS", "clouds1.png", "LOCATION : THE NETHERLANDS\nWEATHER CONDITIONS : PARTLY CLOUDY"},
               {"FRANCE", "clouds2.png", "LOCATION : FRANCE\nWEATHER CONDITIONS : CLOUDY"},
               {"FRANCE", "clouds3.png", "LOCATION : FRANCE\nWEATHER CONDITIONS : STORMY"},
               {"FRANCE", "clouds4.png", "LOCATION : FRANCE\nWEATHER CONDITIONS : FOGGY"},
               {"FRANCE", "moon.png", "LOCATION : FRANCE"}};
  // The place name need not match the table: DUNKIRK_3 reads as the English Channel. A sky of
  // moon.png gives no weather line, nor a line break after the place.
  for (const auto& c : cases) EXPECT_EQ(locationText(rt::makeList({c.place, c.clouds, "MIDDAY"})), c.text);
}

TEST_F(Desk, ThePhotoFallsWithinItsRangesForEverySeed) {
  GameRoot& g = game();
  // The game's own generator is put back after the loop, because the seeded ones live for one pass
  // each.
  rt::Random& own = g.random();
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    rt::Random random(seed);
    g.useRandom(random);
    auto holder = photoHolder(g, std::make_shared<rt::BitmapData>(10, 10));
    const double rot = holder->getProperty("ROT").toNumber(), x = holder->getProperty("POSX").toNumber(),
                 y = holder->getProperty("POSY").toNumber();
    // The angle is a whole number of degrees.
    ASSERT_EQ(rot, std::floor(rot));
    ASSERT_GE(rot, -45);
    ASSERT_LE(rot, 45);
    ASSERT_GE(x, 75);
    ASSERT_LE(x, 1024 / 2 + 25);
    ASSERT_GE(y, 75);
    ASSERT_LE(y, 600 - 75);
    // The holder itself starts at the stage's centre; POSX and POSY are where the photo will slide
    // to.
    EXPECT_EQ(holder->x(), 512);
  }
  g.useRandom(own);
}

TEST_F(Desk, AWinGoesThroughThePhotoToTheStatisticsAndOnInPlace) {
  GameRoot& g = game();
  // The two qualities differ so that the check can tell which of them is in force after the photo.
  g.IN_GAME_QUALITY = "MEDIUM";
  g.WRAPPER_QUALITY = "LOW";
  winAndPhotograph("3");
  EXPECT_EQ(playQuality_, "MEDIUM");
  EXPECT_EQ(stage().quality(), playQuality_) << "the quality of play is back after the photo";
  const int after = int(g.CINEMATICS_CNT);
  // A dry run from the position after the win names the mission that the desk must announce, and
  // it leaves the position alone.
  const std::string next = GET_NEXT_LEVEL(g).toString();
  EXPECT_EQ(logged("statistics desk " + next), 1);
  EXPECT_EQ(logged("new Timer(2000,1) - PHOTO_SLIDEIN"), 1);
  auto flash = named("PHOTO_FLASH");
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->parent(), &g) << "over everything";
  // The save is tied to the end of the flash on frame 20, so the stored position must be unchanged
  // after 19.
  const int stored = storedPosition();
  step(19);
  EXPECT_EQ(storedPosition(), stored) << "not saved before the flash has gone";
  EXPECT_TRUE(flash->parent());
  shot("photo-flash");
  step(1);
  EXPECT_FALSE(flash->parent());
  EXPECT_EQ(storedPosition(), after) << "saved with its progress";
  auto photo = named("PHOTO");
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->scaleX(), 1) << "still full size within the 2 s";
  // Two seconds of rest and then the slide, in which the photo shrinks from full size to 0.3.
  step(60 + 61);
  EXPECT_NEAR(photo->scaleX(), 0.3, 0.01);
  ASSERT_TRUE(g.FLIPBOOK) << "the book comes up after the slide";
  EXPECT_GT(g.FLIPBOOK->y(), g.FLIPBOOK->getProperty("POSY").toNumber());
  step(60);
  shot("statistics-1024x600");
  EXPECT_EQ(g.FLIPBOOK->y(), g.FLIPBOOK->getProperty("POSY").toNumber());
  auto book = std::dynamic_pointer_cast<rt::MovieClip>(g.FLIPBOOK);
  auto note = book->getChildByName("OBJECTIVES");
  EXPECT_EQ(note->y(), 0) << "the note off the statistics";
  auto nextMission = showing("NEXT MISSION");
  ASSERT_TRUE(nextMission);
  harness().press(*nextMission);
  // A newly made book supplies the note's designed place, as the one on the desk had its note
  // moved to 0 for the statistics.
  EXPECT_EQ(note->y(), generateMCByString("FLIPBOOK_LNK")->getChildByName("OBJECTIVES")->y()) << "back for the briefing";
  EXPECT_GT(book->currentFrame(), 1) << "the page turns in place";
  EXPECT_EQ(g.CURRENT_LEVEL, next);
  EXPECT_TRUE(showing("FLY MISSION"));
  // Sixteen frames complete the page turn and bring the clip back to its first frame.
  step(16);
  EXPECT_EQ(book->currentFrame(), 1);
  EXPECT_EQ(g.FLIPBOOK_BMP2->getPixel(150, 200), g.LEVELMENU_PAGE->getPixel(150, 200)) << "the next briefing";
  shot("turned-1024x600");
}

TEST_F(Desk, ASecondDeskOfTheSameSizeShowsTheFirstPhoto) {
  GameRoot& g = game();
  // Compares a grid of every third pixel both ways, which is plenty to notice a painted photo.
  auto differing = [](const rt::BitmapData& a, const rt::BitmapData& b) {
    int n = 0;
    for (int y = 0; y < a.height(); y += 3)
      for (int x = 0; x < a.width(); x += 3) n += a.getPixel(x, y) != b.getPixel(x, y);
    return n;
  };
  winAndPhotograph("3");
  // Cloned because the photo is painted into this same bitmap later; a plain pointer would compare
  // it with itself.
  auto before = g.LEVELMENU_BG->clone();
  step(20 + 60 + 62);
  auto background = g.LEVELMENU_BG;
  EXPECT_GT(differing(*before, *background), 1000) << "the photo is painted into the background";
  auto pile = background->clone();
  winAndPhotograph("3");
  // Compares the pointers: the second desk must use the very bitmap that holds the first photo,
  // not a new one that looks alike.
  EXPECT_EQ(g.LEVELMENU_BG, background) << "the cached background is kept";
  auto bottom = std::dynamic_pointer_cast<rt::Bitmap>(g.CONTAINER->getChildAt(0));
  ASSERT_TRUE(bottom);
  EXPECT_EQ(bottom->bitmapData(), background);
  EXPECT_EQ(differing(*pile, *background), 0) << "the first photo lies there under the second";
}

TEST_F(Desk, AResizeWithinThePhotosTwoSecondsGivesOneBriefingBookAndNothingLater) {
  GameRoot& g = game();
  winAndPhotograph("3");
  // Ten frames fall within the flash, before the photo has slid or been painted in.
  step(10);
  resize(800, 480);
  // Far longer than the 202 frames of the whole photo sequence, so a timer left running from the
  // old desk would have fired by now.
  step(300);
  auto background = g.LEVELMENU_BG->clone();
  step(100);
  int differing = 0;
  for (int y = 0; y < background->height(); y += 3)
    for (int x = 0; x < background->width(); x += 3) differing += background->getPixel(x, y) != g.LEVELMENU_BG->getPixel(x, y);
  EXPECT_EQ(differing, 0) << "no photo painted in later";
  EXPECT_FALSE(named("PHOTO")) << "no photo on the new desk";
  EXPECT_EQ(countNamed(*g.CONTAINER, "FLIPBOOK"), 1);
  EXPECT_FALSE(g.LEVELMENU_STATS);
  EXPECT_TRUE(showing("FLY MISSION"));
  EXPECT_TRUE(g.LEVELMENU_DRAG_DROP);
  shot("briefing-800x480");
}

TEST_F(Desk, ALostBalloonBattleSavesItsOwnStepAndOffersARetry) {
  GameRoot& g = game();
  const int battle = int(g.CIN_CNT_BALLOON->at(0).toNumber());
  g.CINEMATICS_CNT = battle;
  CINEMATICS(g);
  ASSERT_TRUE(g.BALLOON_BATTLE && g.PLAYER);
  // The player's two against five for each other aircraft makes the battle a lost one. Balloons
  // are passed over when the scores are set.
  g.PLAYER->PLANES_DOWNED = 2;
  for (const auto& child : g.STAGE->children())
    if (child != g.PLAYER && child->getProperty("LNK").toString() != "BALLOON") child->setProperty("PLANES_DOWNED", 5);
  // Moves on as after a win; the desk itself has to notice the loss and step back.
  g.CINEMATICS_CNT = battle + 1;
  TAKEPHOTO(g);
  step(20);
  EXPECT_EQ(storedPosition(), battle) << "the photo's save keeps the battle's own step";
  EXPECT_EQ(g.CINEMATICS_CNT, battle + 1);
  step(60 + 62 + 60);
  // Until the statistics come up, memory is one step ahead of the save; from here both are at the
  // battle's step.
  EXPECT_EQ(g.CINEMATICS_CNT, battle) << "one step back in memory";
  EXPECT_EQ(storedPosition(), battle);
  EXPECT_TRUE(g.BALLOON_BATTLE_FAILED);
  EXPECT_TRUE(showing("RETRY"));
  EXPECT_FALSE(showing("NEXT MISSION"));
  shot("balloon-lost");
}

TEST_F(Desk, TheMainButtonOfTheStatisticsDeskFollowsWhatWasFlown) {
  GameRoot& g = game();
  const struct {
    bool editor, failedBalloon;
    const char* caption;
  } cases[] = {{true, false, "DONE"}, {false, true, "RETRY"}, {false, false, "NEXT MISSION"}};
  for (const auto& c : cases) {
    // The framework runs SetUp once per test, so it is called by hand to give each case a fresh
    // start.
    SetUp();
    winAndPhotograph("3");
    // Both flags are set after the flight, since starting a mission clears the editor flag, and
    // before the statistics page picks its button.
    g.RETURN_TO_EDITOR = c.editor;
    g.BALLOON_BATTLE_FAILED = c.failedBalloon;
    step(20 + 60 + 62 + 60);
    EXPECT_TRUE(showing(c.caption)) << c.caption;
    g.RETURN_TO_EDITOR = false;
  }
}

TEST_F(Desk, NextMissionAfterAPhasesLastMissionRunsTheCampaignOnAtOnce) {
  GameRoot& g = game();
  // Mission 10 ends the first phase, so what follows is not a plain next briefing and the book
  // cannot just turn its page.
  winAndPhotograph("10");
  step(20 + 60 + 62 + 60);
  auto nextMission = showing("NEXT MISSION");
  ASSERT_TRUE(nextMission);
  harness().press(*nextMission);
  step(kLeaveDesk);
  EXPECT_FALSE(g.FLIPBOOK) << "no page turn: the desk is left";
  EXPECT_FALSE(g.LEVELMENU_DRAG_DROP);
}

TEST_F(Desk, NextMissionBeforeABalloonBattleLeavesTheDeskToo) {
  GameRoot& g = game();
  briefingDesk("3");
  // Moves the campaign onto the battle while mission 3's desk is still up, then calls the button's
  // routine directly.
  g.CINEMATICS_CNT = g.CIN_CNT_BALLOON->at(0).toNumber();
  NEXT_LEVEL(g);
  step(kLeaveDesk);
  EXPECT_FALSE(g.FLIPBOOK);
  EXPECT_EQ(g.CURRENT_LEVEL, "_BALLOON") << "the battle is built";
}

TEST_F(Desk, WithAScriptWhoseLastMissionEndsNoPhaseDoneStillLeadsOn) {
  GameRoot& g = game();
  auto bosses = g.CIN_CNT_BOSSLEVELS;
  // With no phase ends listed, mission 41 is an ordinary mission with nothing to fly after it. The
  // list is put back below, as other tests read it.
  g.CIN_CNT_BOSSLEVELS = rt::makeList();
  winAndPhotograph("41");
  step(20 + 60 + 62 + 60);
  auto done = showing("DONE");
  ASSERT_TRUE(done) << "nothing is left to fly";
  harness().press(*done);
  step(kLeaveDesk);
  g.CIN_CNT_BOSSLEVELS = bosses;
  EXPECT_FALSE(g.FLIPBOOK) << "the desk is left";
  EXPECT_GE(logged("screen date MAY 1945 EUROPE"), 1) << "the campaign leads on to its last chapter";
}

TEST_F(Desk, TheMedalOfAPhaseIsAwardedOnceOnTheFirstDeskAfterIt) {
  GameRoot& g = game();
  const int boss = stepOf("10");
  // The step right after a phase's last mission, where its medal is due.
  g.CINEMATICS_CNT = boss + 1;
  CREATE_LEVEL_MENU(g, "11");
  auto medalCase = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("MEDAL_CASE"));
  step(2);
  medalCase = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("MEDAL_CASE"));
  ASSERT_TRUE(medalCase);
  auto nl = medalCase->getChildByName("NL");
  EXPECT_FALSE(nl->visible()) << "hidden until the award";
  // Counts the frames until the medal shows, with a limit so that a case that never arrives fails
  // the test instead of hanging it.
  int frames = 0;
  while (!nl->visible() && frames < 100) step(), ++frames;
  ASSERT_LT(frames, 100) << "the case arrives";
  EXPECT_EQ(medalCase->y(), medalCase->getProperty("POSY").toNumber());
  EXPECT_EQ(g.PICKUPS_FX->size(), 150u);
  // The medal fades in over 20 frames: not yet opaque after 19, fully opaque on the next.
  step(19);
  EXPECT_LT(nl->alpha(), 1);
  shot("medal-award");
  step(1);
  EXPECT_EQ(nl->alpha(), 1);
  EXPECT_FALSE(medalCase->getChildByName("FR")->visible());
  // One pixel of height is enough to build the desk anew, so the case is looked up again. The
  // medal has been awarded by then, and it shows without a fade or sparkles.
  resize(1024, 601);
  step(2);
  medalCase = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("MEDAL_CASE"));
  ASSERT_TRUE(medalCase);
  EXPECT_TRUE(medalCase->getChildByName("NL")->visible()) << "shown at once after a resize";
  EXPECT_EQ(medalCase->getChildByName("NL")->alpha(), 1);
  EXPECT_FALSE(named("MEDAL_SPARKLES"));
}

TEST_F(Desk, TheCaseShowsTheMedalsOfThePhasesPassedAndAwardsTheOneJustWon) {
  GameRoot& g = game();
  const struct {
    const char* after;
    int shown;
    bool award;
  } cases[] = {{"5", 0, false}, {"10", 1, true}, {"28", 2, true}, {"33", 4, true}, {"41", 4, false}};
  // The script ends five phases but the case holds four medals, so mission 41 adds none and sets
  // off no award.
  for (const auto& c : cases) {
    g.CINEMATICS_CNT = stepOf(c.after) + 1;
    // Lowering the flags makes an award possible again, yet the earlier medals still show: how
    // many hang there follows from the campaign position.
    for (const rt::Value& pair : *g.CIN_CNT_BOSSLEVELS) (*pair.asList())[1] = false;
    CREATE_LEVEL_MENU(g, "3");
    step(80);
    auto medalCase = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(named("MEDAL_CASE"));
    ASSERT_TRUE(medalCase);
    int shown = 0;
    for (const char* m : {"NL", "FR", "EN", "US"}) shown += medalCase->getChildByName(m)->visible();
    EXPECT_EQ(shown, c.shown) << "after mission " << c.after;
    EXPECT_EQ(bool(named("MEDAL_SPARKLES")), c.award) << "after mission " << c.after;
  }
}

TEST_F(Desk, APressOnAnAircraftTurnsToItsCardAndTwoPressesEndOnTheSecond) {
  GameRoot& g = game();
  briefingDesk("3");
  ASSERT_GE(g.BUTTONS_MC->numChildren(), 2);
  auto first = g.BUTTONS_MC->getChildAt(0), second = g.BUTTONS_MC->getChildAt(1);
  auto book = std::dynamic_pointer_cast<rt::MovieClip>(g.FLIPBOOK);
  harness().press(*first);
  // Stops in the middle of the turn, so the second press meets a book that is still moving.
  step(4);
  shot("page-turn");
  harness().press(*second);
  EXPECT_LE(book->currentFrame(), 3) << "the turn starts again";
  step(16);
  EXPECT_EQ(book->currentFrame(), 1);
  // Draws the second aircraft's card afresh and compares one pixel with the page, which tells it
  // from a page left on the first aircraft.
  auto card = CREATE_PLANEPIC(g, second->getProperty("PLANE").toString());
  EXPECT_EQ(g.FLIPBOOK_BMP1->getPixel(150, 100), card->getPixel(150, 100));
}

}  // namespace
}  // namespace skyrend
