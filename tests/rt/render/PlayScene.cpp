/*
 * Builds a moving scene twice over: as display objects on a stage and as a flat list of quads that
 * a plain cairo loop can paint. The constructor paints the source pictures, creates the objects
 * and records an item for each one but the ground, then places them by calling advance. For a
 * given frame, advance computes one matrix per item and gives it to both the object and its quad,
 * so a change to the motion must reach both sides.
 */
#include "rt/render/PlayScene.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "rt/text/TextFormat.h"

namespace rt::testsupport {
namespace {

constexpr double kGroundStart = 100000;  // far from the origin, as after a long flight
constexpr int kTileSide = 128;

// A small deterministic sequence, so every run builds the same scene.
struct Sequence {
  std::uint32_t state = 12345;
  double next(double lo, double hi) {
    // The multiplication wraps modulo 2^32, and the upper 24 bits become a fraction below 1. From
    // 12345 the state becomes 87628868, so next(0, 100) would first give about 2.04.
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * double(state >> 8) / double(1u << 24);
  }
};

SurfaceRef paint(int w, int h, auto&& draw) {
  SurfaceRef s = SurfaceRef::create(w, h);
  cairo_t* cr = cairo_create(s.get());
  draw(cr);
  cairo_destroy(cr);
  // Cairo may hold back drawing, so the surface is flushed before its pixels are read elsewhere.
  s.flush();
  return s;
}

SurfaceRef blob(int w, int h, double r, double g, double b, double a) {
  return paint(w, h, [&](cairo_t* cr) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    // One unit becomes half the width and half the height, so the unit circle of the gradient
    // turns into an ellipse that touches the picture's sides. The corners beyond it take the last
    // stop, which is transparent.
    cairo_scale(cr, w / 2.0, h / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  });
}

SurfaceRef aircraft(int side, double hue) {
  return paint(side, side, [&](cairo_t* cr) {
    double s = side;
    cairo_set_source_rgb(cr, 0.3 + 0.5 * hue, 0.4, 0.7 - 0.5 * hue);
    cairo_rectangle(cr, s * 0.42, s * 0.05, s * 0.16, s * 0.9);  // fuselage
    cairo_rectangle(cr, s * 0.05, s * 0.35, s * 0.9, s * 0.14);  // wings
    cairo_rectangle(cr, s * 0.3, s * 0.8, s * 0.4, s * 0.08);    // tail
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_arc(cr, s * 0.5, s * 0.25, s * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
  });
}

SurfaceRef groundTile() {
  return paint(kTileSide, kTileSide, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.25, 0.45, 0.2);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.35, 0.5, 0.25);
    cairo_rectangle(cr, 0, 0, 64, 64);
    cairo_rectangle(cr, 64, 64, 64, 64);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.5, 0.45, 0.3);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 0, 100);
    // The curve ends at the height where it began, 100, so the path meets itself when tiles repeat
    // side by side.
    cairo_curve_to(cr, 40, 80, 90, 120, 128, 100);
    cairo_stroke(cr);
  });
}

// The text a HUD field shows, as the loop's own raster (toy text, no layout engine).
SurfaceRef textRaster(const std::string& text) {
  return paint(160, 24, [&](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 16);
    cairo_move_to(cr, 2, 18);
    cairo_show_text(cr, text.c_str());
  });
}

// Brings v into the span from -range up to, but not including, range, by whole steps of 2 * range.
// With range 100, 130 becomes -70 and -130 becomes 70.
double wrap(double v, double range) { return v - std::floor((v + range) / (2 * range)) * 2 * range; }

}  // namespace

