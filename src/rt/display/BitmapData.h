#pragma once
// A raster image stored as premultiplied ARGB32 (cairo's ARGB32, SDL's ARGB8888). The pixel
// API speaks un-premultiplied 0xAARRGGBB values, so a colour written at a low alpha reads back
// rounded (premultiplied storage keeps fewer levels). An opaque BitmapData keeps alpha at 0xFF.
// Sizes are limited to 8191 pixels a side and 16,777,215 pixels; using a disposed one throws
// ArgumentError #2015 "Invalid BitmapData.".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rt/display/BlendMode.h"
#include "rt/display/StageQuality.h"
#include "rt/geom/ColorTransform.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/Rectangle.h"
#include "rt/render/Surface.h"
#include "rt/value/Object.h"

namespace rt {

class DisplayObject;
struct DrawList;

class BitmapData : public Object {
 public:
  // The pixels' alpha for many reads between changes (hit tests): no flush or conversion per
  // read. Valid until the bitmap changes or is disposed.
  class AlphaView {
   public:
    AlphaView() = default;
    // True outside the bitmap and where alpha is 0.
    bool isTransparentAt(int x, int y) const {
      if (unsigned(x) >= unsigned(width_) || unsigned(y) >= unsigned(height_)) return true;
      const auto* row = reinterpret_cast<const std::uint32_t*>(pixels_ + std::ptrdiff_t(y) * stride_);
      return (row[x] >> 24) == 0;
    }

   private:
    friend class BitmapData;
    const unsigned char* pixels_ = nullptr;
    int width_ = 0, height_ = 0, stride_ = 0;
  };

  // ArgumentError #2015 for a bad size.
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  // Wraps an existing ARGB32 image surface (takes the reference).
  explicit BitmapData(SurfaceRef surface, bool transparent = true);
  std::string className() const override { return "BitmapData"; }

  int width() const;
  int height() const;
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return {0, 0, double(width()), double(height())}; }

  // Reading outside the image gives 0; writing outside is ignored.
  std::uint32_t getPixel(int x, int y) const;    // 0xRRGGBB
  std::uint32_t getPixel32(int x, int y) const;  // 0xAARRGGBB
  // Whether the pixel is fully transparent (true outside the bitmap), as cheap as an array read.
  bool isTransparentAt(int x, int y) const {
    if (viewGeneration_ != generation_) refreshAlphaView();
    return view_.isTransparentAt(x, y);
  }
  AlphaView alphaView() const;
  void setPixel(int x, int y, std::uint32_t rgb);  // keeps the pixel's alpha
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rectangle& rect, std::uint32_t argb);
  // Copies a source rectangle to a destination point; with an alpha source, the copied pixels'
  // alpha is multiplied by that bitmap's alpha at alphaPoint + offset. mergeAlpha blends the
  // copy over what is there instead of replacing it.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                  const BitmapData* alphaBitmap = nullptr, const Point& alphaPoint = {}, bool mergeAlpha = false);
  // Draws a display object (with its children, colour transforms and filters, ignoring its own
  // placement) or another bitmap through the matrix. quality nullopt: the stage's quality.
  void draw(DisplayObject& source, const Matrix& matrix = {}, const ColorTransform* colorTransform = nullptr,
            BlendMode blend = BlendMode::Normal, const Rectangle* clipRect = nullptr, bool smoothing = false,
            std::optional<StageQuality> quality = std::nullopt);
  void draw(const BitmapData& source, const Matrix& matrix = {}, const ColorTransform* colorTransform = nullptr,
            BlendMode blend = BlendMode::Normal, const Rectangle* clipRect = nullptr, bool smoothing = false,
            std::optional<StageQuality> quality = std::nullopt);
  void colorTransform(const Rectangle& rect, const ColorTransform& ct);
  // The smallest rectangle holding every pixel whose (pixel & mask) == color (or != when findColor is false).
  Rectangle getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor = true) const;
  std::shared_ptr<BitmapData> clone() const;
  void dispose();
  bool disposed() const { return !surface_; }
  void lock() {}
  void unlock() {}

  // The surface the renderer and text draw from and into; call changed() after writing to it.
  const SurfaceRef& surface() const;
  void changed() { ++generation_; }
  unsigned generation() const { return generation_; }

  // The stand-in shown for an image that cannot be read: a magenta and black checker.
  static std::shared_ptr<BitmapData> placeholder(int width = 32, int height = 32);

  Value getProperty(const std::string& name) const override;
  bool hasProperty(const std::string& name) const override;

 private:
  void check() const;
  void refreshAlphaView() const;
  std::uint32_t* row(int y) const;
  // Draws the list onto this bitmap within the area, combined by the blend mode.
  void paint(const DrawList& list, BlendMode blend, const Rectangle& area);

  SurfaceRef surface_;
  bool transparent_;
  unsigned generation_ = 1;
  // The view isTransparentAt reads, taken again after every change.
  mutable AlphaView view_;
  mutable unsigned viewGeneration_ = 0;
};

}  // namespace rt
