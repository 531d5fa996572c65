#pragma once
// Drawings, pictures and sounds made from the asset catalogue by link name, fresh at every
// call. A name the catalogue lacks throws rt::Error; a name of another kind gives nullptr.
#include <memory>
#include <string_view>

namespace rt {
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Sound;
}  // namespace rt

namespace skyrend {

class GameState;

std::shared_ptr<rt::DisplayObjectContainer> generateMCByString(std::string_view name);
std::shared_ptr<rt::BitmapData> generateBMPByString(std::string_view name);
std::shared_ptr<rt::Sound> generateSNDByString(std::string_view name);
// The drawing scaled by (scaleX, scaleY) from its origin, drawn smoothed into a new transparent
// picture of width x height px (at least 1 x 1).
std::shared_ptr<rt::BitmapData> drawnBitmap(rt::DisplayObject& drawing, int width, int height, double scaleX,
                                            double scaleY);
// The drawing drawn smoothed at its origin into a transparent picture of its whole-pixel size.
std::shared_ptr<rt::BitmapData> createBitmapDataFromClip(std::string_view name);

struct ScaledSize {
  double numerator;
  double denominator;
  bool redraw = true;
  double minimum = 0;
  double maximum = 0;
  double reference = 0;  // 0: the shorter stage side
};
// A new container holding the drawing as one bitmap, floor(numerator / denominator x
// reference) px wide within the minimum and maximum, keeping its proportions.
std::shared_ptr<rt::DisplayObjectContainer> GET_SCALED_BITMAP(const GameState& g, std::string_view name,
                                                              const ScaledSize& size);
std::shared_ptr<rt::BitmapData> GET_SCALED_BITMAPDATA(const GameState& g, std::string_view name, const ScaledSize& size);

}  // namespace skyrend
