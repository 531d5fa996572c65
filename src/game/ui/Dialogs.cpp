/*
 * Opens and closes the yes/no, message and slider dialogs. Each opener goes through open(), which
 * hides the pause menu and builds the panel, then adds its buttons, then calls place(), which
 * centres both and puts them on the layer. The parts on screen are remembered in three fields of
 * GameRoot, AREYOUSURE, AREYOUSURE_MENU and SLIDERBOX, and emptyDialog() clears them together, so
 * they describe one dialog at a time. Buttons close the dialog before they run the caller's
 * callback.
 */
#include "game/ui/Dialogs.h"

#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/Routines.h"
#include "game/ui/Buttons.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

bool pauseMenuOpen(const GameRoot& g) { return g.PAUSE && g.PAUSE_MC && g.PAUSE_MEN; }

// Does nothing unless the game is paused with its menu built, so dialogs opened outside a pause
// can call it too.
void showPauseMenu(GameRoot& g, bool visible) {
  if (!pauseMenuOpen(g)) return;
  g.PAUSE_MC->setVisible(visible);
  g.PAUSE_MEN->setVisible(visible);
}

// The panels are drawn on themselves, not only in their children: emptied, they would stay
// on screen and catch the pointer, so they go altogether.
void emptyDialog(GameRoot& g) {
  for (auto* layer : {&g.AREYOUSURE, &g.AREYOUSURE_MENU, &g.SLIDERBOX}) {
    OBJECTMAN_REMOVE(*layer);
    layer->reset();
  }
}

// Steps 1 to 6 of opening: the panel from its drawing, a button layer, centred, placed.
struct Opened {
  std::shared_ptr<rt::DisplayObjectContainer> panel, buttons;
};

Opened open(GameRoot& g, std::string_view drawing, std::string_view text, rt::DisplayObjectContainer* layer) {
  // Checked before anything changes, so this failure leaves the pause menu visible.
  if (!layer && !g.CONTAINER) throw rt::Error("A dialog needs a layer or CONTAINER: " + std::string(text), 1009);
  showPauseMenu(g, false);
  if (g.EDITOR_MODE && g.MENU1 && g.MENU1->x() == 0) EDITOR_SLIDEOUT(g, *g.MENU1);
  Opened d{generateMCByString(drawing), std::make_shared<rt::Sprite>()};
  if (!d.panel) throw rt::Error("\"" + std::string(drawing) + "\" is no drawing", 1034, "TypeError");
  if (auto txt = std::dynamic_pointer_cast<rt::TextField>(d.panel->getChildByName("TXT"))) txt->setText(text);
  return d;
}

void place(GameRoot& g, const Opened& d, rt::DisplayObjectContainer* layer) {
  // The size is taken before the backdrop is added, which could widen the panel. On an 800 by 480
  // stage a 400 by 300 panel lands at 200, 90, and the backdrop at -200, -90 inside it starts at
  // the stage's corner.
  double x = (g.STAGEWIDTH - d.panel->width()) / 2, y = (g.STAGEHEIGHT - d.panel->height()) / 2;
  d.panel->setX(x);
  d.panel->setY(y);
  d.buttons->setX(x);
  d.buttons->setY(y);
  rt::DisplayObjectContainer* target = layer ? layer : g.CONTAINER.get();
  if (layer) {
    auto backdrop = std::make_shared<rt::Sprite>();
    backdrop->graphics().beginFill(0x000000, 0.75);
    backdrop->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
    backdrop->graphics().endFill();
    backdrop->setX(-x);
    backdrop->setY(-y);
    d.panel->addChildAt(backdrop, 0);
  }
  target->addChild(d.panel);
  target->addChild(d.buttons);
  target->setX(0);
  target->setY(0);
  g.AREYOUSURE_MENU = d.buttons;
}

}  // namespace

void YES_NO(GameRoot& g, std::function<void()> yes, std::function<void()> no, std::string_view text,
            rt::DisplayObjectContainer* layer) {
  Opened d = open(g, "ARE_YOU_SURE_LNK", text, layer);
  GameRoot* game = &g;
  CREATE_BUTTON(g, *d.buttons, 23, 125, "YES", "BUTTON_LNK", [game, yes] {
    // The dialog goes first, since the callback may open another one that uses the same fields.
    emptyDialog(*game);
    if (yes) yes();
  });
  CREATE_BUTTON(g, *d.buttons, 23, 170, "NO", "BUTTON_LNK", [game, no] {
    emptyDialog(*game);
    if (no) no();
  });
  place(g, d, layer);
  g.AREYOUSURE = d.panel;
}

