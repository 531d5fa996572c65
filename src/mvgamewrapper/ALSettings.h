#pragma once
// The host's settings, read once from the application descriptor: the `text` children of
// `description`, keyed by their language attribute, plus the application id and render mode.
// An absent key switches its feature off; values are compared exactly.
#include <optional>
#include <string>
#include <string_view>

namespace morvane::mvgamewrapper {

class ALSettings {
 public:
  // Replaces every setting with those of the descriptor text; throws rt::Error when the
  // text is not well-formed XML.
  static void loadXML(std::string_view descriptor);
  // The descriptor with namespace declarations turned into plain attributes and every prefix
  // dropped, so elements and the language attribute are found by their bare names. Only tags
  // change; text, comments, CDATA and processing instructions stay as written.
  static std::string stripXMLNamespaces(std::string_view descriptor);

  static std::optional<std::string> getSetting(std::string_view key);
  // The value of the item `name` inside the list value of `key`.
  static std::optional<std::string> getSubSetting(std::string_view key, std::string_view name);
  static bool has(std::string_view key) { return getSetting(key).has_value(); }
  // Whether the setting holds exactly `value` ("true", "multi" ...).
  static bool is(std::string_view key, std::string_view value);

  static const std::string& applicationId();
  static const std::string& renderMode();
};

}  // namespace morvane::mvgamewrapper
