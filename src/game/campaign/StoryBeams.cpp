// The cinematic beams of a mission story: black bands at the top and bottom of the stage while
// play is held, the upper one with SKIP.
#include <memory>

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Storyteller.h"
#include "game/ui/Buttons.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

constexpr double kSmallButtonWidth = 251, kSmallButtonHeight = 34;
// Steps of height / frame rate add up to the height only within rounding.
constexpr double kRounding = 1e-6;

std::shared_ptr<rt::Sprite> beam(double width, double height, double y) {
  auto band = std::make_shared<rt::Sprite>();
  band->graphics().beginFill(0x000000, 0.9);
  band->graphics().drawRect(0, 0, width, height);
  band->graphics().endFill();
  band->setY(y);
  // The frame handlers know only the band they run on, so its height travels with it as a property
  // and sets both speed and end point.
  band->setProperty("BEAM_HEIGHT", height);
  return band;
}

void placeTopItems(GameRoot& g, double y) {
  for (const auto* item : {&g.LIFE_HUD, &g.RADAR})
    if (*item) (*item)->setY(y);
  // The two buttons line up with the radar when there is one, and otherwise take the height given
  // for the other items.
  const double buttonsY = g.RADAR ? g.RADAR->y() : y;
  for (const auto* button : {&g.SKIPTUT_BUTTON, &g.BUY_POWERUPS_BUTTON})
    if (*button) (*button)->setY(buttonsY);
}

void upperBeamFrame(void* context, rt::Event& e) {
  auto* band = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
  if (!band) return;
  auto& g = *static_cast<GameRoot*>(context);
  const double height = band->getProperty("BEAM_HEIGHT").toNumber();
  // A fixed share of the height each frame takes the band off the stage in about one second: a
  // height of 120 at 30 frames a second moves 4 px a frame for 30 frames.
  band->setY(band->y() - height / rt::Clock::frameRate());
  // The top items ride 10 px below the band's lower edge, the same distance openStoryBeams gave
  // them, so they do not jump on the first frame.
  placeTopItems(g, band->y() + height + 10);
  if (band->y() > -height + kRounding) return;
  // Sets the resting place exactly, free of the rounding left by the steps.
  placeTopItems(g, 10);
  OBJECTMAN_REMOVE(std::dynamic_pointer_cast<rt::DisplayObject>(band->weak_from_this().lock()));
}

void lowerBeamFrame(void* context, rt::Event& e) {
  auto* band = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
  if (!band) return;
  auto& g = *static_cast<GameRoot*>(context);
  const double height = band->getProperty("BEAM_HEIGHT").toNumber();
  band->setY(band->y() + height / rt::Clock::frameRate());
  // The band travels a whole stage height from START_Y, at the upper band's speed. With a height
  // of 120 and a stage of 600 that takes 5 seconds against the upper band's one, so both
  // references can be dropped here, provided the band is no taller than the stage.
  if (band->y() - band->getProperty("START_Y").toNumber() < g.STAGEHEIGHT - kRounding) return;
  OBJECTMAN_REMOVE(std::dynamic_pointer_cast<rt::DisplayObject>(band->weak_from_this().lock()));
  g.STORY_BEAM1.reset();
  g.STORY_BEAM2.reset();
}

}  // namespace

void openStoryBeams(GameRoot& g) {
  if (!g.HUD || !g.STORYTELLER) return;
  // The height comes from the storyteller's box, so the box must be stored and scaled before this
  // is called, as DRAW_STORYTELLER does.
  const double height = g.STORYTELLER->height() + 20;
  auto upper = beam(g.STAGEWIDTH, height, 0), lower = beam(g.STAGEWIDTH, height, g.STAGEHEIGHT - height);
  upper->setName("STORY_BEAM1");
  lower->setName("STORY_BEAM2");
  GameRoot* game = &g;
  CREATE_BUTTON(g, *upper, (g.STAGEWIDTH - kSmallButtonWidth) / 2, (height - kSmallButtonHeight) / 2, "SKIP",
                "BUTTON_SMALL_LNK", [game] { REMOVE_STORYTELLER(*game); });
  g.STORY_BEAM1 = upper;
  g.STORY_BEAM2 = lower;
  g.HUD->addChild(upper);
  g.HUD->addChild(lower);
  for (const auto* item : {&g.LIFE_HUD, &g.RADAR})
    if (*item) (*item)->setY(height + 10);
  GAME_LOG(g, "screen story " + g.CURRENT_LEVEL.value_or(""));
}

void slideStoryBeamsAway(GameRoot& g) {
  // The listener check lets a repeated call during the slide pass without a second handler, which
  // would double the speed.
  if (g.STORY_BEAM1 && !g.STORY_BEAM1->hasEventListener(rt::Event::ENTER_FRAME))
    OBJECTMAN_ADDLISTENER(*g.STORY_BEAM1, rt::Event::ENTER_FRAME, rt::Handler(&upperBeamFrame, &g));
  if (g.STORY_BEAM2 && !g.STORY_BEAM2->hasEventListener(rt::Event::ENTER_FRAME)) {
    // Recorded before the listener starts, because lowerBeamFrame measures its travel from this
    // value.
    g.STORY_BEAM2->setProperty("START_Y", g.STORY_BEAM2->y());
    OBJECTMAN_ADDLISTENER(*g.STORY_BEAM2, rt::Event::ENTER_FRAME, rt::Handler(&lowerBeamFrame, &g));
  }
}

}  // namespace skyrend
