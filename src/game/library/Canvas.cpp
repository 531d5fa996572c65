/*
 * Paints with cairo into a bitmap of its own. The mark helpers draw through wrapped(), which
 * repeats a mark across the edges so that tiles join, while drawVectors() replays a display tree
 * without wrapping. They share one cairo context, including its current path and source colour.
 * finish() has to come last, because it gives the bitmap away.
 */
#include "game/library/Canvas.h"

#include <cairo.h>

#include <cmath>

#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

namespace skyrend::library {

Canvas::Canvas(int width, int height, bool transparent)
    : w_(width), h_(height), bitmap_(std::make_shared<rt::BitmapData>(width, height, transparent, 0x00000000)) {
  bitmap_->surface().flush();
  cr_ = cairo_create(bitmap_->surface().get());
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
}

void Canvas::setColour(std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr_, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void Canvas::fill(std::uint32_t rgb) {
  setColour(rgb);
  cairo_paint(cr_);
}

// Tries the nine positions one tile apart and keeps those whose reach touches the canvas. On a
// canvas 256 px wide, x = 250 with r = 10 paints at 250 and at -6, but not at 506.
void Canvas::wrapped(double x, double y, double r, const std::function<void(double, double)>& paint) const {
  for (int dx = -1; dx <= 1; ++dx) {
    const double px = x + dx * w_;
    if (px + r < 0 || px - r > w_) continue;
    for (int dy = -1; dy <= 1; ++dy) {
      const double py = y + dy * h_;
      if (py + r < 0 || py - r > h_) continue;
      paint(px, py);
    }
  }
}

void Canvas::circle(double x, double y, double r, std::uint32_t rgb, double alpha) {
  setColour(rgb, alpha);
  wrapped(x, y, r, [&](double px, double py) {
    cairo_new_path(cr_);
    cairo_arc(cr_, px, py, r, 0, 2 * M_PI);
    cairo_fill(cr_);
  });
}

void Canvas::rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha) {
  Marks(*this, rgb, alpha).rect(x, y, w, h);
}

Canvas::Marks::Marks(Canvas& canvas, std::uint32_t rgb, double alpha) : canvas_(canvas), rgb_(rgb), alpha_(alpha) {
  // The batch gathers in the context's own current path, so nothing else may draw on this canvas
  // until it ends: circle(), for one, starts a new path and would drop the marks gathered so far.
  cairo_new_path(canvas_.cr_);
  cairo_set_fill_rule(canvas_.cr_, CAIRO_FILL_RULE_WINDING);
}

Canvas::Marks::~Marks() {
  // The colour is set only now because cairo uses the source in force at the fill. The batch must
  // end before finish() takes the context away.
  canvas_.setColour(rgb_, alpha_);
  cairo_fill(canvas_.cr_);
}

void Canvas::Marks::rect(double x, double y, double w, double h) {
  const double r = std::hypot(w, h);
  canvas_.wrapped(x + w / 2, y + h / 2, r, [&](double px, double py) {
    cairo_rectangle(canvas_.cr_, px - w / 2, py - h / 2, w, h);
  });
}

namespace {

constexpr int kBlobSide = 64;

// The fall-off of a soft blob as an alpha mask, made once: scaling a small mask is much
// quicker than a radial gradient per blob.
cairo_surface_t* blobMask() {
  static cairo_surface_t* const mask = [] {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kBlobSide, kBlobSide);
    cairo_t* cr = cairo_create(s);
    const double c = kBlobSide / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    return s;
  }();
  return mask;
}

}  // namespace

void Canvas::blob(double x, double y, double r, std::uint32_t rgb, double alpha) {
  wrapped(x, y, r, [&](double px, double py) {
    cairo_save(cr_);
    cairo_translate(cr_, px - r, py - r);
    // Fits the mask to the blob's diameter: r = 16 scales 64 px by 0.5. r must be above zero, as
    // cairo rejects a zero scale and the context then stays in error.
    cairo_scale(cr_, 2 * r / kBlobSide, 2 * r / kBlobSide);
    setColour(rgb, alpha);
    cairo_mask_surface(cr_, blobMask(), 0, 0);
    cairo_restore(cr_);
  });
}

void Canvas::drawVectors(rt::DisplayObject& root, const rt::Matrix& matrix) { drawVectors(root, matrix, 1.0); }

void Canvas::drawVectors(rt::DisplayObject& object, const rt::Matrix& parent, double parentAlpha) {
  const double alpha = parentAlpha * object.alpha();
  if (!object.visible() || alpha <= 0) return;
  const rt::Matrix m = object.matrix() * parent;
  const rt::Graphics* graphics = nullptr;
  if (auto* shape = dynamic_cast<rt::Shape*>(&object)) graphics = &shape->graphics();
  if (auto* sprite = dynamic_cast<rt::Sprite*>(&object)) graphics = &sprite->graphics();
  if (graphics && !graphics->empty()) {
    // Alpha multiplies down the tree and applies to each drawing on its own, as on stage.
    if (alpha < 1) cairo_push_group(cr_);
    cairo_save(cr_);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    // Replaces the context's matrix instead of adding to it, since m already includes the
    // placement of every ancestor.
    cairo_set_matrix(cr_, &cm);
    graphics->paint(cr_, rt::StageQuality::Best);
    cairo_restore(cr_);
    // Fading the finished group keeps overlapping fills within one drawing from showing through
    // each other. An object at 0.5 inside a parent at 0.5 is painted at 0.25.
    if (alpha < 1) {
      cairo_pop_group_to_source(cr_);
      cairo_paint_with_alpha(cr_, alpha);
    }
  }
  if (auto* container = object.asContainer())
    for (int i = 0; i < container->numChildren(); ++i) drawVectors(*container->getChildAt(i), m, alpha);
}

// Works once: the context and the bitmap pointer are both empty afterwards, so the canvas can't be
// painted on again and the destructor skips the context.
std::shared_ptr<rt::BitmapData> Canvas::finish() {
  cairo_destroy(cr_);
  cr_ = nullptr;
  bitmap_->surface().markDirty();
  bitmap_->changed();
  return std::move(bitmap_);
}

}  // namespace skyrend::library
