#pragma once
// Stand-ins for the routines of the flight subsystem and of the campaign, screens and editor
// subsystem that the game foundation calls. Each does the least its callers rely on; the
// issues that build those subsystems replace these declarations with the real routines and
// delete this folder.
#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

class GameRoot;
class FlyingObject;

// --- Campaign, screens and editor ---
void VRK_SPLASH_SCREEN(GameRoot& g, std::function<void()> callback);
void START_GAME(GameRoot& g);
// Loads the save, makes CONTAINER and CONTAINER2, unmutes unless the player chose silence,
// asks for the menu quality and shows the game's name.
void TITLE_SCREEN(GameRoot& g);
void VRK_CREDITS(GameRoot& g, bool withCloseButton);
void TITLE_EXIT_GAME(GameRoot& g);
void CINEMATICS(GameRoot& g);
// The parts of the campaign steps that are screens.
void CINEMATICS_DATE_SHOW(GameRoot& g, std::string_view place, std::string_view month, bool asStep);
void OPEN_VIDEO_PLAY(GameRoot& g, std::string_view clip, std::string_view narration);
void BONUS_AIRCRAFT_UNLOCK(GameRoot& g);
void CINEMATICS_BLACK_FADE(GameRoot& g, std::string_view direction, rt::DisplayObjectContainer* parent,
                           std::function<void()> action, bool accomplished = false);
void CREATE_LEVEL_MENU(GameRoot& g, std::string_view levelId);
void SHOW_MISSION_MESSAGE(GameRoot& g, bool shortened = false);
void EDITOR_SLIDEOUT(GameRoot& g, rt::DisplayObjectContainer& menu);

// --- Flight and combat ---
void CREATE_LEVEL_BUILD(GameRoot& g, std::string_view levelId, bool withStory, std::string_view postMission);
void CREATE_BALLOON_BATTLE_START(GameRoot& g, std::array<std::string_view, 4> aircraft,
                                 std::array<std::string_view, 3> header, std::string_view story, bool withStory);
// PRE_RENDER1 to PRE_RENDER3: the cached pictures of the pre-render pass.
void PRE_RENDER_PACKAGE(GameRoot& g, int package);
void DESTROY_ALL(GameRoot& g);
void REDRAW_GAME(GameRoot& g);
void SET_DEFAULT_FIRING(GameRoot& g, FlyingObject& plane, bool on);
void SET_STAGE_QUALITY(GameRoot& g);

}  // namespace skyrend
