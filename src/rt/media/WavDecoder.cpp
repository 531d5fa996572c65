#include "rt/media/WavDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "rt/value/Error.h"

namespace rt {
namespace {

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

float sampleAt(const unsigned char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
  }
  switch (bits) {
    case 8: return (int(p[0]) - 128) / 128.0f;
    case 16: return std::int16_t(le16(p)) / 32768.0f;
    case 24: return std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24) / 2147483648.0f;
    default: return std::int32_t(le32(p)) / 2147483648.0f;
  }
}

}  // namespace

DecodedPcm decodeWav(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw Error("not a WAVE file");
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    std::size_t size = le32(chunk + 4);
    std::size_t available = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= available) {
      format = le16(chunk + 8);
      channels = le16(chunk + 10);
      rate = le32(chunk + 12);
      bits = le16(chunk + 22);
      if (format == kFormatExtensible && size >= 26) format = le16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min(size, available);  // a truncated file keeps what it has
    }
    at += 8 + size + (size & 1);
  }
  bool isFloat = format == kFormatFloat && bits == 32;
  if (!data || (format != kFormatPcm && !isFloat) || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
    throw Error("unsupported WAVE encoding");
  if (channels < 1 || channels > 2 || rate < 1000 || rate > 384000) throw Error("unsupported WAVE channel layout or rate");
  std::size_t step = bits / 8;
  DecodedPcm pcm{{}, channels, int(rate)};
  std::size_t count = dataSize / step / channels * channels;
  pcm.interleaved.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    pcm.interleaved[i] = sampleAt(data + i * step, bits, isFloat);
  }
  return pcm;
}

}  // namespace rt
