/*
 * Wraps the game channel library so that the rest of the game never calls it directly. Adverts,
 * more games and quit go through request, which turns a library exception into a log line;
 * connecting, the ready signal and subscriptions are not wrapped, so their exceptions reach the
 * caller.
 */
#include "game/boot/HostLink.h"

#include <string>

#include "game/GameRoot.h"
#include "mvgameapi/MVGameAPI.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"

namespace skyrend {

namespace {

using morvane::mvgameapi::MVGameAPI;
using morvane::mvgameapi::MVGameEvent;

// A request the host cannot take yet is dropped with a line in the runtime's log.
template <class Request>
void request(std::string_view what, Request send) {
  try {
    // The request runs before this function returns, so callers may capture their arguments by
    // reference.
    send();
  } catch (const std::exception& e) {
    rt::log("skyrend: " + std::string(what) + " dropped: " + e.what());
  }
}

}  // namespace

void GAME_LOG(GameRoot& g, std::string_view text) {
  try {
    MVGameAPI::log(std::string(text));
  } catch (const std::exception&) {
    rt::log("skyrend: " + std::string(text));
  }
}

void HOST_CONNECT(GameRoot& g, rt::Handler onReady) {
  std::shared_ptr<rt::DisplayObject> stage;
  // Without a stage the API is created with a null pointer.
  if (rt::Stage* s = g.stage()) stage = s->self();
  auto api = MVGameAPI::create(stage, kGameId);
  // This subscription is made on the new API object itself, while HOST_LISTEN goes through the
  // library's static call.
  api->addEventListener(MVGameEvent::CONTAINER_READY, onReady);
}

void HOST_GAME_READY() { MVGameAPI::gameReady(); }

void HOST_LISTEN(std::string_view notice, rt::Handler handler) { MVGameAPI::addEventListener(std::string(notice), handler); }

void HOST_SHOW_AD(GameRoot& g, std::string_view placement) {
  request("advert " + std::string(placement), [&] { MVGameAPI::show3rdPartyAd(std::string(placement)); });
}

void HOST_SHOW_MORE_GAMES(GameRoot& g) { request("more games", [] { MVGameAPI::showMoreGames(); }); }

void HOST_REQUEST_QUIT(GameRoot& g) { request("quit", [] { MVGameAPI::requestQuit(); }); }

}  // namespace skyrend
