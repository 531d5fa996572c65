/*
 * Sells power-ups over a paused game. Opening builds a layer whose buttons carry their own buy
 * actions; a purchase and the CLOSE slide-out both end in the same closing routine, which removes
 * the layer, forgets its buttons and lifts the pause. The shared state lives on GameRoot: CREDITS,
 * the bought flags and BUY_POWERUPS_SCREEN, which is set while a shop is open. A purchase takes
 * the credits and sets the flag first, then applies the power-up, closes the shop and refreshes
 * the HUD button.
 */
#include "game/flight/PowerUpShop.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Pickups.h"
#include "game/flight/SoundMix.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/ui/Buttons.h"
#include "game/ui/Transitions.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace skyrend {

namespace {

constexpr double kPrice = 3;
constexpr double kPanelWidth = 450;
constexpr double kPanelHeight = 195;
constexpr double kButtonWidth = 75;
constexpr double kButtonY = 76;
constexpr double kCloseButtonWidth = 251;
constexpr double kBoughtAlpha = 0.1;
constexpr int kBurstDots = 150;
constexpr double kBurstSpread = 80;
constexpr double kBurstPoint = 37;  // of the shop button, where its credit burst starts
constexpr const char* kPanelName = "BUY_POWERUPS_PANEL";

struct Offer {
  const char* picture;
  const char* pickup;
  double x;
};
// The buttons stand 83 px apart, 75 px of width and a gap of 8. A row's position plus one is the
// index in its button field and bought flag, so reordering the rows changes what a flag refers to.
constexpr std::array<Offer, 5> kOffers = {{{"BUY_POWERUPS_BUTTON1", "PICKUP_SPEED", 21},
                                           {"BUY_POWERUPS_BUTTON2", "PICKUP_AGILITY", 104},
                                           {"BUY_POWERUPS_BUTTON3", "PICKUP_STRENGTH", 187},
                                           {"BUY_POWERUPS_BUTTON4", "PICKUP_POWER", 270},
                                           {"BUY_POWERUPS_BUTTON5", "PICKUP_LIFE", 353}}};

// The open shop: a stage-sized half-black layer holding the panel; closing once it slides out.
class ShopScreen : public rt::Sprite {
 public:
  std::string className() const override { return "BUY_POWERUPS_SCREEN"; }
  // Set by slideShopOut, so that a second CLOSE during the slide does not start another
  // transition.
  bool closing = false;
};

std::string boughtFlag(int index) { return "POWERUP" + std::to_string(index) + "_BOUGHT"; }
std::string buttonField(int index) { return "PICKUP_BUY_POWERUP_BUTTON" + std::to_string(index); }

// Pointer over dims the object (with the roll-over sound when asked), pointer out restores it,
// a press runs the action.
void wireAsButton(GameRoot& g, rt::DisplayObject& object, bool withSound, std::function<void()> press) {
  // The handlers hold a plain pointer, which does not keep the object alive, so they must not run
  // after it is gone.
  rt::DisplayObject* raw = &object;
  GameRoot* game = &g;
  OBJECTMAN_ADDLISTENER(object, rt::MouseEvent::ROLL_OVER, rt::Handler([game, raw, withSound](rt::Event&) {
                          if (withSound) GELUID(*game, "button_rollover.wav", 0, 0, 1);
                          raw->setAlpha(0.5);
                        }));
  OBJECTMAN_ADDLISTENER(object, rt::MouseEvent::ROLL_OUT, rt::Handler([raw](rt::Event&) { raw->setAlpha(1); }));
  OBJECTMAN_ADDLISTENER(object, rt::MouseEvent::MOUSE_DOWN, rt::Handler([press](rt::Event&) { press(); }));
}

void setButtonMode(rt::DisplayObject& object, bool on) {
  if (auto* sprite = dynamic_cast<rt::Sprite*>(&object)) sprite->setButtonMode(on);
}

std::shared_ptr<ShopScreen> buildScreen(GameRoot& g) {
  auto screen = std::make_shared<ShopScreen>();
  screen->graphics().beginFill(0x000000, 0.5);
  screen->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
  screen->graphics().endFill();
  auto panel = generateMCByString("BUY_POWERUPS_SCREEN_LNK");
  // Without the library panel an empty sprite takes its place, so the offers and CLOSE still have
  // a parent.
  if (!panel) panel = std::make_shared<rt::Sprite>();
  panel->setName(kPanelName);
  panel->setX((g.STAGEWIDTH - kPanelWidth) / 2);
  panel->setY((g.STAGEHEIGHT - kPanelHeight) / 2);
  if (auto credits = std::dynamic_pointer_cast<rt::TextField>(panel->getChildByName("CR")))
    credits->setText("x " + rt::Value(g.CREDITS).toString());
  screen->addChild(panel);
  for (std::size_t i = 0; i < kOffers.size(); ++i) {
    const Offer& offer = kOffers[i];
    auto button = GET_SCALED_BITMAP(g, offer.picture, {.numerator = kButtonWidth, .denominator = 1, .reference = 1});
    // A missing picture leaves out that offer only; the others keep their indexes.
    if (!button) continue;
    button->setX(offer.x);
    button->setY(kButtonY);
    panel->addChild(button);
    PICKUP_CLOSE_BUY_ACTIVATE_BUTTONS(g, button, int(i) + 1, offer.pickup);
  }
  GameRoot* game = &g;
  CREATE_BUTTON(g, *panel, (kPanelWidth - kCloseButtonWidth) / 2, -45, "CLOSE", "BUTTON_SMALL_LNK",
                [game] { slideShopOut(*game); });
  return screen;
}

}  // namespace

