#pragma once
// How drawn pixels combine with what is below them.
#include <optional>
#include <string_view>

namespace rt {

enum class BlendMode { Normal, Layer, Add, Multiply, Screen, Lighten, Darken, Difference, Overlay, HardLight, Erase, Alpha };

// The classic names: "normal", "layer", "add", ...; nullopt for anything else.
std::optional<BlendMode> parseBlendMode(std::string_view name);

}  // namespace rt
