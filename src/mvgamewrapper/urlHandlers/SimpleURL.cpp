/*
 * Takes a link apart so that its scheme can be compared, and joins it again to the same text.
 */
#include "mvgamewrapper/urlHandlers/SimpleURL.h"

namespace morvane::mvgamewrapper::urlHandlers {

SimpleURL SimpleURL::parseString(std::string_view link) {
  std::size_t at = link.find("://");
  if (at == std::string_view::npos) return {std::nullopt, std::string(link)};
  return {std::string(link.substr(0, at)), std::string(link.substr(at + 3))};
}

std::string SimpleURL::toString() const { return protocol ? *protocol + "://" + rest : rest; }

}  // namespace morvane::mvgamewrapper::urlHandlers
