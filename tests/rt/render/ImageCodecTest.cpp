/*
 * Encodes small bitmaps, decodes them again and compares pixels, then feeds the loaders input they
 * cannot use. A failed load must still return a bitmap, the placeholder, and write exactly one log
 * line naming the source. The tests read those lines through a log sink that lives as long as one
 * local object.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rt/display/BitmapData.h"
#include "rt/image/ImageCodec.h"
#include "rt/log/Log.h"

namespace rt {
namespace {

struct CapturedLog {
  CapturedLog() {
    // The sink holds this object's address, so the object must stay where it was built until its
    // destructor removes the sink. That happens before the lines are destroyed.
    id = addLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~CapturedLog() { removeLogSink(id); }
  int id;
  std::vector<std::string> lines;
};

TEST(ImageCodec, PngRoundTripKeepsAlpha) {
  BitmapData b(3, 2, true, 0);
  b.setPixel32(0, 0, 0xFF102030);
  b.setPixel32(2, 1, 0x80FF0000);
  auto png = encodePng(b);
  auto back = decodeImage(png.data(), png.size());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width(), 3);
  EXPECT_TRUE(back->transparent());
  EXPECT_EQ(back->getPixel32(0, 0), 0xFF102030u);
  EXPECT_EQ(back->getPixel32(2, 1), 0x80FF0000u);
  EXPECT_EQ(back->getPixel32(1, 0), 0u);
}

TEST(ImageCodec, JpegRoundTripIsClose) {
  BitmapData b(16, 16, false, 0xFF3366CC);
  auto jpeg = encodeJpeg(b, 95);
  auto back = decodeImage(jpeg.data(), jpeg.size());
  ASSERT_NE(back, nullptr);
  // JPEG carries no alpha, so the result is opaque. Its compression is lossy, hence the tolerance
  // of 4 per channel.
  EXPECT_FALSE(back->transparent());
  std::uint32_t p = back->getPixel32(8, 8);
  EXPECT_NEAR(int((p >> 16) & 0xFF), 0x33, 4);
  EXPECT_NEAR(int(p & 0xFF), 0xCC, 4);
}

struct BadInput {
  const char* what;
  std::vector<std::uint8_t> bytes;
};

class CorruptImages : public testing::TestWithParam<BadInput> {};

TEST_P(CorruptImages, LogAndShowThePlaceholder) {
  CapturedLog log;
  auto b = loadImageBytes(GetParam().bytes, "plane.png");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getPixel32(8, 0), 0xFFFF00FFu);  // the magenta checker
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("plane.png"), std::string::npos);
  EXPECT_NE(log.lines[0].find("placeholder"), std::string::npos);
}

std::vector<std::uint8_t> truncatedPng() {
  BitmapData b(8, 8, true, 0xFF00FF00);
  auto png = encodePng(b);
  // The first half still begins with the PNG signature, so the data looks like a PNG and fails
  // further in.
  png.resize(png.size() / 2);
  return png;
}

INSTANTIATE_TEST_SUITE_P(Table, CorruptImages,
                         testing::Values(BadInput{"empty", {}}, BadInput{"text", {'h', 'e', 'l', 'l', 'o'}},
                                         BadInput{"truncated png", truncatedPng()},
                                         BadInput{"jpeg header only", {0xFF, 0xD8, 0xFF, 0xE0, 0x00}}));

TEST(ImageCodec, MissingOrUnreadableFileLogsAndGivesThePlaceholder) {
  // A folder with an image's name exists but cannot be read as a file. The process id keeps runs
  // at the same time apart.
  auto folder = std::filesystem::temp_directory_path() / ("image-folder-" + std::to_string(::getpid()) + ".png");
  std::filesystem::create_directories(folder);
  for (const std::string& path : {std::string("/nonexistent/dir/missing.png"), folder.string()}) {
    SCOPED_TRACE(path);
    CapturedLog log;
    auto b = loadImageFile(path);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPixel32(8, 0), 0xFFFF00FFu);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos);
  }
  std::filesystem::remove(folder);
}

TEST(ImageCodec, UnwritablePathFailsWithALogLine) {
  CapturedLog log;
  BitmapData b(2, 2);
  EXPECT_FALSE(writePng(b, "/nonexistent/dir/out.png"));
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace rt
