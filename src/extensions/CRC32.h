#pragma once
// A running CRC-32 (IEEE 802.3, the checksum of zlib and PNG); updates chain, a fresh one is 0.
#include <cstdint>
#include <string_view>

namespace morvane::extensions {

class CRC32 {
 public:
  void reset() { value_ = 0; }
  void update(std::string_view bytes);
  // The text's UTF-8 bytes.
  void writeString(std::string_view text) { update(text); }
  std::uint32_t getValue() const { return value_; }

 private:
  std::uint32_t value_ = 0;
};

}  // namespace morvane::extensions
