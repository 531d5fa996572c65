#pragma once
// The Adler-32 checksum of RFC 1950.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane::extensions {

struct Adler {
  // Of the text's UTF-8 bytes.
  static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
  // Of a range: a start past the end moves to the end, a length of 0 runs to the end, and a
  // range running past the end is cut there.
  static std::uint32_t checkSum(std::string_view bytes, std::size_t start = 0, std::size_t length = 0);
};

}  // namespace morvane::extensions
