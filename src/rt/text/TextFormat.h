#pragma once
// Character and paragraph formatting of text. TextFormat is the partial form the program
// passes around (an unset field means "leave as it is" when applied, "differs" when read
// back from a range); CharFormat is the complete form every character of a field carries.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right, Justify };

// "left", "center", "right", "justify"; ArgumentError #2008 for anything else.
TextAlign parseTextAlign(const std::string& word);
const char* textAlignName(TextAlign align);

struct TextFormat {
  // Every field starts unset, so a designated initializer may name only the fields it sets.
  std::optional<std::string> font{};
  std::optional<double> size{};  // pixels
  std::optional<std::uint32_t> color{};
  std::optional<bool> bold{}, italic{}, underline{};
  std::optional<std::string> align{};
  std::optional<double> leading{};        // extra pixels between lines
  std::optional<double> letterSpacing{};  // extra pixels after every character
  std::optional<double> leftMargin{}, rightMargin{}, indent{};

  // Copies every field that `other` sets.
  void mergeFrom(const TextFormat& other);
  // Unsets every field whose value differs from `other`'s.
  void keepCommon(const TextFormat& other);
  bool operator==(const TextFormat&) const = default;
};

struct CharFormat {
  std::string font = "Times New Roman";
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false, italic = false, underline = false;
  TextAlign align = TextAlign::Left;
  double leading = 0, letterSpacing = 0;
  double leftMargin = 0, rightMargin = 0, indent = 0;

  // This format with the fields that `change` sets replaced (align validated).
  CharFormat with(const TextFormat& change) const;
  TextFormat toTextFormat() const;
  bool operator==(const CharFormat&) const = default;
};

}  // namespace rt
