#pragma once
// The render protocol: how a display object supplies its own pixels to the draw list.
//
// Each frame the renderer walks the tree and, for every visible object, calls
//     bool DisplayObject::renderContent(const RenderRequest& request, ContentRaster& out)
// The object fills `out` with a premultiplied ARGB32 raster and `out.placement`, the matrix from
// raster pixels to the object's local space, and returns true; false means it draws nothing of
// its own (children are handled by the renderer either way). The renderer then draws the raster
// through placement * request.toScreen with the object's concatenated alpha and colour transform,
// clip and smoothing; the object never draws onto the target itself.
//
// Rasters are caches: keep the last one and return it again while the content and
// request.screenScale are unchanged (vector content may keep a raster while the scale stays
// within about a quarter of the one it was made at). When the content changes, make a new
// surface rather than drawing into the one handed out: the list may be drawn on several threads
// after the walk, and every surface in it must stay as it is until Renderer::render returns.
// renderContent runs on the program thread, so cairo/pango work there is safe.
//
// TextField: rasterise the layout at request.screenScale (pango on the program thread), e.g.
// a surface of ceil(w * s) x ceil(h * s) pixels with placement = scale(1/s) then translate to
// the text's local origin; set smoothing true.
#include "rt/display/StageQuality.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/Rectangle.h"
#include "rt/render/Surface.h"

namespace rt {

struct RenderRequest {
  Matrix toScreen;           // object-local space to target pixels
  double screenScale = 1;    // the larger axis scale of toScreen: raster at this many pixels per unit
  StageQuality quality = StageQuality::High;
};

struct ContentRaster {
  SurfaceRef surface;   // premultiplied ARGB32, never changed after it is handed out
  Matrix placement;     // raster pixels to local space
  bool smoothing = true;  // bilinear filtering wanted (bitmaps: their smoothing flag)
  // The surface repeats without end through placement and shows only inside `area` (local
  // space): a tiled ground as one pattern, however large.
  bool repeat = false;
  Rectangle area;
};

// The larger of the two axis scales of a matrix.
double matrixScale(const Matrix& m);

}  // namespace rt
