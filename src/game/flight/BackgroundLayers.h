#pragma once
// The ground and cloud layers of a level: a square ten times the stage's longer side, filled
// with a tiled picture tinted for the time of day (composite sceneries add a strip over the
// right half and one edge column just left of the middle). Tinted pictures are made once per
// picture and time of day and kept for the run.
#include <memory>
#include <string_view>

#include "game/flight/PropertyKinds.h"
#include "game/flight/PropertyTable.h"

namespace rt {
class BitmapData;
}

namespace skyrend {

class GameRoot;

// W and H are the base picture's size (the tile the scroll wraps by); POINT is the scroll
// offset, a child-less holder at (0, 0) when made.
#define SKYREND_BACKGROUND_LAYER_PROPERTIES(X) \
  X(Number, W, 0)                              \
  X(Number, H, 0)                              \
  X(Display, POINT, nullptr)                   \
  X(Bool, IS_BG, true)

class BackgroundLayer : public PropertySprite<BackgroundLayer> {
 public:
  std::string className() const override { return "BACKGROUND_LAYER"; }
  static const PropertyTable<BackgroundLayer>& properties();

#define SKYREND_BACKGROUND_LAYER_MEMBER(kind, name, initial) prop::kind name = initial;
  SKYREND_BACKGROUND_LAYER_PROPERTIES(SKYREND_BACKGROUND_LAYER_MEMBER)
#undef SKYREND_BACKGROUND_LAYER_MEMBER
};

// The layer of a scenery or cloud id; with cacheOnly only its base picture is made and cached
// and nothing is returned. An id without a library picture throws rt::Error.
std::shared_ptr<BackgroundLayer> CREATE_BACKGROUND(GameRoot& g, std::string_view id, std::string_view timeOfDay = "MIDDAY",
                                                   bool cacheOnly = false);
// The picture tinted for "DAWN", "DUSK" or "NIGHT" at the strength (offsets cut toward zero);
// any other time gives the picture itself.
std::shared_ptr<rt::BitmapData> GET_TIME_BMP(const std::shared_ptr<rt::BitmapData>& picture, std::string_view timeOfDay,
                                             double strength = 1);
// The tinted picture of that id from the run's cache, made and kept on first use.
std::shared_ptr<rt::BitmapData> tintedPicture(GameRoot& g, std::string_view id, std::string_view timeOfDay,
                                              double strength);

}  // namespace skyrend
