#pragma once
// Draws a stage (or any display object) onto an ARGB32 target: builds the frame's draw list from
// the tree (rasterising vector content and filtered subtrees into cached bitmaps, culling what
// lies outside the target) and draws the list with cairo.
#include <memory>
#include <string>

#include "rt/display/StageQuality.h"
#include "rt/geom/ColorTransform.h"
#include "rt/geom/Matrix.h"
#include "rt/render/BandedFrame.h"
#include "rt/render/DrawList.h"

extern "C" {
typedef struct _cairo cairo_t;
}

namespace rt {

class DisplayObject;
class Stage;
class BitmapData;

// Whether a frame that would draw what the last one drew is drawn again.
enum class Redraw {
  Always,
  // Skipped when the list has the same items over the same rasters (and raster contents), the
  // same background and the same target size as the last list drawn: the caller keeps that
  // frame's picture and shows it again.
  WhenChanged,
};

class Renderer {
 public:
  // Renders the stage at its content matrix for the target's size, cleared to the stage colour,
  // in bands on renderThreads() threads; false when `redraw` let it skip an unchanged frame.
  bool render(Stage& stage, const SurfaceRef& target, Redraw redraw = Redraw::Always) {
    bool drawn = beginRender(stage, target, redraw);
    finishRender();
    return drawn;
  }
  // The same in two halves: builds the draw list (caches refreshed on this thread) and starts
  // the bands; the caller may do other work, touching neither the tree nor the target, until
  // finishRender() returns.
  bool beginRender(Stage& stage, const SurfaceRef& target, Redraw redraw = Redraw::Always);
  void finishRender() { frame_.finish(); }
  // Renders the stage into a new bitmap of the given window size (the stage's window size when 0).
  std::shared_ptr<BitmapData> renderToBitmap(Stage& stage, int width = 0, int height = 0);
  // Renders and writes a PNG; false (and a log line) when the file cannot be written.
  bool writeScreenshot(Stage& stage, const std::string& path, int width = 0, int height = 0);

  // Flattens an object's subtree into items; `root` is drawn at `toTarget` with `color`
  // (its own placement is not applied). Items outside `cull` (when not empty) are dropped.
  static void buildDrawList(DisplayObject& root, const Matrix& toTarget, const ColorTransform& color,
                            StageQuality quality, const Rectangle& cull, DrawList& out);
  // Draws every item onto the target (the background is not painted); with a band, only the
  // items reaching it (the context must be clipped to it).
  static void drawList(const DrawList& list, cairo_t* target, const Rectangle& band = {});

  const DrawList& lastDrawList() const { return list_; }

 private:
  bool sameAsLastDrawn(int width, int height) const;

  DrawList list_;
  // The last list drawn, held so that its rasters stay alive (and their addresses unique) for
  // the comparison with the next one.
  DrawList drawn_;
  int drawnWidth_ = 0, drawnHeight_ = 0;
  BandedFrame frame_;
};

}  // namespace rt
