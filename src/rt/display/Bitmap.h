#pragma once
// A display object showing a BitmapData. Smoothing is off by default (nearest pixel).
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"

namespace rt {

enum class PixelSnapping { Never, Always, Auto };

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                  bool smoothing = false);
  std::string className() const override { return "Bitmap"; }

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data) { data_ = std::move(data); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) { smoothing_ = v; }
  PixelSnapping pixelSnapping() const { return snapping_; }
  void setPixelSnapping(PixelSnapping v) { snapping_ = v; }

  Rectangle contentBounds(bool withStrokes) const override;
  // Bitmaps are hit by their rectangle, transparent pixels included, as the classic runtime does.
  bool hitTestContent(const Point& local, bool shapeFlag) const override;
  bool renderContent(const RenderRequest& request, ContentRaster& out) override;
  unsigned contentGeneration() const override;

  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;

 private:
  std::shared_ptr<BitmapData> data_;
  PixelSnapping snapping_;
  bool smoothing_;
};

}  // namespace rt
