#pragma once
// Vector drawing commands recorded for a Shape or Sprite and replayed with cairo when the
// owner is rasterised. Fills use the even-odd rule and close themselves at endFill or at the
// next fill; lines are stroked over their fill. A fully transparent fill still takes hits.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rt/geom/Matrix.h"
#include "rt/geom/Rectangle.h"

extern "C" {
typedef struct _cairo cairo_t;
}

namespace rt {

class BitmapData;
enum class StageQuality;

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };

struct GradientFill {
  GradientType type = GradientType::Linear;
  std::vector<std::uint32_t> colors;  // 0xRRGGBB
  std::vector<double> alphas;         // 0..1
  std::vector<double> ratios;         // 0..255
  Matrix matrix;                      // maps the unit gradient box (-819.2..819.2) to local space
  SpreadMethod spread = SpreadMethod::Pad;
  double focalPointRatio = 0;         // radial: -1..1 along the gradient's x axis
};

// A drawing that is one rectangle filled with a repeating bitmap (a tiled ground): the renderer
// paints it straight from the tile instead of rasterising the whole area.
struct RepeatedBitmapRect {
  std::shared_ptr<BitmapData> bitmap;
  Matrix matrix;  // tile pixels to local space
  bool smooth = false;
  Rectangle area;  // local space
};

class Graphics {
 public:
  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void beginFill(std::uint32_t rgb, double alpha = 1.0);
  void beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                         std::vector<double> ratios, const Matrix& matrix = {},
                         SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0);
  void beginGradientFill(GradientFill fill);
  void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                       bool smooth = false);
  void endFill();
  // thickness NaN (or lineStyle() with no arguments) turns lines off; 0 is a hairline.
  void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(), std::uint32_t rgb = 0,
                 double alpha = 1.0);
  void lineGradientStyle(GradientFill fill);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double anchorX, double anchorY);
  void drawRect(double x, double y, double w, double h);
  // ellipseHeight NaN: the same as ellipseWidth.
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                     double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);
  void clear();

  bool empty() const { return commands_.empty(); }
  // Local bounds of everything drawn; withStrokes adds half the line widths.
  Rectangle bounds(bool withStrokes) const;
  // Whether a local point falls inside a fill or on a stroke.
  bool hitTest(double x, double y) const;
  // Set when the whole drawing is one repeated bitmap fill of one rectangle, without lines.
  const RepeatedBitmapRect* repeatedBitmapRect() const;
  // Replays the drawing onto the context (its current matrix maps local space to pixels).
  void paint(cairo_t* cr, StageQuality quality) const;
  // Goes up with every change, also when a bitmap it fills with changes in place.
  unsigned generation() const;

  struct Command;

 private:
  void push(Command c);

  struct FillBitmap {
    const BitmapData* bitmap;  // kept alive by its fill command
    unsigned seen;             // its generation when last looked at
  };

  std::vector<Command> commands_;
  mutable std::vector<FillBitmap> fillBitmaps_;
  mutable unsigned generation_ = 1;
  mutable unsigned boundsGeneration_ = 0;
  mutable Rectangle bounds_[2];  // without and with strokes
  mutable unsigned repeatedGeneration_ = 0;
  mutable std::shared_ptr<RepeatedBitmapRect> repeated_;
};

}  // namespace rt
