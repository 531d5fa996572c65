/*
 * Reads XML attributes so that a missing one stays distinct from an empty one, and accepts a
 * number or colour only when the whole text parses.
 */
#include "mvgamewrapper/menu/ItemAttributes.h"

#include <cstdlib>

namespace morvane::mvgamewrapper::menu {

std::optional<std::string> attribute(const pugi::xml_node& node, const char* name) {
  auto a = node.attribute(name);
  if (!a) return std::nullopt;
  return std::string(a.value());
}

double number(const pugi::xml_node& node, const char* name, double fallback) {
  auto text = attribute(node, name);
  if (!text || text->empty()) return fallback;
  char* end = nullptr;
  double v = std::strtod(text->c_str(), &end);
  // "12.5" gives 12.5, while "12px" stops at the p and gives the fallback.
  return end && *end == '\0' ? v : fallback;
}

std::uint32_t colour(const std::string& text) {
  // "0x" alone is too short to count as hexadecimal; it is then read as decimal, stops at the x
  // and gives 0.
  bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  char* end = nullptr;
  unsigned long v = std::strtoul(text.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  return end && *end == '\0' && !text.empty() ? std::uint32_t(v) & 0xFFFFFF : 0;
}

}  // namespace morvane::mvgamewrapper::menu
