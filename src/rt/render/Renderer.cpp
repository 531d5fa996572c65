#include "rt/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "rt/display/BitmapData.h"
#include "rt/display/BitmapFilter.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"
#include "rt/image/ImageCodec.h"
#include "rt/log/Log.h"
#include "rt/render/RenderContent.h"
#include "rt/render/RenderCache.h"
#include "rt/render/RenderStats.h"

namespace rt {
namespace {

constexpr int kMaxLayerSide = 8192;

// Whether a colour transform needs more than a plain alpha paint.
bool needsTint(const ColorTransform& ct) { return !ct.isAlphaOnly() || ct.alphaMultiplier > 1; }

struct Walk {
  StageQuality quality;
  Rectangle cull;  // target pixels; empty: nothing is culled
  DrawList& out;
  Matrix targetFromStage;  // places masks that live elsewhere in the tree
};

void walk(DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Rectangle& clip, Walk& w, bool isRoot);

// Whether the object's own drawing lies wholly off the target or outside the clip, so it need
// not even be rasterised (unknown bounds count as on screen).
bool offScreen(const DisplayObject& o, const Matrix& m, const Rectangle& clip, const Walk& w) {
  if (w.cull.isEmpty()) return false;
  Rectangle local = o.contentBounds(true);
  if (local.isEmpty()) return false;
  Rectangle reach = m.transformRect(local);
  reach.inflate(2, 2);  // raster margins and filtering
  return !reach.intersects(w.cull) || (!clip.isEmpty() && !reach.intersects(clip));
}

// The object's own raster and its children, without its filters and mask.
void walkContents(DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Rectangle& clip, Walk& w) {
  RenderRequest request{m, matrixScale(m), w.quality};
  ContentRaster raster;
  if (!offScreen(o, m, clip, w) && o.renderContent(request, raster) && raster.surface) {
    DrawItem item;
    item.transform = raster.placement * m;
    item.repeat = raster.repeat;
    if (raster.repeat) {
      item.area = raster.area;
      item.areaToTarget = m;
      item.screenBounds = m.transformRect(raster.area);
    } else {
      item.screenBounds =
          item.transform.transformRect({0, 0, double(raster.surface.width()), double(raster.surface.height())});
    }
    bool onScreen = (w.cull.isEmpty() || item.screenBounds.intersects(w.cull)) &&
                    (clip.isEmpty() || item.screenBounds.intersects(clip));
    if (onScreen) {
      item.generation = o.contentGeneration();
      if (needsTint(ct)) {
        // Tinted once here and kept, so the draw is a plain copy.
        item.source = tintedRaster(raster.surface, o.contentGeneration(), ct, o.tintCache());
      } else {
        item.source = std::move(raster.surface);
        item.color = ct;
      }
      item.clip = clip;
      item.smoothing = raster.smoothing && w.quality != StageQuality::Low;
      item.bestFilter = w.quality == StageQuality::Best;
      w.out.items.push_back(std::move(item));
    }
  }
  if (auto* container = o.asContainer()) {
    for (const auto& child : container->children()) {
      ColorTransform childCt = ct;
      childCt.concat(child->colorTransform());
      walk(*child, child->placementMatrix() * m, childCt, clip, w, false);
    }
  }
}

// Draws an object's subtree into its own raster, applies its mask and filters, and adds the
// result as one item.
void addLayer(DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Rectangle& clip, Walk& w) {
  int extent = 0;
  for (const auto& f : o.filters())
    if (f) extent += f->extent();
  Rectangle area = m.transformRect(o.localBounds(true));
  area.inflate(extent, extent);
  if (!w.cull.isEmpty()) {
    Rectangle reach = w.cull;
    reach.inflate(extent, extent);
    area = area.intersection(reach);
  }
  if (area.isEmpty()) return;
  double left = std::floor(area.x), top = std::floor(area.y);
  int width = std::min(kMaxLayerSide, int(std::ceil(area.right()) - left));
  int height = std::min(kMaxLayerSide, int(std::ceil(area.bottom()) - top));
  Matrix shift{1, 0, 0, 1, -left, -top};
  Rectangle layerArea{0, 0, double(width), double(height)};

  // The subtree and mask as items placed within the layer; the layer is redrawn only when they,
  // the layer's size or the filters change.
  auto& cache = o.layerCache();
  if (!cache) cache = std::make_shared<LayerCache>();
  DrawList content, maskList;
  Walk innerWalk{w.quality, layerArea, content, w.targetFromStage * shift};
  walkContents(o, m * shift, ct, {}, innerWalk);
  if (const auto& mask = o.mask()) {
    Walk maskWalk{w.quality, layerArea, maskList, innerWalk.targetFromStage};
    walk(*mask, mask->concatenatedMatrix() * innerWalk.targetFromStage, ColorTransform{}, {}, maskWalk, true);
  }
  if (!cache->layer || cache->width != width || cache->height != height ||
      cache->filtersGeneration != o.filtersGeneration() || !cache->content.sameAs(content) ||
      !cache->mask.sameAs(maskList)) {
    SurfaceRef fresh = SurfaceRef::create(width, height);
    ++renderStats().layerRasters;
    cairo_t* cr = cairo_create(fresh.get());
    Renderer::drawList(content, cr);
    if (o.mask()) {
      cairo_push_group(cr);
      Renderer::drawList(maskList, cr);
      cairo_pattern_t* maskPattern = cairo_pop_group(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
      cairo_set_source(cr, maskPattern);
      cairo_paint(cr);
      cairo_pattern_destroy(maskPattern);
    }
    cairo_destroy(cr);
    fresh.flush();
    for (const auto& f : o.filters())
      if (f) f->apply(fresh);
    *cache = LayerCache{std::move(content), std::move(maskList), o.filtersGeneration(), width, height, fresh};
  }
  SurfaceRef layer = cache->layer;

  DrawItem item;
  item.source = std::move(layer);
  item.transform = Matrix{1, 0, 0, 1, left, top};
  item.clip = clip;
  item.screenBounds = {left, top, double(width), double(height)};
  w.out.items.push_back(std::move(item));
}

void walk(DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Rectangle& inheritedClip, Walk& w,
          bool isRoot) {
  if (!isRoot && (!o.visible() || o.isMask())) return;
  if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
  Rectangle clip = inheritedClip;
  if (const Rectangle* sr = o.scrollRect()) {
    // A rotated scroll rectangle clips to its bounding box.
    Rectangle visible = m.transformRect(*sr);
    clip = clip.isEmpty() ? visible : clip.intersection(visible);
    if (clip.isEmpty()) return;
  }
  if (!o.filters().empty() || o.mask()) return addLayer(o, m, ct, clip, w);
  walkContents(o, m, ct, clip, w);
}

bool isTranslation(const Matrix& m) { return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1; }

// Whether the area, placed on the target, covers the whole rectangle.
bool covers(const Matrix& areaToTarget, const Rectangle& area, const Rectangle& r) {
  Matrix toArea = areaToTarget.inverted();
  for (Point p : {Point{r.left(), r.top()}, Point{r.right(), r.top()}, Point{r.left(), r.bottom()},
                  Point{r.right(), r.bottom()}}) {
    Point q = toArea.transformPoint(p);
    if (q.x < area.left() || q.x > area.right() || q.y < area.top() || q.y > area.bottom()) return false;
  }
  return true;
}

// Sets the pattern's target-to-source matrix on pixman's 16.16 fixed-point grid, with the
// turning and scaling part on every other step of it. Cairo nudges its rounded matrix to agree
// with the exact one at the middle of each drawn area, and a band's area differs from the whole
// frame's; on this grid pixman maps any whole or half pixel exactly, so there is nothing to
// nudge and every band samples the same.
void setSourceMatrix(cairo_pattern_t* p, Matrix toSource) {
  for (double* v : {&toSource.a, &toSource.b, &toSource.c, &toSource.d}) *v = std::round(*v * 32768) / 32768;
  for (double* v : {&toSource.tx, &toSource.ty}) *v = std::round(*v * 65536) / 65536;
  cairo_matrix_t m{toSource.a, toSource.b, toSource.c, toSource.d, toSource.tx, toSource.ty};
  cairo_pattern_set_matrix(p, &m);
}

// A repeating source as one pattern over its area. Pixman works in 16.16 fixed point, so the
// pattern offset is wrapped into one tile: far scrolled grounds stay exact.
void drawRepeated(const DrawItem& item, cairo_t* cr) {
  const SurfaceRef& source = item.source;
  double clipX1, clipY1, clipX2, clipY2;
  cairo_clip_extents(cr, &clipX1, &clipY1, &clipX2, &clipY2);
  Rectangle visible = Rectangle::fromEdges(clipX1, clipY1, clipX2, clipY2);
  if (!covers(item.areaToTarget, item.area, visible)) {
    cairo_matrix_t am{item.areaToTarget.a, item.areaToTarget.b, item.areaToTarget.c, item.areaToTarget.d,
                      item.areaToTarget.tx, item.areaToTarget.ty};
    cairo_save(cr);
    cairo_transform(cr, &am);
    cairo_rectangle(cr, item.area.x, item.area.y, item.area.width, item.area.height);
    cairo_restore(cr);
    cairo_clip(cr);
  }
  Matrix toSource = item.transform.inverted();
  double w = source.width(), h = source.height();
  toSource.tx -= std::floor(toSource.tx / w) * w;
  toSource.ty -= std::floor(toSource.ty / h) * h;
  cairo_pattern_t* p = cairo_pattern_create_for_surface(source.get());
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, !item.smoothing ? CAIRO_FILTER_NEAREST : item.bestFilter ? CAIRO_FILTER_BEST : CAIRO_FILTER_BILINEAR);
  setSourceMatrix(p, toSource);
  cairo_set_source(cr, p);
  double alpha = item.color.alphaMultiplier;
  if (alpha < 1) cairo_paint_with_alpha(cr, std::max(0.0, alpha));
  else cairo_paint(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

void Renderer::buildDrawList(DisplayObject& root, const Matrix& toTarget, const ColorTransform& color,
                             StageQuality quality, const Rectangle& cull, DrawList& out) {
  Walk w{quality, cull, out, root.concatenatedMatrix().inverted() * toTarget};
  walk(root, toTarget, color, {}, w, true);
}

void Renderer::drawList(const DrawList& list, cairo_t* cr, const Rectangle& band) {
  for (const DrawItem& item : list.items) {
    if (!item.source) continue;
    if (!band.isEmpty() && !(item.screenBounds.bottom() + 3 > band.top() && item.screenBounds.top() - 3 < band.bottom()))
      continue;
    cairo_save(cr);
    if (!item.clip.isEmpty()) {
      cairo_rectangle(cr, item.clip.x, item.clip.y, item.clip.width, item.clip.height);
      cairo_clip(cr);
    }
    if (item.repeat) {
      drawRepeated(item, cr);
      cairo_restore(cr);
      continue;
    }
    Matrix t = item.transform;
    bool smooth = item.smoothing;
    if (isTranslation(t)) {
      // Unscaled rasters land on whole pixels, sharp: bitmaps always (pixel snapping), smoothed
      // content when it is already there; smoothed content between pixels keeps its sub-pixel
      // place, so slow movement stays smooth.
      bool whole = std::abs(t.tx - std::round(t.tx)) < 1e-6 && std::abs(t.ty - std::round(t.ty)) < 1e-6;
      if (!smooth || whole) {
        t.tx = std::round(t.tx);
        t.ty = std::round(t.ty);
        smooth = false;
      }
    }
    const ColorTransform& ct = item.color;
    bool plainAlpha = !needsTint(ct);
    SurfaceRef source = plainAlpha ? item.source : tintSurface(item.source, ct);
    // The quad's whole-pixel bounds as a clip region, then a plain paint of the transformed
    // raster: no path mask to build, so cairo takes its direct transformed-image path. Outside
    // the raster the pattern is transparent; filtering gives turned edges their softness.
    Rectangle reach = t.transformRect({0, 0, double(source.width()), double(source.height())});
    cairo_rectangle(cr, std::floor(reach.x) - 1, std::floor(reach.y) - 1, std::ceil(reach.width) + 2,
                    std::ceil(reach.height) + 2);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(source.get());
    setSourceMatrix(p, t.inverted());
    cairo_pattern_set_filter(p, !smooth ? CAIRO_FILTER_NEAREST : item.bestFilter ? CAIRO_FILTER_BEST : CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, p);
    if (plainAlpha && ct.alphaMultiplier < 1) cairo_paint_with_alpha(cr, std::max(0.0, ct.alphaMultiplier));
    else cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
}

bool Renderer::sameAsLastDrawn(int width, int height) const {
  return width == drawnWidth_ && height == drawnHeight_ && list_.background == drawn_.background &&
         list_.sameAs(drawn_);
}

bool Renderer::beginRender(Stage& stage, const SurfaceRef& target, Redraw redraw) {
  frame_.finish();
  list_.clear();
  list_.background = 0xFF000000 | stage.color();
  int width = target.width(), height = target.height();
  Rectangle cull{0, 0, double(width), double(height)};
  buildDrawList(stage, stage.contentMatrixFor(width, height), ColorTransform{}, stage.qualityLevel(), cull, list_);
  if (redraw == Redraw::WhenChanged && sameAsLastDrawn(width, height)) {
    ++renderStats().framesUnchanged;
    return false;
  }
  // Copied, not swapped: the next frame's list is built into list_'s storage again.
  drawn_ = list_;
  drawnWidth_ = width;
  drawnHeight_ = height;
  ++renderStats().framesDrawn;
  frame_.start(list_, target);
  return true;
}

std::shared_ptr<BitmapData> Renderer::renderToBitmap(Stage& stage, int width, int height) {
  if (width <= 0) width = stage.windowWidth();
  if (height <= 0) height = stage.windowHeight();
  auto bitmap = std::make_shared<BitmapData>(std::max(1, width), std::max(1, height), false, 0xFF000000);
  render(stage, bitmap->surface());
  bitmap->changed();
  return bitmap;
}

bool Renderer::writeScreenshot(Stage& stage, const std::string& path, int width, int height) {
  return writePng(*renderToBitmap(stage, width, height), path);
}

}  // namespace rt
