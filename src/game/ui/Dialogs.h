#pragma once
// The three dialogs every screen shares: a YES/NO question, a message with OK and the
// tilt-sensitivity slider. With a layer the dialog darkens the whole stage under it;
// without one it goes into CONTAINER.
#include <functional>
#include <string_view>

namespace rt {
class DisplayObjectContainer;
}

namespace skyrend {

class GameRoot;

// The question with its own follow-up for NO (the Back key's exit question).
void YES_NO(GameRoot& g, std::function<void()> yes, std::function<void()> no, std::string_view text,
            rt::DisplayObjectContainer* layer);
void ARE_YOU_SURE(GameRoot& g, std::function<void()> yes, std::string_view text,
                  rt::DisplayObjectContainer* layer = nullptr);
// Without a layer and without CONTAINER the text goes to the log instead.
void OK_BOX(GameRoot& g, std::string_view text, std::function<void()> done, rt::DisplayObjectContainer* layer = nullptr);
void SLIDER_BOX(GameRoot& g, std::string_view text, std::function<void()> done,
                rt::DisplayObjectContainer* layer = nullptr);
// Closes the open dialog without running its action (the Back key, the HUD rebuild).
void CLOSE_DIALOGS(GameRoot& g);

}  // namespace skyrend