PlayScene::PlayScene(Stage& stage, int width, int height, PlaySceneSize size) : width_(width), height_(height) {
  stage.setContentSize(width, height);
  stage.setWindowSize(width, height);
  stage.setScaleMode("noScale");
  stage.setAlign("TL");
  stage.setColor(0x203040);
  world_ = std::make_shared<Sprite>();
  clouds_ = std::make_shared<Sprite>();
  hud_ = std::make_shared<Sprite>();
  stage.addChild(world_);
  stage.addChild(clouds_);
  stage.addChild(hud_);

  tile_ = std::make_shared<BitmapData>(groundTile(), false);
  ground_ = world_->addChild(std::make_shared<Shape>());
  // Half the screen's diagonal, plus a margin of 8, so a square of this reach covers the screen at
  // any angle of the world. For 400 by 300 it is 250 + 8 = 258.
  double reach = std::hypot(width, height) / 2 + 8;
  groundArea_ = {-reach, -reach, 2 * reach, 2 * reach};

  Sequence seq;
  auto add = [&](Sprite& layer, SurfaceRef source, double scale, double alpha, int layerIndex) {
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(source, true), PixelSnapping::Auto, true);
    layer.addChild(bitmap);
    // World and cloud items are spread around their layer's origin, also a little beyond the
    // screen. HUD items get screen positions instead, and the 70 pixels kept free at the right and
    // bottom leave room for the largest icon, which is 64 wide.
    double spread = layerIndex == 2 ? 0 : reach + 60;
    Item item{bitmap,
              source,
              layerIndex == 2 ? seq.next(10, width - 70) : seq.next(-spread, spread),
              layerIndex == 2 ? seq.next(10, height - 70) : seq.next(-spread, spread),
              layerIndex == 2 ? 0 : seq.next(-6, 6),
              layerIndex == 2 ? 0 : seq.next(-6, 6),
              layerIndex == 2 ? 0 : seq.next(-0.05, 0.05),
              scale,
              alpha,
              source.width() / 2.0,
              source.height() / 2.0,
              layerIndex};
    bitmap->setAlpha(alpha);
    items_.push_back(item);
  };
  SurfaceRef puff = blob(48, 48, 0.6, 0.6, 0.6, 0.9);
  for (int i = 0; i < size.smoke; ++i) add(*world_, puff, seq.next(0.6, 1.6), seq.next(0.25, 0.7), 0);
  SurfaceRef bullet = paint(4, 10, [](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 0.9, 0.3);
    cairo_paint(cr);
  });
  for (int i = 0; i < size.bullets; ++i) add(*world_, bullet, 1, 1, 0);
  std::vector<SurfaceRef> planes;
  for (int i = 0; i < 6; ++i) planes.push_back(aircraft(40 + 16 * i, i / 5.0));
  for (int i = 0; i < size.aircraft; ++i) add(*world_, planes[size_t(i) % planes.size()], 1, 1, 0);
  SurfaceRef cloud = blob(256, 160, 1, 1, 1, 0.8);
  for (int i = 0; i < size.clouds; ++i) add(*clouds_, cloud, seq.next(1.2, 2), 0.5, 1);
  std::vector<SurfaceRef> icons;
  for (int i = 0; i < 3; ++i)
    icons.push_back(paint(24 + 20 * i, 24 + 20 * i, [i](cairo_t* cr) {
      cairo_set_source_rgba(cr, 0.9, 0.3 + 0.3 * i, 0.2, 0.85);
      cairo_paint(cr);
    }));
  for (int i = 0; i < size.hud; ++i) add(*hud_, icons[size_t(i) % icons.size()], 1, 1, 2);
  for (int i = 0; i < size.texts; ++i) {
    std::string text = "SCORE " + std::to_string(1000 * (i + 1));
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.size = 16;
    format.color = 0xFFFFFF;
    field->setDefaultTextFormat(format);
    field->setWidth(160);
    field->setHeight(24);
    field->setText(text);
    hud_->addChild(field);
    // Fields are 160 wide and start 180 apart. The raster stands in for the field in the quad
    // list, with no speed, spin or anchor.
    items_.push_back({field, textRaster(text), 20.0 + 180 * i, 8, 0, 0, 0, 1, 1, 0, 0, 2});
  }
  advance(0);
}

void PlayScene::advance(int frame) {
  // Positions are worked out from the frame number alone, not added up from the last call, so
  // frames can be asked for in any order.
  double angle = frame * 0.4 * M_PI / 180;
  Matrix worldM;
  // The turn comes first and the shift second, so the world rotates about its own origin, which
  // then lands on the screen's centre.
  worldM.rotate(angle);
  worldM.translate(width_ / 2.0, height_ / 2.0);
  world_->setMatrix(worldM);
  Matrix cloudM;
  cloudM.rotate(angle);
  cloudM.translate(width_ / 2.0 + frame * 0.5, height_ / 2.0);
  clouds_->setMatrix(cloudM);

  // The camera flies over the ground: the ground object moves back, its rectangle forward.
  double sx = kGroundStart + frame * 3.5, sy = kGroundStart + frame * 2.25;
  // The member is held as a DisplayObject, but the constructor made it a Shape, which this cast
  // relies on.
  auto& g = static_cast<Shape&>(*ground_).graphics();
  g.clear();
  g.beginBitmapFill(tile_, Matrix{}, true, true);
  g.drawRect(sx + groundArea_.x, sy + groundArea_.y, groundArea_.width, groundArea_.height);
  // This cancels the offset in the rectangle, which stays centred on the world's origin while the
  // tile pattern slides through it.
  ground_->setX(-sx);
  ground_->setY(-sy);

  quads_.clear();
  Quad ground;
  ground.source = tile_->surface();
  // Read after setX and setY, so it holds this frame's shift. The fill used an identity matrix, so
  // tile pixels and the area share one transform.
  ground.areaToScreen = ground_->matrix() * worldM;
  ground.toScreen = ground.areaToScreen;
  ground.repeat = true;
  ground.area = {sx + groundArea_.x, sy + groundArea_.y, groundArea_.width, groundArea_.height};
  quads_.push_back(ground);

  // The same value as the constructor's spread, so starting positions already lie inside the wrap
  // range and an item leaving on one side comes back on the other, off screen.
  double reach = groundArea_.width / 2 + 60;
  for (Item& item : items_) {
    Matrix m;
    if (item.layer == 2) {
      m.translate(item.baseX, item.baseY);
    } else {
      // The picture's centre goes to the origin first, so that scaling and turning leave it in
      // place.
      m.translate(-item.anchorX, -item.anchorY);
      m.scale(item.scale, item.scale);
      // The starting position also serves as the starting angle in radians, which points the items
      // in different directions.
      m.rotate(item.spin * frame + item.baseX);
      m.translate(wrap(item.baseX + item.speedX * frame, reach), wrap(item.baseY + item.speedY * frame, reach));
    }
    item.object->setMatrix(m);
    const Matrix& layer = item.layer == 0 ? worldM : item.layer == 1 ? cloudM : Matrix{};
    Quad q;
    q.source = item.source;
    // The item's own matrix applies first and its layer's second, as when the object is drawn
    // inside its parent.
    q.toScreen = m * layer;
    q.alpha = item.alpha;
    q.smooth = item.layer != 2;
    quads_.push_back(q);
  }
}

}  // namespace rt::testsupport
