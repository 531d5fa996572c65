#pragma once
// The renderer's reference scene, shared by the in-process render tests and the in-window
// comparison: nested rotated containers, bitmaps with alpha, nearest-scaled pixels, gradients,
// a drop shadow, colour transforms with offsets and a text field, on a 320x240 white stage. Each probe gives a
// stage pixel and the colour worked out by hand.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Stage;
class BitmapData;
}

namespace rt::testsupport {

constexpr int kReferenceWidth = 320;
constexpr int kReferenceHeight = 240;

struct Probe {
  const char* what;
  int x, y;
  std::uint32_t rgb;  // expected 0xRRGGBB on the opaque stage
  int tolerance;      // per channel
};

// Fills the stage (size, colour, quality and children); the stage should be empty.
void buildReferenceScene(Stage& stage);
const std::vector<Probe>& referenceProbes();
// One line for each probe whose colour, read through `rgbAt` (0xRRGGBB of an opaque pixel), is
// further from the worked-out one than its tolerance; empty when all match.
std::vector<std::string> probeMismatches(const std::function<std::uint32_t(int x, int y)>& rgbAt);
// The golden rendering kept with the tests.
std::string referenceGoldenPath();

// The largest per-channel difference between two same-sized images (256 when the sizes differ).
int maxChannelDifference(const BitmapData& a, const BitmapData& b);

}  // namespace rt::testsupport
