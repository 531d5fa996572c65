/*
 * Reads, writes, copies and draws pixels on one premultiplied ARGB32 cairo surface. Calls that
 * need pixels go through check() first, so they throw once dispose() has emptied the surface.
 * Direct memory work follows a fixed order: flush before touching pixels, markDirty after writing,
 * then changed(), whose new generation makes isTransparentAt take a fresh view. Both draw
 * overloads turn their source into a DrawList and leave the cairo work to paint().
 */
#include "rt/display/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "rt/display/BitmapLimits.h"
#include "rt/display/DisplayObject.h"
#include "rt/geom/Premultiplied.h"
#include "rt/render/Renderer.h"
#include "rt/value/Error.h"
#include "rt/value/Value.h"

namespace rt {
namespace {

[[noreturn]] void invalid() { throw ArgumentError("Invalid BitmapData.", 2015); }

// Source pixel `s` over destination `d`, both premultiplied.
std::uint32_t over(std::uint32_t s, std::uint32_t d) {
  // The share of the destination that still shows. Example: 0x80800000 over 0xFF0000FF gives inv
  // 127 and the result 0xFF80007F.
  std::uint32_t inv = 255 - (s >> 24);
  if (inv == 0) return s;
  auto ch = [&](int shift) {
    // Adding 127 before the division rounds to nearest. The sum passes 255 only when a source
    // colour exceeds its own alpha; the min then keeps it from spilling into the next channel.
    std::uint32_t v = ((s >> shift) & 0xFF) + (((d >> shift) & 0xFF) * inv + 127) / 255;
    return std::min<std::uint32_t>(255, v) << shift;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

// Integer pixel bounds of a rectangle clipped to width x height.
struct PixelRect {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Both edges are floored, so x 0.5 with width 2 covers columns 0 and 1. A negative width or height
// gives an empty result.
PixelRect clipped(const Rectangle& r, int w, int h) {
  // A non-finite edge counts as 0, so an infinite width selects nothing. The clamp keeps the cast
  // to int within range.
  auto cut = [](double v) { return std::isfinite(v) ? int(std::clamp(std::floor(v), -1e9, 1e9)) : 0; };
  return {std::max(0, cut(r.x)), std::max(0, cut(r.y)), std::min(w, cut(r.x + r.width)),
          std::min(h, cut(r.y + r.height))};
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor) : transparent_(transparent) {
  // The size is tested before anything is allocated.
  if (!fitsBitmapLimits(width, height)) invalid();
  surface_ = SurfaceRef::create(width, height);
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) invalid();
  // Going through fillRect applies the opaque rule to the fill colour too.
  fillRect(rect(), fillColor);
}

BitmapData::BitmapData(SurfaceRef surface, bool transparent) : surface_(std::move(surface)), transparent_(transparent) {
  // The null test must come first, as the cairo calls need a surface. The pixels are taken as they
  // are: nothing here forces alpha on an opaque wrapper.
  if (!surface_ || cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_image_surface_get_format(surface_.get()) != CAIRO_FORMAT_ARGB32)
    invalid();
}

void BitmapData::check() const {
  if (!surface_) invalid();
}

int BitmapData::width() const {
  check();
  return surface_.width();
}

int BitmapData::height() const {
  check();
  return surface_.height();
}

const SurfaceRef& BitmapData::surface() const {
  check();
  return surface_;
}

// Neither checks bounds nor flushes; callers do both beforehand. The stride is in bytes, so the
// offset is added before the cast to pixels. It hands out writable memory from a const method
// because the pixels belong to the surface, not to this object's fields.
std::uint32_t* BitmapData::row(int y) const {
  return reinterpret_cast<std::uint32_t*>(surface_.data() + std::ptrdiff_t(y) * surface_.stride());
}

std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  check();
  // Tested after check(), so a disposed bitmap throws even for a point outside.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  surface_.flush();
  return unpremultiply(row(y)[x]);
}

BitmapData::AlphaView BitmapData::alphaView() const {
  check();
  surface_.flush();
  AlphaView view;
  // A raw pointer: the view holds no reference that would keep the surface alive.
  view.pixels_ = surface_.data();
  view.width_ = surface_.width();
  view.height_ = surface_.height();
  view.stride_ = surface_.stride();
  return view;
}

// viewGeneration_ starts at 0 and generation_ at 1, so the first read takes a view. On a disposed
// bitmap alphaView() throws before anything is stored here.
void BitmapData::refreshAlphaView() const {
  view_ = alphaView();
  viewGeneration_ = generation_;
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
  check();
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  surface_.flush();
  // Alpha is stored unscaled, so the top byte can be used as it is. At alpha 0 the new colour is
  // lost, since premultiplying turns it into 0.
  std::uint32_t a = row(y)[x] >> 24;
  setPixel32(x, y, (a << 24) | (rgb & 0xFFFFFF));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  check();
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  // Must come before premultiply, or the colour would be darkened by the alpha being dropped:
  // 0x80FF0000 is stored as 0xFFFF0000 in an opaque bitmap.
  if (!transparent_) argb |= 0xFF000000;
  surface_.flush();
  row(y)[x] = premultiply(argb);
  surface_.markDirty();
  changed();
}

// Replaces the pixels, alpha included, without blending. An area that clips to nothing leaves the
// generation alone.
void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
  check();
  if (!transparent_) argb |= 0xFF000000;
  PixelRect p = clipped(r, width(), height());
  if (p.empty()) return;
  surface_.flush();
  std::uint32_t v = premultiply(argb);
  for (int y = p.y0; y < p.y1; ++y) std::fill(row(y) + p.x0, row(y) + p.x1, v);
  surface_.markDirty();
  changed();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            const BitmapData* alphaBitmap, const Point& alphaPoint, bool mergeAlpha) {
  check();
  source.check();
  PixelRect s = clipped(sourceRect, source.width(), source.height());
  // What clipping cut off the source's left or top moves the destination by as much: sourceRect.x
  // -3 with destPoint.x 10 starts reading at column 0 and writing at 13.
  int dx = int(std::floor(destPoint.x)) + (s.x0 - int(std::floor(sourceRect.x)));
  int dy = int(std::floor(destPoint.y)) + (s.y0 - int(std::floor(sourceRect.y)));
  if (s.empty()) return;
  // Copy through a snapshot so a bitmap can copy onto itself.
  int w = s.x1 - s.x0, h = s.y1 - s.y0;
  std::vector<std::uint32_t> block(std::size_t(w) * h);
  source.surface_.flush();
  for (int y = 0; y < h; ++y) std::copy_n(source.row(s.y0 + y) + s.x0, w, block.begin() + std::ptrdiff_t(y) * w);
  if (alphaBitmap) {
    alphaBitmap->check();
    alphaBitmap->surface_.flush();
    // alphaPoint matches the source rectangle's corner, also where that corner lies outside the source.
    int ax = int(std::floor(alphaPoint.x)) + (s.x0 - int(std::floor(sourceRect.x)));
    int ay = int(std::floor(alphaPoint.y)) + (s.y0 - int(std::floor(sourceRect.y)));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int px = ax + x, py = ay + y;
        // Outside the alpha bitmap the factor is 0, so those pixels are copied as fully
        // transparent.
        std::uint32_t m = (px >= 0 && py >= 0 && px < alphaBitmap->width() && py < alphaBitmap->height())
                              ? alphaBitmap->row(py)[px] >> 24
                              : 0;
        std::uint32_t& v = block[std::size_t(y) * w + x];
        // All four channels are scaled because the colours are premultiplied: 0xFF804020 with m
        // 128 becomes 0x80402010. This works on the block before any destination write, so the
        // alpha bitmap may also be this one.
        auto ch = [&](int shift) { return ((((v >> shift) & 0xFF) * m + 127) / 255) << shift; };
        v = ch(24) | ch(16) | ch(8) | ch(0);
      }
    }
  }
  surface_.flush();
  for (int y = 0; y < h; ++y) {
    int ty = dy + y;
    if (ty < 0 || ty >= height()) continue;
    for (int x = 0; x < w; ++x) {
      int tx = dx + x;
      // The destination is clipped pixel by pixel, as only the source rectangle was clipped above.
      if (tx < 0 || tx >= width()) continue;
      std::uint32_t v = block[std::size_t(y) * w + x];
      std::uint32_t& d = row(ty)[tx];
      if (mergeAlpha) v = over(v, d);
      // Restores the full colour before forcing alpha: 0x80800000 becomes 0xFFFF0000 rather than a
      // dark red. At alpha 0xFF the plain and premultiplied values are equal, so the result can be
      // stored directly. After a merge onto an opaque pixel alpha is already 255 and nothing
      // changes.
      if (!transparent_) v = unpremultiply(v) | 0xFF000000;
      d = v;
    }
  }
  surface_.markDirty();
  changed();
}

