// Stand-ins for the hover handlers of the round mute buttons, which the title work builds.
#include "game/Routines.h"

#include "game/GameRoot.h"
#include "game/sound/Sound.h"
#include "rt/display/DisplayObject.h"
#include "rt/event/Event.h"

namespace skyrend {

void MUTEBUTTON_ROO(GameRoot& g, rt::Event& event) {
  GELUID(g, "button_rollover.wav", 0, 0, 1);
  if (auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) button->setAlpha(0.5);
}

void MUTEBUTTON_ROU(GameRoot& g, rt::Event& event) {
  if (auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) button->setAlpha(g.MUTE_SOUND.truthy() ? 0.5 : 1);
}

}  // namespace skyrend
