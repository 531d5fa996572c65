#pragma once
// The power-up shop: the HUD's shop button, shown while the player holds 3 credits or more,
// opens a panel over the paused level with five power-ups at 3 credits each, each once per
// level (SPEED, AGILITY, STRENGTH, POWER, LIFE), and a CLOSE button. A purchase applies the
// power-up to the player as a pickup would and closes the shop at once; one visit buys one.
// PICKUP_OPEN_BUY_POWERUPS_SCREEN is declared in game/Routines.h.
#include <memory>
#include <string_view>

namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

// Shows or hides the shop button by the credits held (a burst of 150 credit dots when it
// appears with burst) and brings it to the top of the HUD; nothing without the button.
void PICKUP_SET_ACTIVE_BUYBUTTON(GameRoot& g, bool withBurst = false);
void PICKUP_CLOSE_BUY_POWERUPS_SCREEN(GameRoot& g);
// Wires the shop button of the index (1 to 5): roll-over and press to buy, or greyed out
// when that power-up was bought in this level.
void PICKUP_CLOSE_BUY_ACTIVATE_BUTTONS(GameRoot& g, const std::shared_ptr<rt::DisplayObjectContainer>& button,
                                       int index, std::string_view pickupLink);
void PICKUP_BUY_POWERUP(GameRoot& g, int index, std::string_view pickupLink);
// CLOSE and the B key: "slide_out.wav", the panel slides out to the left, then the shop closes.
void slideShopOut(GameRoot& g);
// Forgets the shop's layer and buttons (the level's teardown removes them with the level).
void forgetShop(GameRoot& g);

}  // namespace skyrend
