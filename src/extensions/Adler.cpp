#include "extensions/Adler.h"

#include <algorithm>

namespace morvane::extensions {
namespace {
constexpr std::uint32_t kModulus = 65521;
// The longest run whose sums cannot overflow 32 bits before they are reduced.
constexpr std::size_t kBlock = 5552;
}  // namespace

std::uint32_t Adler::checkSum(std::string_view bytes, std::size_t start, std::size_t length) {
  start = std::min(start, bytes.size());
  std::size_t end = length == 0 || length > bytes.size() - start ? bytes.size() : start + length;
  std::uint32_t a = 1, b = 0;
  for (std::size_t i = start; i < end;) {
    std::size_t blockEnd = std::min(end, i + kBlock);
    for (; i < blockEnd; ++i) {
      a += static_cast<unsigned char>(bytes[i]);
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
  }
  return (b << 16) | a;
}

}  // namespace morvane::extensions
