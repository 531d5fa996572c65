/*
 * Runs a tutorial card from pickup to closing story. A collected card becomes a picture that
 * slides in under one field, moves to a second field once it is in place, and slides out when a
 * play timer ends. When no cards remain, the storyteller is opened with the flag that makes its
 * closing end the level.
 */
#include "game/flight/TutorialCards.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pickups.h"
#include "game/flight/PlayTimers.h"
#include "game/flight/SoundMix.h"
#include "game/stage/StageFit.h"
#include "game/tables/Stories.h"
#include "game/ui/Transitions.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace skyrend {

namespace {

constexpr const char* kOnScreen = "TUTORIAL_INSTRUCTION1";
constexpr const char* kSlidingIn = "TUTORIAL_INSTRUCTION2";
constexpr double kSlideInSpeed = 3;
constexpr double kSlideOutSpeed = 2;
constexpr double kCardX = 10;
constexpr int kShownMs = 7000;

bool isCard(const rt::Value& entry) {
  FlyingObject* p = asFlying(entry);
  return p && p->LNK && p->LNK->starts_with("PICKUP_TUT");
}

}  // namespace

void collectTutorialCard(GameRoot& g, FlyingObject& card, int index) {
  // This reference keeps the card alive after it leaves PICKUPS, since its LNK is still read and
  // it is removed at the end.
  const std::shared_ptr<rt::DisplayObject> held = card.self();
  SET_QUALITY(g, "BEST");
  SET_SOUND(g, card, "pickup.wav");
  PICKUP_BALLS_EFFECT(g, "PICKUP_LIFE", card.x(), card.y(), card.width());
  leavePickups(g, card, index);
  if (g.CONTAINER) {
    auto picture = createBitmapDataFromClip(card.LNK.value_or(""));
    auto instruction = std::make_shared<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true);
    instruction->setX(kCardX);
    instruction->setY((g.STAGEHEIGHT - instruction->height()) / 2);
    g.CONTAINER->addChild(instruction);
    g.set(kSlidingIn, rt::Value(std::static_pointer_cast<rt::DisplayObject>(instruction)));
    GameRoot* game = &g;
    // The callback holds the picture weakly, so a teardown during the slide can free it and the
    // callback then does nothing.
    std::weak_ptr<rt::Bitmap> slid = instruction;
    TRANSITION_SLIDEIN(
        g, instruction, "IN", "RIGHT",
        [game, slid] {
          auto shown = slid.lock();
          if (!shown) return;
          // Another card collected during the slide may have taken the field, which is then left
          // alone.
          if (game->get(kSlidingIn).as<rt::Bitmap>() == shown) game->clear(kSlidingIn);
          game->set(kOnScreen, rt::Value(std::static_pointer_cast<rt::DisplayObject>(shown)));
          // The 7 seconds on screen are counted from the end of the slide in, not from the pickup.
          TUTORIAL_END(*game);
        },
        kSlideInSpeed);
  }
  OBJECTMAN_REMOVE(held);
  SET_STAGE_QUALITY(g);
}

// The field forgets the card as it starts to go, so that a second call does not slide it twice.
void slideOutInstruction(GameRoot& g) {
  auto card = g.get(kOnScreen).as<rt::DisplayObject>();
  if (!card) return;
  g.clear(kOnScreen);
  std::weak_ptr<rt::DisplayObject> going = card;
  TRANSITION_SLIDEIN(
      g, card, "OUT", "LEFT",
      [going] {
        if (auto gone = going.lock()) OBJECTMAN_REMOVE(gone);
      },
      kSlideOutSpeed);
}

void TUTORIAL_END(GameRoot& g) { startPlayTimer(g, kShownMs, 260, [](GameRoot& game) { TUTORIAL_END2(game); }); }

void TUTORIAL_END2(GameRoot& g) {
  slideOutInstruction(g);
  // The closing story waits for the last card, and is told just while CINEMATICS_CNT is 1.
  if (TUTS_STILL_PRESENT(g) || g.CINEMATICS_CNT != 1) return;
  // REMOVE_STORYTELLER reads this flag when the story closes, so it is set before the story is
  // drawn.
  g.END_LEVEL_WHEN_STORYTELLER_CLOSES = true;
  g.STORY = std::string(stories::tutorialClosingOrder());
  DRAW_STORYTELLER(g);
}

// A missing PICKUPS list counts as no cards left.
bool TUTS_STILL_PRESENT(GameRoot& g) { return g.PICKUPS && std::any_of(g.PICKUPS->begin(), g.PICKUPS->end(), isCard); }

}  // namespace skyrend
