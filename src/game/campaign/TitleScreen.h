#pragma once
// The title screen: the title picture under scrolling fire, the logo, the disclaimer and the
// start prompt in CONTAINER; a press anywhere opens the title menu, a resize builds it anew.
namespace rt {
class Event;
}

namespace skyrend {

class GameRoot;

// One frame of the fire layer: up 20 px, back down 633 px once its top is above -633.
void TITLE_SCREEN_LOOP(GameRoot& g, rt::Event& event);
// The stage-resize handler of the title: stops every sound and builds the bare title again.
void REDRAW_TITLE(GameRoot& g, rt::Event& event);

}  // namespace skyrend
