/*
 * Makes assets by name, checking the catalogue's kind first, so that a wrong kind ends in nullptr
 * before anything is built. Drawings become pictures through one routine, drawnBitmap, which the
 * scaled variants also use. Those work out a target width from the stage or a given reference,
 * then wrap the resulting bitmap in a sprite.
 */
#include "game/assets/NamedAssets.h"

#include <cmath>
#include <string>

#include "game/library/Catalogue.h"
#include "game/state/GameState.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/media/Sound.h"
#include "rt/value/Error.h"

namespace skyrend {

namespace {

using library::AssetKind;
using library::Catalogue;

// The catalogue's kind of the name; throws for a name it lacks.
AssetKind kindOf(std::string_view name) {
  auto kind = Catalogue::instance().kindOf(name);
  if (!kind) throw rt::Error("The library holds no asset named \"" + std::string(name) + "\"", 1065, "ReferenceError");
  return *kind;
}

std::shared_ptr<rt::DisplayObjectContainer> holding(std::shared_ptr<rt::BitmapData> picture) {
  auto container = std::make_shared<rt::Sprite>();
  auto bitmap = std::make_shared<rt::Bitmap>(std::move(picture));
  // The container may be resized afterwards, and smoothing keeps the scaled bitmap from looking
  // jagged.
  bitmap->setSmoothing(true);
  container->addChild(bitmap);
  return container;
}

std::shared_ptr<rt::BitmapData> drawn(rt::DisplayObject& drawing, int width, int height, double scale) {
  return drawnBitmap(drawing, width, height, scale, scale);
}

}  // namespace

std::shared_ptr<rt::BitmapData> drawnBitmap(rt::DisplayObject& drawing, int width, int height, double scaleX,
                                            double scaleY) {
  // A width or height that was cut to 0 becomes 1, so a tiny or empty drawing still gets a
  // picture.
  auto picture = std::make_shared<rt::BitmapData>(std::max(width, 1), std::max(height, 1), true, 0);
  rt::Matrix m;
  m.a = scaleX;
  m.d = scaleY;
  picture->draw(drawing, m, nullptr, rt::BlendMode::Normal, nullptr, true);
  return picture;
}

std::shared_ptr<rt::DisplayObjectContainer> generateMCByString(std::string_view name) {
  if (kindOf(name) != AssetKind::Drawing) return nullptr;
  auto drawing = Catalogue::instance().makeDrawing(name);
  // The cast also gives nullptr for a drawing that is not a container.
  return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(drawing);
}

std::shared_ptr<rt::BitmapData> generateBMPByString(std::string_view name) {
  if (kindOf(name) != AssetKind::Picture) return nullptr;
  return Catalogue::instance().makePicture(name);
}

std::shared_ptr<rt::Sound> generateSNDByString(std::string_view name) {
  if (kindOf(name) != AssetKind::Sound) return nullptr;
  return Catalogue::instance().makeSound(name);
}

std::shared_ptr<rt::BitmapData> createBitmapDataFromClip(std::string_view name) {
  auto drawing = generateMCByString(name);
  if (!drawing) return nullptr;
  // Sizes are cut, not rounded: 20.9 x 10.4 gives a picture of 20 x 10.
  return drawn(*drawing, int(drawing->width()), int(drawing->height()), 1);
}

std::shared_ptr<rt::DisplayObjectContainer> GET_SCALED_BITMAP(const GameState& g, std::string_view name,
                                                              const ScaledSize& size) {
  double reference = size.reference != 0 ? size.reference : std::min(g.STAGEWIDTH, g.STAGEHEIGHT);
  // With 1 / 4 on a stage of 800 x 600, the reference is 600 and w is 150.
  double w = std::floor(size.numerator / size.denominator * reference);
  if (size.minimum > 0 && w < size.minimum) w = size.minimum;
  // Checked last, so the maximum wins when the minimum is larger than it. A limit of 0 means no
  // limit.
  if (size.maximum > 0 && w > size.maximum) w = size.maximum;
  auto drawing = generateMCByString(name);
  if (!drawing) return nullptr;
  double cw = drawing->width();
  // A drawing without width has no proportions to keep; it is treated as square, which also avoids
  // dividing by 0.
  double ratio = cw > 0 ? drawing->height() / cw : 1;
  // Draws straight at the target size: 200 x 100 with w = 300 is drawn at scale 1.5 into 300 x
  // 150. Enlarging comes here even with redraw off, because stretching a finished bitmap would
  // blur it.
  if (size.redraw || w > cw) return holding(drawn(*drawing, int(w), int(std::floor(w * ratio)), cw > 0 ? w / cw : 1));
  // Here the bitmap keeps its full size and only the container shrinks: 200 x 100 with w = 50 is
  // shown at 50 x 25.
  auto container = holding(drawn(*drawing, int(cw), int(drawing->height()), 1));
  container->setWidth(std::floor(w));
  container->setHeight(std::floor(w * ratio));
  return container;
}

std::shared_ptr<rt::BitmapData> GET_SCALED_BITMAPDATA(const GameState& g, std::string_view name, const ScaledSize& size) {
  auto container = GET_SCALED_BITMAP(g, name, size);
  if (!container) return nullptr;
  return drawn(*container, int(container->width()), int(container->height()), 1);
}

}  // namespace skyrend
