#pragma once
// The level editor over a level built in editor mode: its screen, the two press modes, the
// right panel's aircraft and scenery lists, and the writer that turns the stage back into the
// slot's mission table. EDITOR_CONTROLS, EDITOR_SLIDEOUT and what the drag and drop calls are
// declared in game/Routines.h.
#include <memory>
#include <string_view>

#include "rt/event/EventDispatcher.h"
#include "rt/value/Value.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

class FlyingObject;
class GameRoot;

namespace editor {
// The width of both panels and of the lists in the right one.
constexpr double kPanelWidth = 230;
constexpr double kListWidth = 219;
// The pointer moves after which a press counts as a drag: for captioned buttons, for list entries.
constexpr double kButtonMoves = 3;
constexpr double kEntryMoves = 2;
// The aircraft at that index of the list, or nullptr.
FlyingObject* planeAt(const rt::List& planes, std::size_t i);
}  // namespace editor

// Numbers and labels the aircraft of ALLPLANES and sets the NEW AIRCRAFT button.
void MARK_AIRPLANES(GameRoot& g);
// The editor's per-frame handler on the stage, which moves the sparkles of new aircraft.
rt::Handler EDITOR_LOOP_HANDLER(GameRoot& g);

// The two press modes: the hint, the mode, both panels closing.
void EDITOR_SELECT_PLAYER(GameRoot& g);
void EDITOR_DELETE(GameRoot& g);
// True when an aircraft is marked as the player's; sets FLY MISSION and the no-player notice.
bool EDITOR_CHECK_FOR_PLAYER(GameRoot& g);
// The scroll buttons of the left list and of the right lists.
void EDITOR_SCROLLBUTTONS(GameRoot& g);

// The right panel's lists; each clears ALL_UNLOCKED when something it could offer is locked.
std::shared_ptr<rt::DisplayObjectContainer> EDITOR_AIRCRAFTLIST(GameRoot& g);
std::shared_ptr<rt::DisplayObjectContainer> EDITOR_SCENERYLIST(GameRoot& g);
// A scenery entry writing `value` into header field `field`; none for a locked location.
std::shared_ptr<rt::DisplayObjectContainer> EDITOR_SCENERY_ADDBUTTON(GameRoot& g, std::string_view label,
                                                                    std::string_view value, int field);
// A new aircraft of that kind at the centre of the view (nothing at the limit or after a drag).
void EDITOR_NEW_PLANE(GameRoot& g, std::string_view lnk);
// Whether the object's box overlaps the box of an aircraft on the stage.
bool EDITOR_HITTEST(GameRoot& g, const rt::DisplayObject& object);
// Writes the choice into the slot's header and redraws the world (or rebuilds the editor when
// the invasion stripes change).
void NEW_SCENERY(GameRoot& g, std::string_view value, int field);

// The slot's table rewritten from the stage: its header, then one row per aircraft.
void EDITOR_GENERATE_LEVEL(GameRoot& g);
void EDITOR_DELETE_ALL(GameRoot& g);
// FLY MISSION: writes and saves the slot and flies it as a test flight.
void EDITOR_GO_FLY(GameRoot& g);
// Writes and saves the slot and goes back to the title screen.
void EDITOR_QUIT(GameRoot& g);

}  // namespace skyrend
