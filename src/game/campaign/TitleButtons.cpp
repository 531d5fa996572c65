/*
 * Builds the wide menu buttons and answers the pointer moving over them and over the round
 * buttons. A wide button holds its beam as child 0 and its caption above it; the hover handlers
 * reach the beam by that position and recolour its part named COLORE. The round buttons have no
 * such part, so their handlers change the alpha of the whole button instead. The handlers find
 * their button through the event's current target and keep no state of their own.
 */
#include "game/campaign/TitleButtons.h"

#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/sound/Sound.h"
#include "rt/display/Sprite.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

void buttonOver(void* game, rt::Event& event) { TITLE_BUTTON_ROO(*static_cast<GameRoot*>(game), event); }
void buttonOut(void* game, rt::Event& event) { TITLE_BUTTON_ROU(*static_cast<GameRoot*>(game), event); }

rt::DisplayObject* hovered(rt::Event& event) { return dynamic_cast<rt::DisplayObject*>(event.currentTarget()); }

// The beam's tinted part of the hovered menu button.
void tint(rt::Event& event, unsigned colour) {
  // Depends on TITLE_BUTTON adding the beam first. A button without children, or a beam without
  // the named part, is left as it is.
  auto* button = dynamic_cast<rt::DisplayObjectContainer*>(event.currentTarget());
  if (!button || button->numChildren() == 0) return;
  auto* beam = button->getChildAt(0)->asContainer();
  auto part = beam ? beam->getChildByName("COLORE") : nullptr;
  if (!part) return;
  rt::ColorTransform transform;
  transform.setColor(colour);
  transform.alphaMultiplier = kMenuTintAlpha;
  part->setColorTransform(transform);
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> TITLE_BUTTON(GameRoot& g, std::string_view text,
                                                         std::function<void()> action, int active) {
  // On a stage 600 high the beam is 75 high and the caption 37.5 by about 528.6, from its 592 to
  // 42 proportion.
  const double W = g.STAGEWIDTH, b = g.STAGEHEIGHT * 0.125;
  auto button = std::make_shared<rt::Sprite>();
  button->setName("TITLE_BUTTON");
  auto beam = generateMCByString("TITLE_MENU_BUTTON");
  beam->setWidth(W);
  beam->setHeight(b);
  button->addChild(beam);
  auto caption = generateMCByString("TITLE_MENU_BUTTON_TXT");
  if (auto field = std::dynamic_pointer_cast<rt::TextField>(caption->getChildByName("TEXT1")))
    field->setText(std::string(text));
  caption->setHeight(b / 2);
  caption->setWidth(b / 2 * 592 / 42);
  caption->setX((W - caption->width()) / 2);
  caption->setY((b - caption->height()) / 2);
  SET_MOUSE_ENABLED(*caption, false);
  button->addChild(caption);
  // An inactive button gets no listeners at all, so it neither tints, sounds nor runs its action.
  if (active > 0) {
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OVER, rt::Handler(&buttonOver, &g));
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OUT, rt::Handler(&buttonOut, &g));
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_DOWN, rt::Handler([action](rt::Event&) {
                            if (action) action();
                          }));
    button->setButtonMode(true);
  } else {
    button->setAlpha(0.5);
  }
  return button;
}

void TITLE_BUTTON_ROO(GameRoot& g, rt::Event& event) {
  GELUID(g, "button_rollover.wav", 0, 0, 1);
  tint(event, kMenuHoverColour);
}

// Leaving tints the part black at the same alpha as the hover colour; the transform is replaced,
// not cleared.
void TITLE_BUTTON_ROU(GameRoot&, rt::Event& event) { tint(event, 0x000000); }

void BACKBUTTON_ROO(GameRoot& g, rt::Event& event) {
  GELUID(g, "button_rollover.wav", 0, 0, 1);
  if (auto* button = hovered(event)) button->setAlpha(0.5);
}

void BACKBUTTON_ROU(GameRoot&, rt::Event& event) {
  if (auto* button = hovered(event)) button->setAlpha(1);
}

void MUTEBUTTON_ROO(GameRoot& g, rt::Event& event) { BACKBUTTON_ROO(g, event); }

// While the sound is muted the button goes back to 0.5 instead of 1, so the dimmed look also shows
// the mute state once the pointer has left.
void MUTEBUTTON_ROU(GameRoot& g, rt::Event& event) {
  if (auto* button = hovered(event)) button->setAlpha(g.MUTE_SOUND.truthy() ? 0.5 : 1);
}

}  // namespace skyrend
