#include "game/library/Canvas.h"

#include <cairo.h>

#include <cmath>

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
  setColour(rgb, alpha);
  const double r = std::hypot(w, h);
  wrapped(x + w / 2, y + h / 2, r, [&](double px, double py) {
    cairo_rectangle(cr_, px - w / 2, py - h / 2, w, h);
    cairo_fill(cr_);
  });
}

void Canvas::blob(double x, double y, double r, std::uint32_t rgb, double alpha) {
  const double cr = ((rgb >> 16) & 0xFF) / 255.0, cg = ((rgb >> 8) & 0xFF) / 255.0, cb = (rgb & 0xFF) / 255.0;
  wrapped(x, y, r, [&](double px, double py) {
    cairo_pattern_t* p = cairo_pattern_create_radial(px, py, 0, px, py, r);
    cairo_pattern_add_color_stop_rgba(p, 0, cr, cg, cb, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, cr, cg, cb, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, cr, cg, cb, 0);
    cairo_set_source(cr_, p);
    cairo_new_path(cr_);
    cairo_arc(cr_, px, py, r, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
  });
}

std::shared_ptr<rt::BitmapData> Canvas::finish() {
  cairo_destroy(cr_);
  cr_ = nullptr;
  bitmap_->surface().markDirty();
  bitmap_->changed();
  return std::move(bitmap_);
}

}  // namespace skyrend::library
