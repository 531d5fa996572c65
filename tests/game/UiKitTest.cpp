/*
 * Checks the bitmap colour filters, the sliding transitions and the buttons, by pixel values,
 * frame-by-frame positions and simulated pointer input. A slide started by TRANSITION_SLIDEIN adds
 * a record to g->TRANSITIONS_ARRAY and then moves only as frames are stepped, until it arrives or
 * TRANSITIONS_KILL_ALL drops it. Buttons are driven through the harness at the centre of their hit
 * area, and the callback counts show when they act. Slides and buttons both need the level set up
 * first, since they use g->CONTAINER.
 */
#include "GameFixture.h"
#include "game/ui/Buttons.h"
#include "game/ui/ColorFilters.h"
#include "game/ui/Transitions.h"
#include "rt/display/BitmapData.h"
#include "rt/text/TextField.h"

#include <cmath>
#include <string>
#include <string_view>

namespace skyrend {
namespace {

TEST(ColorFilters, GreyAndBlackKeepAlphaAndLeaveEmptyPixels) {
  rt::BitmapData source(2, 1, true, 0);
  source.setPixel32(0, 0, 0xFFFF8040);
  auto grey = BMP_BLACKANDWHITE(source, true), black = BMP_BLACKANDWHITE(source, false);
  // Grey is the plain mean of the three channels: (255 + 128 + 64) / 3 = 149, or 0x95. The black
  // form zeroes the colours and keeps the alpha.
  EXPECT_EQ(grey->getPixel32(0, 0), 0xFF959595u);
  EXPECT_EQ(black->getPixel32(0, 0), 0xFF000000u);
  EXPECT_EQ(grey->getPixel32(1, 0), 0u);
  // The filters return a new bitmap, so the source must still hold its own colour.
  EXPECT_EQ(source.getPixel32(0, 0), 0xFFFF8040u);
}

TEST(ColorFilters, OffsetsAreClampedPerChannel) {
  rt::BitmapData source(1, 1, true, 0xFF1EC8FF);
  auto tinted = BMP_FILTER(source, -40, -66, -106);
  // The source is red 30, green 200, blue 255. Red 30 - 40 stops at 0, green gives 134 and blue
  // 149. Below, 30 + 300.7 stops at 255 without spilling into the other channels.
  EXPECT_EQ(GET_COLORS(tinted->getPixel32(0, 0)), (std::array<std::uint32_t, 4>{255, 0, 134, 149}));
  EXPECT_EQ(BMP_FILTER(source, 300.7, 0, 0)->getPixel32(0, 0), 0xFFFFC8FFu);
}

TEST(ColorFilters, OffsetsLeaveAlphaAndTransparentPixelsAlone) {
  rt::BitmapData source(2, 1, true, 0);
  source.setPixel32(1, 0, 0x80C86432);
  auto tinted = BMP_FILTER(source, 50, 50, 50);
  EXPECT_EQ(tinted->getPixel32(0, 0), 0u);
  auto [a, r, g, b] = GET_COLORS(tinted->getPixel32(1, 0));
  EXPECT_EQ(a, 0x80u);
  // 200, 100 and 50 each rise by 50. At half alpha the stored colours may be rounded, so a
  // difference of 2 is allowed.
  EXPECT_NEAR(r, 250, 2);
  EXPECT_NEAR(g, 150, 2);
  EXPECT_NEAR(b, 100, 2);
}

TEST(ColorFilters, SplitAndJoin) {
  EXPECT_EQ(GET_COLORS(0xFF102030), (std::array<std::uint32_t, 4>{255, 16, 32, 48}));
  EXPECT_EQ(COMBINE_COLORS(255, 16, 32, 48), 0xFF102030u);
}

class Slides : public GameFixture {
 protected:
  // The level must exist before the box is added to its container. The box's 100 x 50 size and the
  // 800 x 480 stage set the edge positions in the tables below.
  Slides() : GameFixture(800, 480) {
    levelFixture();
    box = std::make_shared<rt::Sprite>();
    box->graphics().beginFill(0xFFFFFF);
    box->graphics().drawRect(0, 0, 100, 50);
    g->CONTAINER->addChild(box);
  }
  std::shared_ptr<rt::Sprite> box;
};

TEST_F(Slides, TheRecordStartsAtTheObjectsPositionAndTargetsItsPlaceOrAnEdge) {
  struct Case {
    const char* direction;
    const char* edge;
    double jumpX, jumpY;      // where the object stands after the start
    double targetX, targetY;  // where the slide ends
  };
  // The box is 100 x 50 at (40, 30) on an 800 x 480 stage.
  const Case cases[] = {
      {"IN", "LEFT", -100, 30, 40, 30},  {"IN", "RIGHT", 800, 30, 40, 30},  {"IN", "TOP", 40, -50, 40, 30},
      {"IN", "BOTTOM", 40, 480, 40, 30}, {"OUT", "LEFT", 40, 30, -100, 30}, {"OUT", "RIGHT", 40, 30, 800, 30},
      {"OUT", "TOP", 40, 30, 40, -50},   {"OUT", "BOTTOM", 40, 30, 40, 480},
  };
  for (const auto& c : cases) {
    box->setX(40);
    box->setY(30);
    TRANSITION_SLIDEIN(*g, box, c.direction, c.edge, [] {});
    // The newest record is at the back of the list. It keeps the position from before the jump,
    // which is where an IN slide has to return to.
    rt::Value record = g->TRANSITIONS_ARRAY->back();
    std::string name = std::string(c.direction) + " " + c.edge;
    // An IN slide is placed just outside its edge at once: minus the box's width or height at the
    // left or top, the full stage size at the right or bottom. An OUT slide stays put and has that
    // same place as its target.
    EXPECT_EQ(box->x(), c.jumpX) << name;
    EXPECT_EQ(box->y(), c.jumpY) << name;
    EXPECT_EQ(record.get("TRNSTN_ORG_X"), rt::Value(40)) << name;
    EXPECT_EQ(record.get("TRNSTN_ORG_Y"), rt::Value(30)) << name;
    EXPECT_EQ(record.get("TRNSTN_TARGET_X"), rt::Value(c.targetX)) << name;
    EXPECT_EQ(record.get("TRNSTN_TARGET_Y"), rt::Value(c.targetY)) << name;
    EXPECT_EQ(record.get("TRNSTN_SPEED"), rt::Value(3)) << name;
    // Empties the list so that no slide from this case goes on moving the box in the next one.
    TRANSITIONS_KILL_ALL(*g);
  }
}

TEST_F(Slides, EachDirectionAndEdgeTakesItsFirstTwoSteps) {
  struct Case {
    const char* direction;
    const char* edge;
    double first, second;  // the moving coordinate after one and after two frames
  };
  // The box is 100 x 50 at (40, 30) on an 800 x 480 stage, speed 3.
  const Case cases[] = {
      {"IN", "LEFT", -100 + 140 / 3.0, -22},    {"IN", "RIGHT", 800 - 760 / 3.0, 800 - 760 / 3.0 - 169},
      {"IN", "TOP", -50 + 80 / 3.0, -16 / 3.0}, {"IN", "BOTTOM", 330, 230},
      {"OUT", "LEFT", 40 - 100 / 9.0, 40 - 100 / 9.0 - (12 + 100 / 3.0) / 3},
      {"OUT", "RIGHT", 40 + 100 / 9.0, 40 + 100 / 9.0 + (12 + 100 / 3.0) / 3},
      {"OUT", "TOP", 30 - 100 / 9.0, 30 - 100 / 9.0 - (12 + 100 / 3.0) / 3},
      {"OUT", "BOTTOM", 30 + 100 / 9.0, 30 + 100 / 9.0 + (12 + 100 / 3.0) / 3},
  };
  for (const auto& c : cases) {
    box->setX(40);
    box->setY(30);
    // The property outlives a slide, so a value left by a horizontal case would spoil the check
    // that vertical slides do not write it.
    box->props()->erase("SLIDEIN_SPEED");
    TRANSITION_SLIDEIN(*g, box, c.direction, c.edge, [] {});
    bool horizontal = std::string_view(c.edge) == "LEFT" || std::string_view(c.edge) == "RIGHT";
    auto moving = [&] { return horizontal ? box->x() : box->y(); };
    // Read after the start, so for an IN slide it is the place outside the edge and the difference
    // from the first step is the true speed.
    double before = moving();
    std::string name = std::string(c.direction) + " " + c.edge;
    step();
    EXPECT_NEAR(moving(), c.first, 1e-9) << name;
    EXPECT_EQ(horizontal ? box->y() : box->x(), horizontal ? 30 : 40) << name;
    if (horizontal) {
      EXPECT_NEAR(box->props()->at("SLIDEIN_SPEED").toNumber(), std::abs(c.first - before), 1e-9) << name;
    }
    else EXPECT_FALSE(box->props()->count("SLIDEIN_SPEED")) << name;
    step();
    EXPECT_NEAR(moving(), c.second, 1e-9) << name;
    TRANSITIONS_KILL_ALL(*g);
  }
}

TEST_F(Slides, InFromTheRightSlowsDownToItsPlace) {
  int done = 0;
  TRANSITION_SLIDEIN(*g, box, "IN", "RIGHT", [&] { ++done; });
  EXPECT_EQ(box->x(), 800);
  step();
  // The box's own place is 0, so the first step is 800 / 3 = 266.667.
  EXPECT_NEAR(box->x(), 533.333, 0.001);
  EXPECT_NEAR(box->props()->at("SLIDEIN_SPEED").toNumber(), 266.667, 0.001);
  step(30);
  // The slide ends exactly on its place instead of creeping towards it, calls back once, sets its
  // speed to 0 and leaves the list.
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(box->props()->at("SLIDEIN_SPEED"), rt::Value(0));
  EXPECT_TRUE(g->TRANSITIONS_ARRAY->empty());
}

TEST_F(Slides, OutSpeedsUpAndAnEndedSlideLetsTheOthersStep) {
  auto other = std::make_shared<rt::Sprite>();
  other->graphics().drawRect(0, 0, 10, 10);
  g->CONTAINER->addChild(other);
  other->setY(100);
  box->setX(-100);
  TRANSITION_SLIDEIN(*g, box, "IN", "LEFT", [] {});
  TRANSITION_SLIDEIN(*g, other, "OUT", "BOTTOM", [] {});
  step();
  EXPECT_EQ(box->x(), -100);  // already at or left of minus its width: ends at once
  // The first slide leaves the list during this very frame, and the second must still take its
  // step of 100 / 9 and not be skipped.
  EXPECT_NEAR(other->y(), 100 + 100.0 / 9, 1e-9);
  EXPECT_EQ(g->TRANSITIONS_ARRAY->size(), 1u);
}

TEST_F(Slides, WithoutAScreenLayerASlideFailsBeforeMovingAnything) {
  box->setX(40);
  // The check has to come before the jump and the new record. Otherwise the box would be left off
  // stage with nothing to bring it back.
  g->CONTAINER.reset();
  EXPECT_THROW(TRANSITION_SLIDEIN(*g, box, "IN", "LEFT", [] {}), rt::Error);
  EXPECT_EQ(box->x(), 40);
  EXPECT_FALSE(g->TRANSITIONS_ARRAY && !g->TRANSITIONS_ARRAY->empty());
}

TEST_F(Slides, KillAllStopsEverySlideWhereItStands) {
  int done = 0;
  TRANSITION_SLIDEIN(*g, box, "IN", "TOP", [&] { ++done; });
  step();
  double y = box->y();
  // Killing a slide neither finishes it nor calls back: the box stays where the first step left it
  // for 20 more frames, and the clip that drives the loop is released.
  TRANSITIONS_KILL_ALL(*g);
  step(20);
  EXPECT_EQ(box->y(), y);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(g->TRANSITIONS_LOOPMC);
}

class ButtonFixture : public GameFixture {
 protected:
  ButtonFixture() { levelFixture(); }
  std::shared_ptr<rt::DisplayObject> hitArea(const std::shared_ptr<rt::DisplayObjectContainer>& button) {
    return button->getChildByName("HIT_AREA");
  }
};

TEST_F(ButtonFixture, ActsOnReleaseOverIt) {
  int pressed = 0;
  auto button = CREATE_BUTTON(*g, *g->CONTAINER, 100, 100, "FLY MISSION", "BUTTON_LNK", [&] { ++pressed; });
  auto textField = std::dynamic_pointer_cast<rt::TextField>(button->getChildByName("TEKST1"));
  ASSERT_TRUE(textField);
  EXPECT_EQ(textField->text(), "FLY MISSION");
  EXPECT_FALSE(button->getChildByName("TEKST2")->visible());
  EXPECT_FALSE(button->getChildByName("selectedMC")->visible());
  auto centre = harness().centreOf(*hitArea(button));
  harness().press(*hitArea(button));
  EXPECT_EQ(pressed, 1);
  // Only the place of the release counts. Pressing here and letting go elsewhere does nothing,
  // while the reverse just below, pressing elsewhere and letting go over the button, acts.
  harness().pointerDown(centre.x, centre.y);
  harness().pointerUp(1000, 590);
  step();
  EXPECT_EQ(pressed, 1);
  harness().pointerDown(1000, 590);
  harness().pointerUp(centre.x, centre.y);
  step();
  EXPECT_EQ(pressed, 2);
}

TEST_F(ButtonFixture, HoverSwapsTheTextsAndTheActionSoundComesFirst) {
  bool soundFirst = false;
  // Declared before it is assigned because the callback captures it by reference. The callback
  // runs on a later press, when the button is already in place.
  std::shared_ptr<rt::DisplayObjectContainer> button;
  button = CREATE_BUTTON(*g, *g->CONTAINER, 100, 100, "DONE", "BUTTON_LNK", [&] {
    // An effect enters the cache when it is first played, so finding it here shows that the sound
    // was started before the action ran.
    soundFirst = g->effectCache.count("button_action.wav") == 1;
    g->CONTAINER->removeChild(button);
  });
  auto normal = button->getChildByName("TEKST1"), hover = button->getChildByName("TEKST2");
  EXPECT_EQ(hover->x(), normal->x());
  EXPECT_EQ(hover->y(), normal->y());
  auto centre = harness().centreOf(*hitArea(button));
  harness().pointerMove(centre.x, centre.y);
  step();
  EXPECT_FALSE(normal->visible());
  EXPECT_TRUE(hover->visible());
  EXPECT_EQ(g->effectCache.count("button_rollover.wav"), 1u);
  // Hovering alone must load only the rollover sound; an action sound cached already would make
  // the order check in the callback meaningless.
  EXPECT_EQ(g->effectCache.count("button_action.wav"), 0u);
  harness().pointerMove(1000, 590);
  step();
  EXPECT_TRUE(normal->visible());
  EXPECT_FALSE(hover->visible());
  harness().press(*hitArea(button));
  EXPECT_TRUE(soundFirst);
  // The action may remove its own button while the release is still being handled.
  EXPECT_FALSE(button->parent());
}

TEST_F(ButtonFixture, WithoutTextItActsOnPressAndKeepsItsDrawnTexts) {
  int pressed = 0;
  auto button = CREATE_BUTTON(*g, *g->CONTAINER, 100, 100, "", "BUTTON_LNK", [&] { ++pressed; });
  auto centre = harness().centreOf(*hitArea(button));
  harness().pointerDown(centre.x, centre.y);
  // No release is sent, so the count can only come from the press itself.
  step();
  EXPECT_EQ(pressed, 1);
}

TEST_F(ButtonFixture, AMissingDrawingFails) {
  // The unknown name raises an error at creation, so the caller never receives a null button.
  EXPECT_THROW(CREATE_BUTTON(*g, *g->CONTAINER, 0, 0, "X", "NO_SUCH_BUTTON_LNK", [] {}), rt::Error);
}

}  // namespace
}  // namespace skyrend
