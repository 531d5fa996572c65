/*
 * Starts the game against its host and turns loss and return of focus, from the application or
 * from the host, into pausing and muting. GAME_BOOT connects first; the host's ready event then
 * runs onApiReady, which subscribes to the remaining notices and lets the game play on. Both ways
 * out of a mission share leaveMission, which swaps screens only while the stage is black. PAUSE
 * and MUTE_SOUND on the game root are the state these steps read and change.
 */
#include "game/boot/Boot.h"

#include "game/GameRoot.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/Routines.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/tables/Campaign.h"
#include "game/ui/PauseMenu.h"
#include "mvgameapi/events/MVGameEvent.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {

namespace {

using morvane::mvgameapi::MVGameEvent;

GameRoot& game(void* context) { return *static_cast<GameRoot*>(context); }
void apiReady(void* g, rt::Event&) { onApiReady(game(g)); }
void applicationDeactivated(void* g, rt::Event& e) { c_pause(game(g), e); }
void applicationActivated(void* g, rt::Event& e) { c_resume(game(g), e); }
void hostPausing(void* g, rt::Event&) { standaard_FOCUS_WEG(game(g)); }
void hostResumed(void* g, rt::Event&) { standaard_FOCUS_TERUG(game(g)); }
void moreGamesDismissed(void* g, rt::Event&) { MORE_GAMES_CLOSE(game(g)); }

bool missionRunning(const GameRoot& g) {
  bool labelled = g.currentLabel().starts_with("GAME") && !g.PAUSE;
  // The second case catches a mission whose frame label does not start with "GAME". It does not
  // test PAUSE, so callers that need an unpaused mission must test it themselves.
  return labelled || (STAGE_LOOP_RUNNING(g) && !g.EDITOR_MODE && g.PLAYER);
}

void forceMute(GameRoot& g, bool mute) {
  // MUTE_GAME is used as a toggle, so the flag is first set to the opposite of the wanted state.
  g.MUTE_SOUND = !mute;
  MUTE_GAME(g);
}

// The next screen may be built only in whenBlack, because DESTROY_ALL runs just before it. The
// save uses the defaults, so progress counters and editor slots are not written here.
void leaveMission(GameRoot& g, std::function<void()> whenBlack) {
  rt::SoundMixer::stopAll();
  SAVE_GAME(g);
  GameRoot* game = &g;
  CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game, whenBlack] {
    DESTROY_ALL(*game);
    whenBlack();
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
  });
}

}  // namespace

void GAME_BOOT(GameRoot& g) {
  g.bShowAdGameLoad = true;
  g.bShowAdOnLoop = true;
  g.adCount = 0;
  g.slider_sensitivity = 1;
  // Subscribed before gameReady, which raises the event at once when the host is ready.
  HOST_CONNECT(g, rt::Handler(&apiReady, &g));
  HOST_GAME_READY();
  g.addEventListener(rt::Event::ACTIVATE, rt::Handler(&applicationActivated, &g));
  g.addEventListener(rt::Event::DEACTIVATE, rt::Handler(&applicationDeactivated, &g));
  loadData(g);
}

void onApiReady(GameRoot& g) {
  HOST_LISTEN(MVGameEvent::GAME_PAUSING, rt::Handler(&hostPausing, &g));
  HOST_LISTEN(MVGameEvent::GAME_RESUMED, rt::Handler(&hostResumed, &g));
  HOST_LISTEN(MVGameEvent::MORE_GAMES_DISMISSED, rt::Handler(&moreGamesDismissed, &g));
  // The set-up step follows on the next frame, after GAME_BOOT has finished.
  g.play();
}

void c_pause(GameRoot& g, rt::Event&) { standaard_FOCUS_WEG(g); }

void c_resume(GameRoot& g, rt::Event&) { standaard_FOCUS_TERUG(g); }

void standaard_FOCUS_WEG(GameRoot& g) {
  // PAUSE_GAME also closes an open menu, so a second focus notice must not reach it while PAUSE is
  // set.
  if (missionRunning(g) && !g.PAUSE) PAUSE_GAME(g);
  // PAUSE is read again here, after PAUSE_GAME may have changed it.
  if (!g.PAUSE || g.BUY_POWERUPS_SCREEN) forceMute(g, true);
}

void standaard_FOCUS_TERUG(GameRoot& g) {
  if (g.MUTE_SOUND.truthy() && (!g.PAUSE || g.BUY_POWERUPS_SCREEN)) MUTE_GAME(g);
}

void showAd(GameRoot& g, std::string_view placement) { HOST_SHOW_AD(g, placement); }

void MORE_GAMES_OPEN(GameRoot& g) {
  forceMute(g, true);
  HOST_SHOW_MORE_GAMES(g);
}

void MORE_GAMES_CLOSE(GameRoot& g) { forceMute(g, false); }

void ad_resume(GameRoot& g) { standaard_FOCUS_TERUG(g); }

void standaard_FOCUS_MUTE(GameRoot& g) {
  bool muted = !g.MUTE_SOUND.truthy();
  g.MUTE_SOUND = muted;
  auto global = rt::SoundMixer::soundTransform();
  global.volume = muted ? 0 : 1;
  rt::SoundMixer::setSoundTransform(global);
}

void QUIT_GAME(GameRoot& g) {
  if (g.PAUSE && g.PAUSE_MC) PAUSE_GAME(g);
  rt::SoundMixer::stopAll();
}

void BACK_TO_MENU(GameRoot& g) {
  GameRoot* game = &g;
  leaveMission(g, [game] {
    game->RETURN_TO_EDITOR = false;
    if (game->BALLOON_BATTLE || game->POST_MISSION == "NOSTATS") TITLE_SCREEN(*game);
    else CREATE_LEVEL_MENU(*game, game->CURRENT_LEVEL.value_or(""));
  });
}

void BACK_TO_EDITOR(GameRoot& g) {
  GameRoot* game = &g;
  leaveMission(g, [game] {
    // The editor flag is set before CREATE_LEVEL runs, so the level is built with it in place.
    game->EDITOR_MODE = true;
    CREATE_LEVEL(*game, game->CURRENT_LEVEL.value_or(""));
  });
}

}  // namespace skyrend
