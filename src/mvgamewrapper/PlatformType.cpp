/*
 * Turns a platform id into its name by its position in a table.
 */
#include "mvgamewrapper/PlatformType.h"

#include <array>

namespace morvane::mvgamewrapper {

std::string PlatformType::platformToString(int id) {
  // The order must follow the id constants: index 9 is "ios", while -1 and 17 give "unknown".
  static constexpr std::array<const char*, 17> kNames = {
      "nook", "amazon", "desktop", "samsung", "appworld", "nabi", "googleplay", "ark", "snappcloud",
      "ios",  "meep",   "mobiroo", "tstore",  "synapsy",  "appebee", "mobile8", "opera"};
  if (id < 0 || id >= int(kNames.size())) return "unknown";
  return kNames[std::size_t(id)];
}

}  // namespace morvane::mvgamewrapper
