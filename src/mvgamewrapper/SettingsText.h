#pragma once
// The list forms of settings values: items joined by a separator, each item a name and a
// value joined by ",". Splitting follows the classic String.split: "" gives one empty item.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::mvgamewrapper {

std::vector<std::string> splitText(std::string_view text, std::string_view separator);

// "name,value,rest": the name before the first ",", the value up to the second ","
// (the rest is dropped); an item without "," has no value.
struct NameValue {
  std::string name;
  std::optional<std::string> value;
};
NameValue parseNameValue(std::string_view item);

}  // namespace morvane::mvgamewrapper
