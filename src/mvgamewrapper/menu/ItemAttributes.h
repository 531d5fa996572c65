#pragma once
// Reading the attribute texts of an overlay document's elements as numbers and colours.
#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace morvane::mvgamewrapper::menu {

std::optional<std::string> attribute(const pugi::xml_node& node, const char* name);
// The attribute as a number; `fallback` when it is missing or no number.
double number(const pugi::xml_node& node, const char* name, double fallback = 0);
// "16777215" or "0x000000"; 0 for anything else.
std::uint32_t colour(const std::string& text);

}  // namespace morvane::mvgamewrapper::menu
