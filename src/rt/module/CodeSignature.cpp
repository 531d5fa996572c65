#include "rt/module/CodeSignature.h"

#include <sodium.h>

namespace rt {
namespace {

bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

PublicKey publicKeyFromHex(std::string_view hex) {
  PublicKey key(crypto_sign_PUBLICKEYBYTES);
  std::size_t length = 0;
  if (hex.size() != 2 * key.size() ||
      sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
      length != key.size())
    return {};
  return key;
}

bool signatureVerifies(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& signature,
                       const PublicKey& key) {
  if (!sodiumReady() || key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES)
    return false;
  return crypto_sign_verify_detached(signature.data(), bytes.data(), bytes.size(), key.data()) == 0;
}

}  // namespace rt