void PICKUP_SET_ACTIVE_BUYBUTTON(GameRoot& g, bool withBurst) {
  const auto button = g.BUY_POWERUPS_BUTTON;
  if (!button) return;
  // Written as a negated >= so that credits that are not a number also count as too few.
  if (!(g.CREDITS >= kPrice)) {
    button->setVisible(false);
    setButtonMode(*button, false);
    OBJECTMAN_REMOVELISTENERS(*button);
  } else if (!button->visible()) {
    // Reached only when the button goes from hidden to shown. While it stays visible nothing is
    // wired again, so repeated calls do not stack up press handlers or bursts.
    if (withBurst && g.HUD)
      PICKUP_BALLS_EFFECT(g, "PICKUP_CREDIT", button->x() + kBurstPoint, button->y() + kBurstPoint, kBurstSpread,
                          kBurstDots, g.HUD.get());
    button->setVisible(true);
    setButtonMode(*button, true);
    GameRoot* game = &g;
    wireAsButton(g, *button, false, [game] { PICKUP_OPEN_BUY_POWERUPS_SCREEN(*game); });
  }
  // The last child is drawn on top of the others.
  if (g.HUD && button->parent() == g.HUD.get()) g.HUD->setChildIndex(button.get(), g.HUD->numChildren() - 1);
}

void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot& g) {
  if (!g.BUY_POWERUPS_BUTTON || !(g.CREDITS >= kPrice) || !g.PLAYER || g.BUY_POWERUPS_SCREEN || !g.CONTAINER) return;
  if (g.STORYTELLER) REMOVE_STORYTELLER(g);
  SET_QUALITY(g, "HIGH");
  auto screen = buildScreen(g);
  g.BUY_POWERUPS_SCREEN = screen;
  GELUID(g, "slide_in.wav", 0, 0, 1);
  if (auto panel = screen->getChildByName(kPanelName)) TRANSITION_SLIDEIN(g, panel, "IN", "RIGHT", nullptr);
  g.CONTAINER->addChild(screen);
  g.PAUSE = true;
  soundMix(g).volumes.clear();
  g.VOLUME_FADEOUT = 0;
  g.VOLUME_FADEIN = 0;
}

