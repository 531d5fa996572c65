/*
 * Turns a blend mode's name into its enum value by a case-sensitive search.
 */
#include "rt/display/BlendMode.h"

namespace rt {

std::optional<BlendMode> parseBlendMode(std::string_view name) {
  // Must keep the enum's order, as the index is cast to it: "add" at 2 is BlendMode::Add.
  static constexpr std::string_view kNames[] = {"normal",  "layer",      "add",     "multiply",
                                                "screen",  "lighten",    "darken",  "difference",
                                                "overlay", "hardlight",  "erase",   "alpha"};
  for (int i = 0; i < int(std::size(kNames)); ++i)
    if (name == kNames[i]) return BlendMode(i);
  return std::nullopt;
}

}  // namespace rt
