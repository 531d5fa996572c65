/*
 * Builds the maker's addresses on the server from makerServerBase, falling back to a fixed site
 * when that is empty.
 */
#include "mvgamewrapper/MakerAddresses.h"

#include "apis/ApiTransport.h"

namespace morvane::mvgamewrapper {
namespace {
constexpr const char* kMakerWebSite = "https://games.morvane.com";
}

std::string makerWebBase() {
  std::string server = apis::makerServerBase();
  return server.empty() ? kMakerWebSite : server;
}

std::string rewardGamesBase() { return makerWebBase() + "/rewards"; }

}  // namespace morvane::mvgamewrapper
