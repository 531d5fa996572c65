#include "extensions/CRC32.h"

#include <array>

namespace morvane::extensions {
namespace {

constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320u;

const std::array<std::uint32_t, 256>& table() {
  static const auto t = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? kReflectedPolynomial ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  return t;
}

}  // namespace

void CRC32::update(std::string_view bytes) {
  std::uint32_t c = ~value_;
  for (unsigned char b : bytes) c = table()[(c ^ b) & 0xFF] ^ (c >> 8);
  value_ = ~c;
}

}  // namespace morvane::extensions
