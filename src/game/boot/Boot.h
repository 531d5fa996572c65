#pragma once
// The game's first step and its answers to the host: connecting, the focus and more-games
// notices, adverts, and the pause menu's two ways out of a mission.
#include <string_view>

namespace rt {
class Event;
}

namespace skyrend {

class GameRoot;

// Sets the advert bookkeeping, connects to the host, hooks the application's focus events
// and reads the settings store; the game then waits on its first step.
void GAME_BOOT(GameRoot& g);
// The host is ready: subscribe to its notices and move on to the set-up step next frame.
void onApiReady(GameRoot& g);
void c_pause(GameRoot& g, rt::Event& event);
void c_resume(GameRoot& g, rt::Event& event);
// Focus lost: a running mission opens the pause menu; the sound is forced off.
void standaard_FOCUS_WEG(GameRoot& g);
// Focus back: the sound returns unless the pause menu holds it (or the player chose silence).
void standaard_FOCUS_TERUG(GameRoot& g);
void showAd(GameRoot& g, std::string_view placement);
void MORE_GAMES_OPEN(GameRoot& g);
void MORE_GAMES_CLOSE(GameRoot& g);
// What c_resume does.
void ad_resume(GameRoot& g);
// Flips MUTE_SOUND and the global volume between 0 and 1, whatever the player's switch says.
void standaard_FOCUS_MUTE(GameRoot& g);
// Closes the pause menu when it is open and stops every sound.
void QUIT_GAME(GameRoot& g);
void BACK_TO_MENU(GameRoot& g);
void BACK_TO_EDITOR(GameRoot& g);

}  // namespace skyrend