namespace {

// Erase keeps the destination where the source is absent, Alpha keeps it where the source is
// present; neither adds source colour. Normal and Layer leave the switch for plain OVER.
cairo_operator_t blendOperator(BlendMode b) {
  switch (b) {
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
    case BlendMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::HardLight: return CAIRO_OPERATOR_HARD_LIGHT;
    case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Alpha: return CAIRO_OPERATOR_DEST_IN;
    case BlendMode::Normal:
    case BlendMode::Layer: break;
  }
  return CAIRO_OPERATOR_OVER;
}

}  // namespace

// The draw overloads call this after check() and with a non-empty area.
void BitmapData::paint(const DrawList& list, BlendMode blend, const Rectangle& area) {
  surface_.flush();
  cairo_t* cr = cairo_create(surface_.get());
  cairo_rectangle(cr, area.x, area.y, area.width, area.height);
  // The clip also limits DEST_IN, which would otherwise clear everything outside the source across
  // the whole surface.
  cairo_clip(cr);
  bool grouped = blend != BlendMode::Normal && blend != BlendMode::Layer;
  // The items are first composed in a temporary group, so the blend applies once to the finished
  // picture. Drawn one by one, overlapping items would multiply or erase twice where they meet.
  if (grouped) cairo_push_group(cr);
  Renderer::drawList(list, cr);
  if (grouped) {
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, blendOperator(blend));
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  surface_.markDirty();
  // Only erasing blends can take alpha away; an opaque bitmap stays opaque.
  if (!transparent_ && (blend == BlendMode::Erase || blend == BlendMode::Alpha)) {
    surface_.flush();
    // Walks the whole bitmap, not just the area; pixels already at alpha 0xFF keep their value.
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) row(y)[x] = unpremultiply(row(y)[x]) | 0xFF000000;
    surface_.markDirty();
  }
  changed();
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      BlendMode blend, const Rectangle* clipRect, bool smoothing, std::optional<StageQuality> quality) {
  check();
  Rectangle area = clipRect ? clipRect->intersection(rect()) : rect();
  // Nothing is rendered and the generation stays the same when the clip misses the bitmap.
  if (area.isEmpty()) return;
  StageQuality q = quality.value_or(defaultDrawQuality());
  DrawList list;
  Renderer::buildDrawList(source, matrix, colorTransform ? *colorTransform : ColorTransform{}, q, area, list);
  SurfaceRef snapshot;
  for (DrawItem& item : list.items) {
    // Only ever switches smoothing on: passing false leaves each item's own setting, and Low
    // quality ignores the request.
    if (smoothing && q != StageQuality::Low) item.smoothing = true;
    // A bitmap of this very data inside the source is drawn from a copy.
    if (item.source.get() == surface_.get()) {
      // Made at the first match and shared by later ones, so the bitmap is cloned at most once per
      // draw.
      if (!snapshot) snapshot = clone()->surface_;
      item.source = snapshot;
    }
  }
  paint(list, blend, area);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      BlendMode blend, const Rectangle* clipRect, bool smoothing, std::optional<StageQuality> quality) {
  check();
  source.check();
  Rectangle area = clipRect ? clipRect->intersection(rect()) : rect();
  if (area.isEmpty()) return;
  StageQuality q = quality.value_or(defaultDrawQuality());
  DrawItem item;
  // A bitmap drawn onto itself is drawn from a copy.
  item.source = &source == this ? clone()->surface_ : source.surface_;
  item.transform = matrix;
  item.color = colorTransform ? *colorTransform : ColorTransform{};
  // Set outright here, as the single item has no earlier smoothing setting to keep.
  item.smoothing = smoothing && q != StageQuality::Low;
  item.bestFilter = q == StageQuality::Best;
  item.screenBounds = matrix.transformRect(source.rect());
  DrawList list;
  list.items.push_back(std::move(item));
  paint(list, blend, area);
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
  check();
  PixelRect p = clipped(r, width(), height());
  if (p.empty()) return;
  surface_.flush();
  for (int y = p.y0; y < p.y1; ++y) {
    for (int x = p.x0; x < p.x1; ++x) {
      std::uint32_t v = ct.applyPremultiplied(row(y)[x]);
      // The transform may lower alpha, so an opaque bitmap gets its full colour back before alpha
      // is forced to 0xFF.
      row(y)[x] = transparent_ ? v : (unpremultiply(v) | 0xFF000000);
    }
  }
  surface_.markDirty();
  changed();
}

