#pragma once
// Painting pictures directly with cairo: a canvas over a new BitmapData with helpers for
// seamless tiles (every mark that crosses an edge is painted again on the opposite side).
#include <cstdint>
#include <functional>
#include <memory>

#include "rt/display/BitmapData.h"
#include "rt/geom/Matrix.h"

extern "C" {
typedef struct _cairo cairo_t;
}

namespace skyrend::library {

class Canvas {
 public:
  Canvas(int width, int height, bool transparent);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  cairo_t* cr() const { return cr_; }

  void setColour(std::uint32_t rgb, double alpha = 1.0);
  void fill(std::uint32_t rgb);
  // Runs `paint` once for every copy of a mark at (x, y) reaching r px that a tiled picture
  // shows: the mark itself and its wrapped copies across the edges it crosses.
  void wrapped(double x, double y, double r, const std::function<void(double, double)>& paint) const;
  void circle(double x, double y, double r, std::uint32_t rgb, double alpha = 1.0);
  void rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1.0);

  // Rectangles of one colour gathered into one path and filled once when the batch ends: far
  // quicker than a fill per mark for the thousands of specks and houses of a tile. Overlapping
  // marks of one batch do not darken each other.
  class Marks {
   public:
    Marks(Canvas& canvas, std::uint32_t rgb, double alpha = 1.0);
    ~Marks();
    Marks(const Marks&) = delete;
    Marks& operator=(const Marks&) = delete;
    void rect(double x, double y, double w, double h);

   private:
    Canvas& canvas_;
    std::uint32_t rgb_;
    double alpha_;
  };
  // A soft round blob (radial fade), wrapped.
  void blob(double x, double y, double r, std::uint32_t rgb, double alpha);

  // Replays the vector drawings of a display tree (shapes and sprites, with their placement,
  // visibility and alpha) through `matrix`; text and bitmaps are not drawn. Much quicker than
  // the renderer for a tree drawn once, which it would first rasterise into its caches.
  void drawVectors(rt::DisplayObject& root, const rt::Matrix& matrix);

  // Finishes painting and hands over the picture.
  std::shared_ptr<rt::BitmapData> finish();

 private:
  void drawVectors(rt::DisplayObject& object, const rt::Matrix& parent, double parentAlpha);
  int w_, h_;
  std::shared_ptr<rt::BitmapData> bitmap_;
  cairo_t* cr_;
};

}  // namespace skyrend::library
