#pragma once
// Reads a RIFF WAVE file's PCM (internal to rt/media).
#include <string>
#include <vector>

namespace rt {

struct DecodedPcm {
  std::vector<float> interleaved;
  int channels = 0;
  int sampleRate = 0;
};

// Integer PCM of 8, 16, 24 or 32 bits, or 32-bit float; throws rt::Error on anything else.
DecodedPcm decodeWav(const std::vector<unsigned char>& bytes);

}  // namespace rt
