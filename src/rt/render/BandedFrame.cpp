#include "rt/render/BandedFrame.h"

#include <cairo.h>

#include <algorithm>

#include "rt/render/BandPool.h"
#include "rt/render/DrawList.h"
#include "rt/render/Renderer.h"

namespace rt {
namespace {

// More bands than threads, so a band crowded with sprites does not hold up the frame; not so
// thin that each band's share of the per-item work outweighs its pixels.
constexpr int kBandsPerThread = 4;
constexpr int kMinBandRows = 16;

}  // namespace

int bandCountFor(int threads, int height) {
  if (threads <= 1) return 1;
  return std::clamp(height / kMinBandRows, 1, threads * kBandsPerThread);
}

BandRows bandRows(int index, int count, int height) {
  return {int(std::int64_t(height) * index / count), int(std::int64_t(height) * (index + 1) / count)};
}

cairo_t* createBandContext(const SurfaceRef& target, const BandRows& rows) {
  cairo_t* cr = cairo_create(target.get());
  cairo_rectangle(cr, 0, rows.top, target.width(), rows.bottom - rows.top);
  cairo_clip(cr);
  return cr;
}

void BandedFrame::start(const DrawList& list, const SurfaceRef& target) {
  finish();
  list_ = &list;
  target_ = target;
  target_.flush();
  pool_ = &BandPool::shared();
  bands_ = bandCountFor(pool_->threads(), target.height());
  pool_->start(bands_, [this](int index) { drawBand(index); });
}

void BandedFrame::finish() {
  if (!list_) return;
  pool_->join();
  target_.markDirty();
  target_ = SurfaceRef();
  list_ = nullptr;
}

void BandedFrame::drawBand(int index) {
  BandRows rows = bandRows(index, bands_, target_.height());
  if (rows.bottom <= rows.top) return;
  cairo_t* cr = createBandContext(target_, rows);
  std::uint32_t bg = list_->background;
  cairo_set_source_rgb(cr, ((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0, (bg & 0xFF) / 255.0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  Renderer::drawList(*list_, cr, Rectangle{0, double(rows.top), double(target_.width()), double(rows.bottom - rows.top)});
  cairo_destroy(cr);
}

}  // namespace rt
