// The radio storyteller in its plain form: the story shown as text over the HUD for 3 s, then
// closed as the storyteller closes; and the editor's controls, which have nothing to add yet.
#include <memory>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/sound/Sound.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

constexpr double kToldSeconds = 3;

// Counts frames in the teller's CNT property: at 60 frames per second the story closes on the
// 180th. In the editor the count runs on without closing it.
void storyFrame(void* context, rt::Event& e) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* teller = dynamic_cast<rt::Sprite*>(e.currentTarget());
  // A teller that has since been replaced must not close its successor.
  if (!teller || teller != g.STORYTELLER.get()) return;
  double count = teller->getProperty("CNT").toNumber() + 1;
  teller->setProperty("CNT", count);
  if (count >= kToldSeconds * rt::Clock::frameRate() && !g.EDITOR_MODE) REMOVE_STORYTELLER(g);
}

// The level is torn down in the fade's callback, once the fade in has finished. CINEMATICS_CNT
// advances before CINEMATICS runs, and CONTAINER is read again for the fade out because
// DESTROY_ALL clears the field.
void endLevel(GameRoot& g) {
  MUZIEK_FADEOUT(g, g.GAME_MUSIC, 1000, "GAME_MUSIC");
  GameRoot* game = &g;
  CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game] {
    DESTROY_ALL(*game);
    game->CINEMATICS_CNT += 1;
    CINEMATICS(*game);
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
  });
}

}  // namespace

// An earlier teller is removed first, so that at most one is held. The flag is ignored.
void DRAW_STORYTELLER(GameRoot& g, bool) {
  if (g.STORYTELLER) OBJECTMAN_REMOVE(g.STORYTELLER);
  auto teller = std::make_shared<rt::Sprite>();
  teller->setName("STORYTELLER");
  auto text = VRK_TEXT(g, g.STORY.value_or(""), g.STAGEHEIGHT * 0.6, false, "center", 14);
  if (text) teller->addChild(text);
  teller->setProperty("CNT", 0);
  // The text lies over the HUD, so it must not catch mouse input meant for what is below.
  teller->setMouseEnabled(false);
  teller->setMouseChildren(false);
  g.STORYTELLER_COLOR = 0xFFFFFF;
  g.STORYTELLER = teller;
  OBJECTMAN_ADDLISTENER(*teller, rt::Event::ENTER_FRAME, rt::Handler(&storyFrame, &g));
  if (g.HUD) g.HUD->addChild(teller);
}

void REMOVE_STORYTELLER(GameRoot& g) {
  if (g.STORYTELLER) OBJECTMAN_REMOVE(g.STORYTELLER);
  g.STORYTELLER.reset();
  g.GAMEPLAY = true;
  if (g.ROCKET_MC) g.ROCKET_MC->setVisible(true);
  CREATE_TABLET_CONTROL(g);
  SHOW_MISSION_MESSAGE(g);
  if (g.STORYTELLER_OBJECTS) OBJECTMAN_REMOVE(g.STORYTELLER_OBJECTS);
  g.STORYTELLER_OBJECTS.reset();
  if (!g.END_LEVEL_WHEN_STORYTELLER_CLOSES) return;
  // The flag is cleared before the level ends, so that another close cannot end it twice.
  g.END_LEVEL_WHEN_STORYTELLER_CLOSES = false;
  endLevel(g);
}

void EDITOR_CONTROLS(GameRoot&) {}

}  // namespace skyrend
