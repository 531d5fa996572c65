#pragma once
// The briefing desk between missions: the desk with its fan shadow and record player, the book
// with the briefing or the statistics of the mission just flown, the medal case and the buttons
// that lead on. CREATE_LEVEL_MENU (game/Routines.h) builds it.
#include <string>

#include "rt/event/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

class GameRoot;

// The desk's size: the stage's, at least 750 x 570.
double deskWidth(double stageWidth);
double deskHeight(double stageHeight);

// The desk's stage-resize handler: a briefing desk of the campaign's next mission at the new size.
void REDRAW_MENU(GameRoot& g);
// Its identity as added to the stage: REDRAW_MENU_HANDLER (game/Routines.h).
// Run by the book when it has come to rest: the statistics desk's main button, the medal case,
// the figure, the back and mute buttons.
void deskArrival(GameRoot& g);
// NEXT MISSION and the statistics DONE: on in place to the next mission's briefing, or into the
// campaign after a phase's last mission, before a balloon battle and after the last mission.
void NEXT_LEVEL(GameRoot& g);
// FLY MISSION and RETRY: black fade, the desk torn down, the campaign's current step.
void START_LEVEL(GameRoot& g);
// DONE after an editor test flight: back into the editor with the tested mission.
void RETURN2_EDITOR(GameRoot& g);
// The back button asks "GO BACK TO THE TITLESCREEN?"; YES leaves for the title.
void LEVEL_MENU_BACK(GameRoot& g);
void LEVEL_MENU_BACK2(GameRoot& g);
// One frame of the photo's slide to its place; two seconds on it becomes part of the desk's
// background and the book slides up with the statistics pages.
void PHOTO_SLIDEIN(GameRoot& g, rt::DisplayObjectContainer& photo);
// The desk picture.
std::string GET_BACKGROUND();

}  // namespace skyrend
