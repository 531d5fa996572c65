#pragma once
// A link split at its first "://" into scheme and rest; without "://" the scheme is absent.
#include <optional>
#include <string>
#include <string_view>

namespace morvane::mvgamewrapper::urlHandlers {

struct SimpleURL {
  std::optional<std::string> protocol;
  std::string rest;

  static SimpleURL parseString(std::string_view link);
  // The address handed to the system's link opener: scheme + "://" + rest, or rest alone.
  std::string toString() const;
};

}  // namespace morvane::mvgamewrapper::urlHandlers
