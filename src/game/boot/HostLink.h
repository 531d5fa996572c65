#pragma once
// The game's side of the host relationship, over the game channel library: the game's own
// application id, its log, and the requests it makes of the host. Requests made before the
// host has connected are dropped (the log falls back to the runtime's log).
#include <string_view>

#include "rt/event/EventDispatcher.h"

namespace skyrend {

class GameRoot;

inline constexpr const char* kGameId = "com.morvane.skyrend";

// MVGameAPI.log.
void GAME_LOG(GameRoot& g, std::string_view text);
// Creates the API with the stage and the game id, then subscribes to its container-ready event.
void HOST_CONNECT(GameRoot& g, rt::Handler onReady);
void HOST_GAME_READY();
// Subscribes to a host notice through the library, which records it for the host's clean-up.
void HOST_LISTEN(std::string_view notice, rt::Handler handler);
void HOST_SHOW_AD(GameRoot& g, std::string_view placement);
void HOST_SHOW_MORE_GAMES(GameRoot& g);
void HOST_REQUEST_QUIT(GameRoot& g);

}  // namespace skyrend