Rectangle BitmapData::getColorBoundsRect(std::uint32_t mask, std::uint32_t color, bool findColor) const {
  check();
  surface_.flush();
  // Starts inside out, so the first hit sets all four edges, and x1 still at -1 means there was
  // none.
  int x0 = width(), y0 = height(), x1 = -1, y1 = -1;
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      // The colour is masked as well, so its bits outside the mask are ignored. The comparison
      // uses un-premultiplied values.
      bool match = (unpremultiply(row(y)[x]) & mask) == (color & mask);
      if (match != findColor) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  // The far edges are exclusive: a single hit at (3, 4) gives a 1 x 1 rectangle.
  return Rectangle::fromEdges(x0, y0, x1 + 1, y1 + 1);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  check();
  auto copy = std::make_shared<BitmapData>(width(), height(), transparent_, 0);
  surface_.flush();
  // Stored values are copied raw, so no rounding is added. The copy has taken no alpha view yet,
  // so its generation need not change.
  for (int y = 0; y < height(); ++y) std::copy_n(row(y), width(), copy->row(y));
  copy->surface_.markDirty();
  return copy;
}

void BitmapData::dispose() {
  surface_ = SurfaceRef();
  // The view's raw pointer must not outlive the surface. The changed() below makes the next
  // isTransparentAt retake the view and so throw. Without a check() here, disposing twice is
  // allowed.
  view_ = {};
  changed();
}

std::shared_ptr<BitmapData> BitmapData::placeholder(int width, int height) {
  // Sizes below 1 are raised to 1; too large ones still throw in the constructor.
  auto b = std::make_shared<BitmapData>(std::max(1, width), std::max(1, height), true, 0xFFFF00FF);
  constexpr int kCell = 8;
  for (int y = 0; y < b->height(); y += kCell)
    for (int x = (y / kCell % 2) * kCell; x < b->width(); x += 2 * kCell) b->fillRect({double(x), double(y), kCell, kCell}, 0xFF000000);
  return b;
}

Value BitmapData::getProperty(const std::string& n) const {
  // width and height throw on a disposed bitmap, while transparent still answers.
  if (n == "width") return width();
  if (n == "height") return height();
  if (n == "transparent") return transparent_;
  return Object::getProperty(n);
}

bool BitmapData::hasProperty(const std::string& n) const {
  return n == "width" || n == "height" || n == "transparent" || Object::hasProperty(n);
}

}  // namespace rt
