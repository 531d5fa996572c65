// The campaign driver: CINEMATICS runs the step at the campaign position, after any unlocked
// screen that is due, and every screen of the campaign hands control back through it.
#include "game/campaign/CampaignDriver.h"

#include <memory>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/sound/Sound.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/media/Sound.h"

namespace skyrend {

namespace {

constexpr double kLeftButtonsWidth = 126;

bool playing(const Channel& channel) { return channel && channel->playing(); }

}  // namespace

void CINEMATICS(GameRoot& g) {
  if (CHECK_4_UNLOCKED(g, rt::makeList())) {
    if (!playing(g.UNLOCKED_MUSIC)) g.UNLOCKED_MUSIC = MUZIEK(g, "music_manseneradeshat.wav", false);
    return;
  }
  if (playing(g.UNLOCKED_MUSIC) && !g.KEEP_MUSIC) MUZIEK_FADEOUT(g, g.UNLOCKED_MUSIC, 1000, "UNLOCKED_MUSIC");
  g.BULLET_HOLES_BMP.reset();
  // A campaign step is never a test flight.
  g.RETURN_TO_EDITOR = false;
  g.BALLOON_BATTLE = false;
  g.EDITOR_MODE = false;
  g.BALLOON_BATTLE_CAMPAIGN = false;
  const double index = g.CINEMATICS_CNT;
  if (g.CINEMATS && index >= 0 && index < double(g.CINEMATS->size())) g.CINEMATS->at(std::size_t(index)).asFn()({});
  if (!g.CONTAINER) {
    g.CONTAINER = std::make_shared<rt::Sprite>();
    g.addChild(g.CONTAINER);
  }
  if (rt::Stage* stage = g.stage()) stage->setFocus(stage);
}

void BONUS_AIRCRAFT(GameRoot& g) {
  if (g.DETECT_LEVEL) return;
  auto rows = rt::makeList({rt::makeList({"THE_NETHERLANDS", "clouds1.png", "DUSK"}), rt::makeList({"HE_111Z"})});
  const bool screenUp = CHECK_4_UNLOCKED(g, rows);
  g.CINEMATICS_CNT += 1;
  if (!screenUp) CINEMATICS(g);
}

void CINEMATICS_REMOVELISTENERS(GameRoot& g) {
  rt::Stage* stage = g.stage();
  if (stage && stage->hasEventListener(rt::Event::RESIZE))
    stage->removeEventListener(rt::Event::RESIZE, REDRAW_MENU_HANDLER(g));
}

void SHOWHIDE_TABLET_CONTROLS(GameRoot& g, bool show) {
  const double left = g.STORYTELLER ? g.STORYTELLER->x() : 0;
  if (!g.TABLET_CONTROL1 || left >= kLeftButtonsWidth) return;
  g.TABLET_CONTROL1->setVisible(show);
  if (g.TABLET_CONTROL2) g.TABLET_CONTROL2->setVisible(show);
}

}  // namespace skyrend
