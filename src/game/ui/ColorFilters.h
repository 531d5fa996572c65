#pragma once
// Tinted and grey copies of pictures, and colours split into and joined from their channels.
#include <array>
#include <cstdint>
#include <memory>

namespace rt {
class BitmapData;
}

namespace skyrend {

// A new picture with the offsets (cut toward zero) added to red, green and blue, clamped.
std::shared_ptr<rt::BitmapData> BMP_FILTER(const rt::BitmapData& source, double red = 0, double green = 0,
                                           double blue = 0);
// A new picture in grey (the channels' average) or as a black silhouette; alpha kept.
std::shared_ptr<rt::BitmapData> BMP_BLACKANDWHITE(const rt::BitmapData& source, bool grey = false);
// [alpha, red, green, blue].
std::array<std::uint32_t, 4> GET_COLORS(std::uint32_t color);
// The channels joined with bitwise OR; each must lie in 0..255.
std::uint32_t COMBINE_COLORS(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue);

}  // namespace skyrend
