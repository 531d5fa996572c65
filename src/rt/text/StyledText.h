#pragma once
// The characters of a text field with a complete format per character. Formats are kept in
// a small palette and each character holds an index into it, so edits and range formats stay
// simple and a layout can walk runs of equal format.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rt/text/TextFormat.h"

namespace rt {

class StyledText {
 public:
  const std::u32string& chars() const { return chars_; }
  int length() const { return int(chars_.size()); }
  std::string utf8() const;
  const CharFormat& formatAt(int index) const { return palette_[formatIds_[index]]; }
  std::uint32_t formatIdAt(int index) const { return formatIds_[index]; }
  const CharFormat& format(std::uint32_t id) const { return palette_[id]; }

  // Replaces characters [begin, end) with `text` in `format`; indexes are clamped.
  void replace(int begin, int end, std::u32string_view text, const CharFormat& format);
  // Appends `text` in `format` (the HTML reader builds text piece by piece).
  void append(std::u32string_view text, const CharFormat& format);
  void clear();
  // Applies the fields `change` sets to characters [begin, end).
  void applyFormat(const TextFormat& change, int begin, int end);
  // The fields that every character of [begin, end) shares; `fallback`'s when the range is empty.
  TextFormat commonFormat(int begin, int end, const CharFormat& fallback) const;

  // Whether a character ends a paragraph (a \r\n pair counts as one break).
  static bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

 private:
  std::uint32_t intern(const CharFormat& format);
  // Drops unused formats once the palette is large; only called before interning starts.
  void compactPalette();

  std::u32string chars_;
  std::vector<std::uint32_t> formatIds_;
  std::vector<CharFormat> palette_;
};

}  // namespace rt
