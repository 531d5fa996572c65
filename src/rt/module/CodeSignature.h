#pragma once
// Detached Ed25519 signatures over code files (libsodium). A file "name" is signed by the
// 64 raw signature bytes in "name.sig" beside it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

using PublicKey = std::vector<std::uint8_t>;  // 32 bytes

// A key written as 64 hexadecimal digits; empty when the text is not one.
PublicKey publicKeyFromHex(std::string_view hex);
// Whether the signature over the bytes verifies against the key.
bool signatureVerifies(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& signature,
                       const PublicKey& key);

}  // namespace rt
