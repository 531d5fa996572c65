#pragma once
// The wide buttons of the title menu and the hover behaviour they and the round buttons share.
#include <functional>
#include <memory>
#include <string_view>

namespace rt {
class DisplayObjectContainer;
class Event;
}  // namespace rt

namespace skyrend {

class GameRoot;

// The hover tints of a menu button's beam.
inline constexpr unsigned kMenuHoverColour = 0x263D60;
inline constexpr double kMenuTintAlpha = 0.9;

// A stage-wide beam, 1/8 of the stage high, with its caption; active above 0 it runs `action`
// on press, else it is drawn half seen and does nothing.
std::shared_ptr<rt::DisplayObjectContainer> TITLE_BUTTON(GameRoot& g, std::string_view text,
                                                         std::function<void()> action, int active = 99);
void TITLE_BUTTON_ROO(GameRoot& g, rt::Event& event);
void TITLE_BUTTON_ROU(GameRoot& g, rt::Event& event);

}  // namespace skyrend
