/*
 * Answers hit tests and rendering from one drawing; with shapeFlag the drawing itself is tested,
 * otherwise its bounds, strokes included.
 */
#include "rt/display/Shape.h"

#include "rt/render/VectorRaster.h"

namespace rt {

bool Shape::hitTestContent(const Point& local, bool shapeFlag) const {
  return shapeFlag ? graphics_.hitTest(local.x, local.y) : graphics_.bounds(true).containsPoint(local);
}

bool Shape::renderContent(const RenderRequest& request, ContentRaster& out) {
  return rasteriseGraphics(graphics_, request, cache_, out);
}

}  // namespace rt
