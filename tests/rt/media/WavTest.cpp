/*
 * Builds small WAV files byte by byte and checks that they decode to stereo floats at the mixer's
 * rate. Input that cannot be played is expected to give a sound of length 0, not an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"

namespace {

// Low byte first, as RIFF requires; put32 builds on it by writing the low half first.
void put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8 & 0xFF);
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void tag(std::vector<unsigned char>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// A RIFF WAVE with the given format and raw sample bytes, with an unrelated chunk before "data".
std::vector<unsigned char> wav(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits,
                               const std::vector<unsigned char>& data) {
  std::vector<unsigned char> b;
  tag(b, "RIFF");
  // The overall size stays 0, so these tests pass only with a reader that does not rely on it.
  put32(b, 0);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, format);
  put16(b, channels);
  put32(b, rate);
  put32(b, rate * channels * bits / 8);
  put16(b, channels * bits / 8);
  put16(b, bits);
  tag(b, "LIST");
  // Announces 3 bytes while 4 follow. A reader that skipped just 3 would look for "data" one byte
  // too early.
  put32(b, 3);
  b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
  tag(b, "data");
  put32(b, std::uint32_t(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(Wav, DecodesEveryIntegerWidthAndFloat) {
  // 8-bit samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5. The wider integers
  // are signed and little-endian: 0x4000 / 0x8000 = 0.5. Format 3 is float, where 0x3F000000 is
  // 0.5.
  struct Case {
    unsigned format, bits;
    std::vector<unsigned char> halfScale;  // one sample of +0.5
  };
  for (const auto& c : {Case{1, 8, {192}}, Case{1, 16, {0x00, 0x40}}, Case{1, 24, {0x00, 0x00, 0x40}},
                        Case{1, 32, {0, 0, 0, 0x40}}, Case{3, 32, {0, 0, 0, 0x3F}}}) {
    SCOPED_TRACE(c.bits);
    auto sound = rt::Sound::fromWavBytes(wav(c.format, 1, rt::SoundMixer::kSampleRate, c.bits, c.halfScale), "t.wav");
    ASSERT_EQ(sound->frames().size(), 2u);
    EXPECT_FLOAT_EQ(sound->frames()[0], 0.5f);
    EXPECT_FLOAT_EQ(sound->frames()[1], 0.5f);  // mono goes to both sides
  }
}

TEST(Wav, ResamplesToTheMixerRateKeepingTheLength) {
  std::vector<unsigned char> data;
  // 22050 values are 11025 stereo frames. 0x2000 / 0x8000 is 0.25, and as the level is constant,
  // resampling must not change it.
  for (int i = 0; i < 22050; ++i) put16(data, 0x2000);  // one second, stereo 11025 Hz
  auto path = testing::TempDir() + "resample.wav";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav(1, 2, 11025, 16, data).data()),
                                              std::streamsize(wav(1, 2, 11025, 16, data).size()));
  auto sound = rt::Sound::fromWavFile(path);
  std::remove(path.c_str());
  EXPECT_NEAR(sound->length(), 1000, 0.1);
  EXPECT_FLOAT_EQ(sound->frames()[100], 0.25f);
}

TEST(Wav, RefusesWhatItCannotPlay) {
  // In order: an unsupported format, six channels, 12-bit samples and a header that ends after its
  // first tag.
  for (const auto& bytes : {wav(2, 1, 44100, 16, {0, 0}), wav(1, 6, 44100, 16, std::vector<unsigned char>(12)),
                            wav(1, 1, 44100, 12, {0, 0}), std::vector<unsigned char>{'R', 'I', 'F', 'F'}}) {
    EXPECT_EQ(rt::Sound::fromWavBytes(bytes, "odd.wav")->length(), 0);
  }
  EXPECT_EQ(rt::Sound::fromWavFile("/nonexistent/x.wav")->length(), 0);
  EXPECT_EQ(rt::Sound::fromWavFile(testing::TempDir())->length(), 0);  // a folder cannot be read
}

}  // namespace
