#pragma once
// A draw list painted onto one target in horizontal bands on the shared band pool: each band
// has its own cairo context clipped to its rows, over the same target, and draws only the items
// that reach those rows. The result is the same, byte for byte, for any number of threads.
#include <cstdint>

#include "rt/geom/Rectangle.h"
#include "rt/render/Surface.h"

extern "C" {
typedef struct _cairo cairo_t;
}

namespace rt {

struct DrawList;
class BandPool;

// The band split used for a frame: rows [top, bottom) of band `index` of `count`.
struct BandRows {
  int top = 0, bottom = 0;
};
int bandCountFor(int threads, int height);
BandRows bandRows(int index, int count, int height);
// A fresh context on the target that paints only inside the band's rows.
cairo_t* createBandContext(const SurfaceRef& target, const BandRows& rows);

class BandedFrame {
 public:
  BandedFrame() = default;
  ~BandedFrame() { finish(); }
  BandedFrame(const BandedFrame&) = delete;
  BandedFrame& operator=(const BandedFrame&) = delete;

  // Starts clearing the target to the list's background and drawing the list; both must stay
  // unchanged, and every source surface in the list too, until finish() returns.
  void start(const DrawList& list, const SurfaceRef& target);
  // Waits for the bands (running the ones left on this thread); does nothing when none started.
  void finish();
  bool running() const { return list_ != nullptr; }

 private:
  void drawBand(int index);

  const DrawList* list_ = nullptr;
  BandPool* pool_ = nullptr;
  SurfaceRef target_;
  int bands_ = 0;
};

}  // namespace rt