// Only NO brings the pause menu back; after YES it stays hidden unless the callback shows it.
void ARE_YOU_SURE(GameRoot& g, std::function<void()> yes, std::string_view text, rt::DisplayObjectContainer* layer) {
  GameRoot* game = &g;
  YES_NO(g, std::move(yes), [game] { showPauseMenu(*game, true); }, text, layer);
}

void OK_BOX(GameRoot& g, std::string_view text, std::function<void()> done, rt::DisplayObjectContainer* layer) {
  // open() would throw here; a message box logs instead, and done is not called.
  if (!layer && !g.CONTAINER) {
    GAME_LOG(g, "OK_BOX failed to display no containers: " + std::string(text));
    return;
  }
  Opened d = open(g, "OK_DIALOG_BOX", text, layer);
  GameRoot* game = &g;
  CREATE_BUTTON(g, *d.buttons, d.panel->width() / 2 - 200, d.panel->height() - 50, "OK", "BUTTON_LNK", [game, done] {
    emptyDialog(*game);
    showPauseMenu(*game, true);
    if (done) done();
  });
  place(g, d, layer);
  g.AREYOUSURE = d.panel;
}

void SLIDER_BOX(GameRoot& g, std::string_view text, std::function<void()> done, rt::DisplayObjectContainer* layer) {
  Opened d = open(g, "SLIDER_DIALOG_BOX", "", layer);
  auto track = d.panel->getChildByName("Track");
  auto thumb = std::dynamic_pointer_cast<rt::Sprite>(d.panel->getChildByName("Thumb"));
  if (!track || !thumb) throw rt::Error("SLIDER_DIALOG_BOX lacks its Track or Thumb", 1069, "ReferenceError");
  // Sensitivity 0.5 to 1.5 maps onto the track's length. With a track at 40 and 200 wide, 1.0 puts
  // the thumb at 140, and OK reads back (140 - 40) / 200 + 0.5 = 1.0.
  thumb->setX(track->x() + track->width() * (g.slider_sensitivity - 0.5));
  thumb->setY(track->y());
  GameRoot* game = &g;
  // A raw pointer, as a shared one held by the thumb's own handler would keep the thumb alive. The
  // handlers must therefore be removed before the panel is released.
  rt::Sprite* thumbRaw = thumb.get();
  rt::Rectangle along{track->x(), track->y(), track->width(), 1};
  // The thumb's origin follows the pointer, along the track only.
  rt::Handler startDragging([thumbRaw, along](rt::Event&) { thumbRaw->startDrag(true, &along); });
  rt::Handler endDragging([thumbRaw](rt::Event&) { thumbRaw->stopDrag(); });
  thumb->addEventListener(rt::MouseEvent::MOUSE_DOWN, startDragging);
  // Listens on the stage, so letting go beside the thumb also ends the drag.
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::MouseEvent::MOUSE_UP, endDragging);
  std::weak_ptr<rt::DisplayObject> trackRef = track;
  CREATE_BUTTON(g, *d.buttons, d.panel->width() / 2 - 200, d.panel->height() - 50, "OK", "BUTTON_LNK",
                [game, trackRef, thumbRaw, startDragging, endDragging, done] {
                  // Read before emptyDialog() lets go of the panel that holds track and thumb.
                  if (auto t = trackRef.lock()) {
                    game->slider_sensitivity = (thumbRaw->x() - t->x()) / t->width() + 0.5;
                    saveData(*game);
                  }
                  thumbRaw->removeEventListener(rt::MouseEvent::MOUSE_DOWN, startDragging);
                  if (rt::Stage* stage = game->stage()) stage->removeEventListener(rt::MouseEvent::MOUSE_UP, endDragging);
                  emptyDialog(*game);
                  showPauseMenu(*game, true);
                  if (done) done();
                });
  place(g, d, layer);
  g.SLIDERBOX = d.panel;
  // Remembered on the panel so that closing it otherwise also drops the drag handlers.
  (*d.panel->props())["END_DRAGGING"] = rt::Fn([game, thumbRaw, startDragging, endDragging](const rt::Args&) {
    thumbRaw->stopDrag();
    thumbRaw->removeEventListener(rt::MouseEvent::MOUSE_DOWN, startDragging);
    if (rt::Stage* stage = game->stage()) stage->removeEventListener(rt::MouseEvent::MOUSE_UP, endDragging);
    return rt::Value();
  });
}

// Closes without running the caller's callback or showing the pause menu.
void CLOSE_DIALOGS(GameRoot& g) {
  if (g.SLIDERBOX) {
    // Has to run before emptyDialog(), because it uses the thumb, which goes with the panel.
    rt::Value drop = rt::Value(g.SLIDERBOX->props()).get("END_DRAGGING");
    if (drop.isFn()) drop.asFn()({});
  }
  emptyDialog(g);
}

}  // namespace skyrend
