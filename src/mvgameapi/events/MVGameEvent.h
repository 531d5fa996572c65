/*
 * Adds a fixed set of type strings to the base event, for listeners to register under and for
 * MVGameAPI to raise.
 */
#pragma once
// The event a game receives for a host notice; its types are the notice names.
#include <memory>
#include <string>

#include "rt/event/Event.h"

namespace morvane::mvgameapi {

class MVGameEvent : public rt::Event {
 public:
  // Raised by the ready handshake in MVGameAPI, not in answer to a host notice.
  static constexpr const char* CONTAINER_READY = "mvwContainerReady";
  static constexpr const char* GAME_PAUSING = "mvwGamePausing";
  static constexpr const char* GAME_RESUMED = "mvwGameResumed";
  static constexpr const char* GAME_QUITTING = "mvwGameQuitting";
  static constexpr const char* MORE_GAMES_SHOWING = "mvwMoreGamesShowing";
  static constexpr const char* MORE_GAMES_DISMISSED = "mvwMoreGamesDismissed";
  // The host's notice for this one is "mvSetPlatform", without the "w", so a listener registered
  // under the notice's text would miss the event.
  static constexpr const char* SETTING_PLATFORM = "mvwSetPlatform";
  static constexpr const char* USER_PRESSED_BACK_BUTTON = "mvUserPressedBackButton";
  static constexpr const char* PROFILE_CHANGED = "mvProfileChanged";
  static constexpr const char* SCORE_SUBMIT_SUCCESS = "mvScoreSubmitSuccess";
  static constexpr const char* SCORE_SUBMIT_FAILED = "mvScoreSubmitFailed";

  // MVGameAPI passes only the type, so its events neither bubble nor can be cancelled.
  explicit MVGameEvent(std::string type, bool bubbles = false, bool cancelable = false);

  std::string platform;  // never set by this version

  std::unique_ptr<rt::Event> clone() const override;
  std::string toString() const override;
};

}  // namespace morvane::mvgameapi
