/*
 * Cuts settings values into items and an item into name and value, copying the pieces so that the
 * results outlive the text.
 */
#include "mvgamewrapper/SettingsText.h"

namespace morvane::mvgamewrapper {

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    items.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  // The remainder is added even when empty: "a;" split at ";" gives "a" and "".
  items.emplace_back(text.substr(start));
  return items;
}

NameValue parseNameValue(std::string_view item) {
  std::size_t comma = item.find(',');
  if (comma == std::string_view::npos) return {std::string(item), std::nullopt};
  std::string_view rest = item.substr(comma + 1);
  // "a,b,c" gives "a" and "b"; "a," gives an empty value, not a missing one.
  return {std::string(item.substr(0, comma)), std::string(rest.substr(0, rest.find(',')))};
}

}  // namespace morvane::mvgamewrapper
