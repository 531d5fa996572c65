/*
 * Shows a shared BitmapData as display content. Bounds, hit test and rendering all depend on that
 * data, so once it is missing or disposed the bitmap has default bounds and supplies no surface.
 * Properties it does not know are passed on to DisplayObject.
 */
#include "rt/display/Bitmap.h"

#include "rt/render/RenderContent.h"

namespace rt {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, PixelSnapping snapping, bool smoothing)
    : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {}

Rectangle Bitmap::contentBounds(bool) const {
  if (!data_ || data_->disposed()) return {};
  return data_->rect();
}

// Tests the data's rectangle, not its pixels, so a transparent spot inside it counts as a hit.
bool Bitmap::hitTestContent(const Point& local, bool) const { return contentBounds(true).containsPoint(local); }

bool Bitmap::renderContent(const RenderRequest&, ContentRaster& out) {
  if (!data_ || data_->disposed()) return false;
  out.surface = data_->surface();
  out.placement = Matrix{};
  out.smoothing = smoothing_;
  return true;
}

unsigned Bitmap::contentGeneration() const { return data_ ? data_->generation() : 0; }

// The names here must match those in setProperty and hasProperty; a name added to only one of them
// would fall through to DisplayObject in the others.
Value Bitmap::getProperty(const std::string& n) const {
  if (n == "bitmapData") return data_ ? Value(data_) : Value();
  if (n == "smoothing") return smoothing_;
  return DisplayObject::getProperty(n);
}

void Bitmap::setProperty(const std::string& n, const Value& v) {
  if (n == "bitmapData") return setBitmapData(v.as<BitmapData>());
  if (n == "smoothing") return setSmoothing(v.truthy());
  DisplayObject::setProperty(n, v);
}

bool Bitmap::hasProperty(const std::string& n) const {
  return n == "bitmapData" || n == "smoothing" || DisplayObject::hasProperty(n);
}

}  // namespace rt