void PICKUP_CLOSE_BUY_POWERUPS_SCREEN(GameRoot& g) {
  // The layer has to be removed before forgetShop resets the pointer that leads to it.
  if (g.BUY_POWERUPS_SCREEN) OBJECTMAN_REMOVE(g.BUY_POWERUPS_SCREEN);
  forgetShop(g);
  SET_STAGE_QUALITY(g);
  g.VOLUME_FADEOUT = 0;
  g.VOLUME_FADEIN = 100;
  g.PAUSE = false;
  if (rt::Stage* stage = g.stage()) stage->setFocus(stage);
}

void PICKUP_CLOSE_BUY_ACTIVATE_BUTTONS(GameRoot& g, const std::shared_ptr<rt::DisplayObjectContainer>& button,
                                       int index, std::string_view pickupLink) {
  // Stored before the bought test, so a dimmed button is found under its field too; it gets no
  // listeners and does not react to a press.
  g.set(buttonField(index), rt::Value(std::static_pointer_cast<rt::DisplayObject>(button)));
  if (g.has(boughtFlag(index))) {
    button->setAlpha(kBoughtAlpha);
    return;
  }
  setButtonMode(*button, true);
  GameRoot* game = &g;
  std::string link(pickupLink);
  wireAsButton(g, *button, true, [game, index, link] { PICKUP_BUY_POWERUP(*game, index, link); });
}

void PICKUP_BUY_POWERUP(GameRoot& g, int index, std::string_view pickupLink) {
  FlyingObject* player = g.PLAYER.get();
  // The buttons stay wired while the panel slides, so credits and flag are tested at the press and
  // not only when the button was built.
  if (!player || !(g.CREDITS >= kPrice) || g.has(boughtFlag(index))) return;
  g.CREDITS -= kPrice;
  g.set(boughtFlag(index), true);
  // The purchase takes the ordinary pickup path: an object with the pickup's link is made at the
  // player's position and handed to PICKED_UP.
  auto bought = std::make_shared<FlyingObject>();
  bought->LNK = std::string(pickupLink);
  bought->setX(player->x());
  bought->setY(player->y());
  if (g.CONTAINER) g.CONTAINER->addChild(bought);
  PICKED_UP(g, *bought, *player, -1, true);
  PICKUP_CLOSE_BUY_POWERUPS_SCREEN(g);
  // Has to follow the payment: 5 credits leave 2 and hide the HUD button, 6 leave 3 and keep it
  // shown.
  PICKUP_SET_ACTIVE_BUYBUTTON(g);
  GELUID(g, "pickup.wav", 0, 0, 1);
}

void slideShopOut(GameRoot& g) {
  auto screen = std::dynamic_pointer_cast<ShopScreen>(g.BUY_POWERUPS_SCREEN);
  if (!screen || screen->closing) return;
  screen->closing = true;
  GELUID(g, "slide_out.wav", 0, 0, 1);
  auto panel = screen->getChildByName(kPanelName);
  GameRoot* game = &g;
  std::weak_ptr<ShopScreen> going = screen;
  TRANSITION_SLIDEIN(g, panel ? panel : std::static_pointer_cast<rt::DisplayObject>(screen), "OUT", "LEFT", [game, going] {
    auto shown = going.lock();
    // A purchase or the level's teardown can end the shop during the slide. The weak pointer is
    // then dead or no longer the current screen, and closing again would lift a pause that is not
    // this shop's.
    if (shown && game->BUY_POWERUPS_SCREEN == shown) PICKUP_CLOSE_BUY_POWERUPS_SCREEN(*game);
  });
}

void forgetShop(GameRoot& g) {
  g.BUY_POWERUPS_SCREEN.reset();
  // Indexes run from 1, as the buttons were stored. The bought flags are left alone, so a reopened
  // shop still dims what was bought.
  for (int index = 1; index <= int(kOffers.size()); ++index) g.clear(buttonField(index));
}

}  // namespace skyrend
