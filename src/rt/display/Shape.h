/*
 * Wraps one drawing as display content: callers draw through graphics(), and bounds, hit tests,
 * rendering and the change counter are answered from it.
 */
#pragma once
// A display object that shows vector drawings and takes no input of its own.
#include "rt/display/DisplayObject.h"
#include "rt/display/Graphics.h"

namespace rt {

struct VectorRasterCache;

class Shape : public DisplayObject {
 public:
  std::string className() const override { return "Shape"; }
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
  bool hitTestContent(const Point& local, bool shapeFlag) const override;
  bool renderContent(const RenderRequest& request, ContentRaster& out) override;
  unsigned contentGeneration() const override { return graphics_.generation(); }
  void releaseContentRaster() override { cache_.reset(); }

 private:
  Graphics graphics_;
  // Handed to the rasteriser by renderContent and dropped by releaseContentRaster; shared_ptr lets
  // the type stay incomplete here.
  std::shared_ptr<VectorRasterCache> cache_;
};

}  // namespace rt
