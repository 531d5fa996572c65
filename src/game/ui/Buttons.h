#pragma once
// Text buttons made from the library's button drawings: hover text, the roll-over and action
// sounds, and an action on release (on press for a button without text).
#include <functional>
#include <memory>
#include <string_view>

namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;
using Action = std::function<void()>;

std::shared_ptr<rt::DisplayObjectContainer> CREATE_BUTTON(GameRoot& g, rt::DisplayObjectContainer& container, double x,
                                                          double y, std::string_view text, std::string_view linkName,
                                                          Action action, std::string_view text3 = "", int keyCode = 0,
                                                          bool dropShortcuts = false);
// Drops the key shortcuts of buttons; with touch controls always present there are none.
void OBJECTMAN_KILL_ALSO_WITH_KEYCODE(GameRoot& g);

}  // namespace skyrend
