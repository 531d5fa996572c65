#pragma once
// The one global bag of game variables, filled from the setting `var` at the delayed start-up
// and read by the wrapper, the game and the promotion overlays.
#include <optional>
#include <string>
#include <string_view>

namespace morvane::mvgamewrapper {

class GameConfig {
 public:
  static std::optional<std::string> get(std::string_view name);
  static void set(const std::string& name, std::optional<std::string> value);
  static bool is(std::string_view name, std::string_view value);
  static void clear();

  // Items "name,value" split on "|", or on ";" when there is no "|"; logs each variable.
  static void loadVariables(std::string_view var);

  // Replaces each "{name}" by the variable's value ("null" when unset). Stops when no "{"
  // or "}" is left, when the first "}" comes before the first "{", when a pass changes
  // nothing (a variable whose value refers to itself) or brings back an earlier text.
  static std::string replaceText(std::string text);
};

}  // namespace morvane::mvgamewrapper
