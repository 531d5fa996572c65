/*
 * Builds a level's background layer from tiled, tinted pictures. CREATE_BACKGROUND asks compose
 * which pictures a scenery needs, fetches each through tintedPicture, which tints on a cache miss,
 * and stacks them as fills: base, then strip, then edge. The base picture's size becomes the
 * layer's W and H, by which the scrolling wraps.
 */
#include "game/flight/BackgroundLayers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/ui/ColorFilters.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/value/Error.h"

namespace skyrend {

SKYREND_PROPERTY_TABLE(BackgroundLayer, SKYREND_BACKGROUND_LAYER_PROPERTIES)

namespace {

// The shifts are pixels added to the computed left edges of the strip and the edge column.
struct Composition {
  std::string base;
  std::string strip, edge;  // empty: none
  double stripShift = 0, edgeShift = 0;
};

// DUNKIRK changes its base with the level: open channel in level 11, DUNKIRK_3 elsewhere. An id
// not listed is its own base, with no strip or edge.
Composition compose(const GameRoot& g, std::string_view id) {
  if (id == "THE_NETHERLANDS") return {"THE_NETHERLANDS", "THE_NETHERLANDS_2", "THE_NETHERLANDS_3", -1, 2};
  if (id == "DUNKIRK") return {g.CURRENT_LEVEL == "11" ? "ENGLISH_CHANNEL" : "DUNKIRK_3", "DUNKIRK", "DUNKIRK_2", -1, 2};
  if (id == "ENGLISH_COAST") return {"ENGLISH_COAST", "ENGLISH_CHANNEL", "ENGLISH_COAST_2", 1, 248};
  if (id == "NORMANDY") return {"NORMANDY_3", "NORMANDY", "NORMANDY_2", 0, 0};
  return {std::string(id), "", "", 0, 0};
}

// Open water is tinted at a quarter of the strength, except at night.
double baseStrength(std::string_view base, std::string_view timeOfDay) {
  bool water = base == "DUNKIRK_3" || base == "ENGLISH_CHANNEL" || base == "PACIFIC_OCEAN";
  return water && timeOfDay != "NIGHT" ? 0.25 : 1;
}

// One fill of the layer: a shape that is a single repeated-bitmap rectangle, tiled from the
// layer's origin.
void addFill(GameRoot& g, BackgroundLayer& layer, const std::shared_ptr<rt::BitmapData>& picture, double x, double w,
             double h) {
  auto shape = std::make_shared<rt::Shape>();
  shape->graphics().beginBitmapFill(picture, {}, true, g.SMOOTHING);
  shape->graphics().drawRect(x, 0, w, h);
  shape->graphics().endFill();
  layer.addChild(shape);
}

}  // namespace

// Strength scales the offsets before they are cut: DAWN at 0.25 gives -10, -16 (from -16.5) and
// -26 (from -26.5).
std::shared_ptr<rt::BitmapData> GET_TIME_BMP(const std::shared_ptr<rt::BitmapData>& picture, std::string_view timeOfDay,
                                             double strength) {
  struct Tint {
    std::string_view time;
    double red, green, blue;
  };
  static constexpr Tint kTints[] = {{"DAWN", -40, -66, -106}, {"DUSK", -33, -99, -143}, {"NIGHT", -115, -133, -119}};
  for (const Tint& t : kTints)
    if (t.time == timeOfDay)
      return BMP_FILTER(*picture, std::trunc(t.red * strength), std::trunc(t.green * strength),
                        std::trunc(t.blue * strength));
  return picture;
}

std::shared_ptr<rt::BitmapData> tintedPicture(GameRoot& g, std::string_view id, std::string_view timeOfDay,
                                              double strength) {
  const std::string key = std::string(id) + "_" + std::string(timeOfDay);
  auto found = g.tintCache.find(key);
  if (found != g.tintCache.end()) return found->second;
  auto picture = generateBMPByString(id);
  // Thrown before anything is cached, so a failed id leaves no entry behind.
  if (!picture) throw rt::Error("\"" + std::string(id) + "\" is no picture");
  auto tinted = GET_TIME_BMP(picture, timeOfDay, strength);
  g.tintCache.emplace(key, tinted);
  return tinted;
}

std::shared_ptr<BackgroundLayer> CREATE_BACKGROUND(GameRoot& g, std::string_view id, std::string_view timeOfDay,
                                                   bool cacheOnly) {
  const Composition c = compose(g, id);
  auto base = tintedPicture(g, c.base, timeOfDay, baseStrength(c.base, timeOfDay));
  // Strip and edge pictures are not prepared in this case; they are tinted when the layer is first
  // built in full.
  if (cacheOnly) return nullptr;
  auto strip = c.strip.empty() ? nullptr : tintedPicture(g, c.strip, timeOfDay, 1);
  auto edge = c.edge.empty() ? nullptr : tintedPicture(g, c.edge, timeOfDay, 1);
  const double side = std::ceil(10 * std::max(g.STAGEWIDTH, g.STAGEHEIGHT));
  auto layer = std::make_shared<BackgroundLayer>();
  addFill(g, *layer, base, 0, side, side);
  if (strip) {
    // Fills tile from the layer's origin, so the left edge is a multiple of the strip's width to
    // start on a whole tile. With side 8000 and a strip 300 wide, m is floor(4000 / 300) * 300 =
    // 3900, and the strip spans 3900 from there, before the shift.
    const double sw = strip->width(), m = std::floor(side / 2 / sw) * sw;
    addFill(g, *layer, strip, m + c.stripShift, m, side);
  }
  if (edge) {
    // One tile wide, ending at the middle: for a width of 300 and side 8000, e is 3900 - 300 =
    // 3600. Being added last, it covers the seam between base and strip.
    const double ew = edge->width(), e = std::floor(side / 2 / ew) * ew - ew;
    addFill(g, *layer, edge, e + c.edgeShift, ew, side);
  }
  layer->W = base->width();
  layer->H = base->height();
  layer->POINT = std::make_shared<rt::Shape>();
  layer->IS_BG = true;
  return layer;
}

}  // namespace skyrend
