#pragma once
// The routines of the flight and of the campaign, screens and editor that the game foundation
// calls, and those of the campaign that flight calls. Each is a routine of the one game object;
// campaign/ and flight/ define them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "rt/event/EventDispatcher.h"
#include "rt/value/Value.h"

namespace rt {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Event;
class TextField;
}  // namespace rt

namespace skyrend {

class FlyingObject;
class GameRoot;

// --- Campaign, screens and editor: start and title ---

// The studio splash; `proceed` runs once when it is over.
void VRK_SPLASH_SCREEN(GameRoot& g, std::function<void()> proceed);
// Starts the pre-render pass, which ends by opening the title screen.
void START_GAME(GameRoot& g);
// Opens the title: afterwards CONTAINER and CONTAINER2 exist and the save is loaded again.
void TITLE_SCREEN(GameRoot& g);
// The logo at `width` pixels (0: 60 % of the stage width), at most 700.
std::shared_ptr<rt::BitmapData> TITLE_LOGO(GameRoot& g, double width = 0);
// A word-wrapped text field in the game's font; `width` 0 means VRK_STAGE_WIDTH.
std::shared_ptr<rt::TextField> VRK_TEXT(GameRoot& g, std::string_view text, double y = 0, bool bold = false,
                                        std::string_view align = "left", double size = 11, double margin = 80,
                                        double width = 0, std::uint32_t colour = 0xFFFFFF);
void VRK_CREDITS(GameRoot& g, bool withCloseButton = false);
// Asks the host to end the game.
void TITLE_EXIT_GAME(GameRoot& g);
// Roll-over and roll-out of every round back button.
void BACKBUTTON_ROO(GameRoot& g, rt::Event& event);
void BACKBUTTON_ROU(GameRoot& g, rt::Event& event);
// Roll-over and roll-out of the round mute buttons; out of a muted one it stays half seen.
void MUTEBUTTON_ROO(GameRoot& g, rt::Event& event);
void MUTEBUTTON_ROU(GameRoot& g, rt::Event& event);
// The camouflage menu background as one picture; 0 means the stage's width or height.
std::shared_ptr<rt::BitmapData> TITLE_BACKGROUND(GameRoot& g, double width = 0, double height = 0,
                                                 bool withAircraft = false);
// The title picture filling the stage, its right edge on the stage's.
std::shared_ptr<rt::Bitmap> TITLE_MAIN_BACKGROUND(GameRoot& g);
// The press handler of a title panel's back button: slides its panel out and removes it.
void TITLE_BACK(GameRoot& g, rt::Event& event);
// Leaves the title for good: both layers go, with the resize handler and every slide.
void CLOSE_TITLE(GameRoot& g);
// The level editor's slot grid, over the title menu.
void TITLE_EDITOR(GameRoot& g);

// --- Campaign driver and its steps ---

// Runs the step at CINEMATICS_CNT, or an unlock screen that is due first.
void CINEMATICS(GameRoot& g);
// Dry runs of the script: the next mission id from CINEMATICS_CNT on ("1" to "48" or
// "_BALLOON", none when no mission is left), the balloon-battle steps, and the pairs
// [step, false] of the missions that end the campaign's phases.
rt::Value GET_NEXT_LEVEL(GameRoot& g);
rt::List GET_BALLOONBATTLE_INDEXES(GameRoot& g);
rt::List GET_BOSSLEVEL_INDEXES(GameRoot& g);
// The step routines of the script; in a dry run (DETECT_LEVEL) they return at once.
void CINEMATICS_DATE(GameRoot& g, std::string_view place = "", std::string_view month = "", bool asStep = true);
void OPEN_VIDEO(GameRoot& g, std::string_view clip, std::string_view narration);
void BONUS_AIRCRAFT(GameRoot& g);
// "IN" fades the parent to black and then runs `callback`; "OUT" fades back from black.
// `accomplished` shows the mission-accomplished banner in the middle of the black.
void CINEMATICS_BLACK_FADE(GameRoot& g, std::string_view direction, rt::DisplayObjectContainer* parent,
                           std::function<void()> callback, bool accomplished = false);

// --- Unlocks and the hangar ---

// Puts up the unlocked-aircraft screen that is due for the given rows (empty: the next
// mission's); true when a screen is up.
bool CHECK_4_UNLOCKED(GameRoot& g, const rt::List& rows);

// --- Briefing desk, photo, storyteller, mission message, editor ---

// The briefing desk's stage-resize handler, as the desk adds it to the stage and others take it off.
rt::Handler REDRAW_MENU_HANDLER(GameRoot& g);

// The briefing desk of the level; with the end-of-level photo it opens on the statistics.
void CREATE_LEVEL_MENU(GameRoot& g, std::string_view levelId,
                       std::shared_ptr<rt::DisplayObjectContainer> photo = nullptr, bool withMusic = true);
// The end-of-mission photo: statistics, teardown, the next desk, and the save with progress.
void TAKEPHOTO(GameRoot& g);
// --- Hangar and drag and drop ---

// Makes the object draggable with the pointer, with inertia.
void SET_DRAG_AND_DROP(GameRoot& g, rt::DisplayObject& object);
// Puts "CHANGE AIRCRAFT" on the briefing desk when the mission lets the player choose.
void CHOOSE_BUTTON(GameRoot& g);

// --- Drag and drop: what a press on a draggable asks of the level editor ---

// The editor's press mode (EDITOR_Mode "MARK_AS_PLAYER" or "DELETE") acting on the aircraft
// pressed, in place of a drag of it.
void EDITOR_MODE_PRESS(GameRoot& g, rt::DisplayObject& aircraft);
// Ends the editor's press mode and its hint.
void EDITOR_RESET(GameRoot& g);

// --- Hangar: the choice of aircraft for the current mission ---

// The aircraft on offer for CURRENT_LEVEL (the unlocked fighters of its allowed nations in table
// order, then the mission's own aircraft when it is none of them) and the index of the one the
// mission flies now.
std::pair<rt::List, int> CHOOSE_LIST(GameRoot& g);
// Moves the choice by `direction` (-1 or +1), wrapping at both ends, into every PLAYER row of the
// mission's table; on the choose-aircraft screen the new aircraft slides in.
void CHOOSE_SKIP(GameRoot& g, int direction);

// --- Briefing desk, photo, storyteller, mission message, editor (continued) ---

// Tells STORY over the HUD; outside the editor REMOVE_STORYTELLER follows once it is told.
void DRAW_STORYTELLER(GameRoot& g, bool withCinematics = false);
// Closes the storyteller and starts play.
void REMOVE_STORYTELLER(GameRoot& g);
// The objective banner of MISSION_MESSAGE, then the phase banner.
void SHOW_MISSION_MESSAGE(GameRoot& g, bool alreadyCounted = false);
// Turns a level built in editor mode into the level editor.
void EDITOR_CONTROLS(GameRoot& g);
// Slides an editor side panel to its other end.
void EDITOR_SLIDEOUT(GameRoot& g, rt::DisplayObjectContainer& panel);

// --- Flight and combat ---

// Builds and starts the level `LEVEL` + id; in a dry run only records the id in NEXT_LEVEL_NUMBER.
void CREATE_LEVEL(GameRoot& g, std::string_view levelId, bool withStory = false, std::string_view postMission = "");
// In a dry run writes the short LEVEL_BALLOON and records "_BALLOON"; else builds and starts the battle.
void CREATE_BALLOON_BATTLE(GameRoot& g, std::string_view aircraft1, std::string_view playerAircraft,
                           std::string_view aircraft3, std::string_view aircraft4, std::string_view location = "",
                           std::string_view weather = "", std::string_view timeOfDay = "",
                           std::string_view story = "", bool withStory = false);
// The three packages of cached pictures of the pre-render pass.
void PRE_RENDER1(GameRoot& g);
void PRE_RENDER2(GameRoot& g);
void PRE_RENDER3(GameRoot& g);
// Tears the running level down.
void DESTROY_ALL(GameRoot& g);
// The level's stage-resize handler: rebuilds the HUD and its controls.
void REDRAW_GAME(GameRoot& g);
// Switches the forward guns of the plane; nothing without a player.
void SET_DEFAULT_FIRING(GameRoot& g, FlyingObject& plane, bool on);
// The in-game render quality.
void SET_STAGE_QUALITY(GameRoot& g);

// --- Flight: pickup sparkle, the power-up shop and the title's bullet holes ---
// A burst of `count` dots of the pickup kind's picture round (x, y) within `spread`, each 1 to
// 4 times stretched, flying apart; 0 gives the defaults, no parent the world layer STAGE.
void PICKUP_BALLS_EFFECT(GameRoot& g, std::string_view pickupLink, double x, double y, double spread = 50,
                         int count = 40, rt::DisplayObjectContainer* parent = nullptr);
// One frame of the entry at its index of PICKUPS_FX; a faded dot leaves its parent and the list.
void PICKUPS_FX_MANAGE(GameRoot& g, const rt::Value& entry, int index);
// Opens the shop over the level: only with the shop button, 3 credits or more and a player.
void PICKUP_OPEN_BUY_POWERUPS_SCREEN(GameRoot& g);
// Shoots four bullet holes into the panel, one every third frame, one in each quarter of the
// stage width. The hole picture is kept in BULLET_HOLES_BMP; clearing it makes the next holes
// draw it again.
void BULLET_HOLES(GameRoot& g, rt::DisplayObjectContainer& panel);

}  // namespace skyrend
