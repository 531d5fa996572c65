/*
 * Builds a button from a library drawing: the label is set first, then a transparent sprite of the
 * finished size is laid on top, and that sprite takes the pointer events. Its handlers swap two
 * text fields for the hover look, play sounds and run the action. They keep a raw pointer to the
 * GameRoot, which must outlive the button.
 */
#include "game/ui/Buttons.h"

#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/sound/Sound.h"
#include "rt/display/Sprite.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

// Null both when the child is missing and when it is not a text field, so callers check the result
// and a drawing may lack some of the fields.
std::shared_ptr<rt::TextField> textChild(rt::DisplayObjectContainer& drawing, std::string_view name) {
  return std::dynamic_pointer_cast<rt::TextField>(drawing.getChildByName(name));
}

void setVisible(const std::shared_ptr<rt::TextField>& field, bool visible) {
  if (field) field->setVisible(visible);
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> CREATE_BUTTON(GameRoot& g, rt::DisplayObjectContainer& container, double x,
                                                          double y, std::string_view text, std::string_view linkName,
                                                          Action action, std::string_view text3, int keyCode,
                                                          bool dropShortcuts) {
  auto button = generateMCByString(linkName);
  if (!button) throw rt::Error("\"" + std::string(linkName) + "\" is no drawing", 1034, "TypeError");
  if (linkName == "BUTTON_LNK") {
    if (auto mark = button->getChildByName("selectedMC")) mark->setVisible(false);
  }
  button->setX(x);
  button->setY(y);
  // Set to the first frame before the fields are looked up, as a frame change can swap a clip's
  // children.
  if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(button)) clip->gotoAndStop(1);
  auto normal = textChild(*button, "TEKST1"), hover = textChild(*button, "TEKST2");
  // An empty text keeps the label that the drawing already has.
  if (!text.empty()) {
    for (const auto& field : {normal, hover}) {
      if (field) field->setText(text);
    }
  }
  if (auto third = textChild(*button, "TEKST3")) third->setText(text3);
  for (const auto& field : {normal, hover}) {
    if (field) field->setAutoSize("left");
  }
  if (normal && hover) {
    hover->setX(normal->x());
    hover->setY(normal->y());
  }
  setVisible(hover, false);

  auto hit = std::make_shared<rt::Sprite>();
  hit->graphics().beginFill(0x000000, 0);
  // Measured after the text and auto-size are set, so the area fits the final label, and before
  // the hit sprite itself becomes a child.
  hit->graphics().drawRect(0, 0, button->width(), button->height());
  hit->graphics().endFill();
  hit->setButtonMode(true);
  hit->setName("HIT_AREA");
  button->addChild(hit);

  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(*hit, rt::MouseEvent::ROLL_OVER, rt::Handler([game, normal, hover](rt::Event&) {
                          GELUID(*game, "button_rollover.wav", 0, 1, 1);
                          setVisible(normal, false);
                          setVisible(hover, true);
                        }));
  OBJECTMAN_ADDLISTENER(*hit, rt::MouseEvent::ROLL_OUT, rt::Handler([normal, hover](rt::Event&) {
                          setVisible(normal, true);
                          setVisible(hover, false);
                        }));
  const char* actionEvent = text.empty() ? rt::MouseEvent::MOUSE_DOWN : rt::MouseEvent::MOUSE_UP;
  OBJECTMAN_ADDLISTENER(*hit, actionEvent, rt::Handler([game, action, keyCode, dropShortcuts](rt::Event&) {
                          GELUID(*game, "button_action.wav", 0, 1, 1);
                          // Both conditions are needed: a key code alone leaves the shortcuts in
                          // place.
                          if (keyCode != 0 && dropShortcuts) OBJECTMAN_KILL_ALSO_WITH_KEYCODE(*game);
                          // Runs last, because the action may remove this very button, as the
                          // dialog buttons do.
                          if (action) action();
                        }));
  container.addChild(button);
  return button;
}

void OBJECTMAN_KILL_ALSO_WITH_KEYCODE(GameRoot& g) { g.OBJECTMAN_ALSO_WITH_KEYCODE_CODES.reset(); }

}  // namespace skyrend
