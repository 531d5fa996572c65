// How long a play-like frame takes, drawn through the display tree and, for comparison, by a
// hand-written loop painting the same quads straight with cairo on the same bands and threads.
// Prints per-frame medians, the cores it may use (and the machine's count), the speed-up from 1 to 8 threads and, last,
// tree_vs_raw_ratio=R (720p at 8 threads).
#include <cairo.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "rt/display/Stage.h"
#include "rt/render/BandPool.h"
#include "rt/render/BandedFrame.h"
#include "rt/render/PlayScene.h"
#include "rt/render/Renderer.h"

namespace {

using rt::testsupport::PlayScene;
using Clock = std::chrono::steady_clock;

// Frames 0 to 14 are drawn but not recorded; frames 15 to 104 give the 90 samples of each median.
constexpr int kWarmUpFrames = 15;
constexpr int kMeasuredFrames = 90;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy because it sorts. With an even count it returns the upper of the two middle values:
// of 90 samples, the one at index 45.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Cairo wants the matrix from screen to picture, hence the inverse. For a repeating picture the
// offset is brought into one tile, which leaves the pattern unchanged: with a width of 256, a tx
// of -300 becomes -300 + 512 = 212. Pass both wrap sizes or neither, since a positive width alone
// would divide by a zero height.
void setInverse(cairo_pattern_t* p, const rt::Matrix& toScreen, double wrapWidth = 0, double wrapHeight = 0) {
  rt::Matrix inv = toScreen.inverted();
  if (wrapWidth > 0) {
    inv.tx -= std::floor(inv.tx / wrapWidth) * wrapWidth;
    inv.ty -= std::floor(inv.ty / wrapHeight) * wrapHeight;
  }
  cairo_matrix_t m{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
  cairo_pattern_set_matrix(p, &m);
}

// One band of the frame, painted quad by quad.
void paintBand(const PlayScene& scene, const rt::SurfaceRef& target, const rt::BandRows& rows) {
  // Each band has a context of its own, because bands may be painted on different threads and a
  // cairo_t can't be shared between them.
  cairo_t* cr = rt::createBandContext(target, rows);
  cairo_set_source_rgb(cr, 0x20 / 255.0, 0x30 / 255.0, 0x40 / 255.0);
  cairo_paint(cr);
  for (const PlayScene::Quad& q : scene.quads()) {
    double w = q.source.width(), h = q.source.height();
    rt::Rectangle reach = q.toScreen.transformRect({0, 0, w, h});
    // Skips quads that miss this band, with a pixel to spare above and below for smoothed edges.
    // If the band's top is 90, a quad ending at 88 is skipped and one ending at 89 is painted.
    // Repeating quads fill the whole target, so they are never skipped.
    if (!q.repeat && (reach.bottom() + 1 < rows.top || reach.top() - 1 > rows.bottom || reach.right() < 0 ||
                      reach.left() > target.width()))
      continue;
    cairo_pattern_t* p = cairo_pattern_create_for_surface(q.source.get());
    cairo_pattern_set_filter(p, q.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (q.repeat) {
      cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
      setInverse(p, q.toScreen, w, h);
      cairo_set_source(cr, p);
      cairo_paint(cr);
    } else {
      cairo_save(cr);
      // Whole-pixel box round the quad with room for its soft edges. An x of 10.6 and a width of
      // 20.5 give 9 to 32, which covers the real end at 31.1.
      cairo_rectangle(cr, std::floor(reach.x) - 1, std::floor(reach.y) - 1, std::ceil(reach.width) + 2,
                      std::ceil(reach.height) + 2);
      cairo_clip(cr);
      setInverse(p, q.toScreen);
      cairo_set_source(cr, p);
      if (q.alpha < 1) cairo_paint_with_alpha(cr, q.alpha);
      else cairo_paint(cr);
      // A clip can only shrink, so without this restore the next quad would be cut to this one's
      // box.
      cairo_restore(cr);
    }
    cairo_pattern_destroy(p);
  }
  cairo_destroy(cr);
}

// Cairo requires the flush before and the dirty mark after pixels are changed other than through
// the surface's own contexts. The band count follows the shared pool, so setRenderThreads must
// have run first.
void paintRaw(const PlayScene& scene, const rt::SurfaceRef& target) {
  target.flush();
  rt::BandPool& pool = rt::BandPool::shared();
  int bands = rt::bandCountFor(pool.threads(), target.height());
  pool.run(bands, [&](int i) { paintBand(scene, target, rt::bandRows(i, bands, target.height())); });
  target.markDirty();
}

struct Result {
  double tree = 0, walk = 0, raw = 0;
};

// Every call builds a new scene and advances it through the same frame numbers, so runs with
// different thread counts draw comparable work. The two painters have separate targets.
Result measure(int width, int height, int threads) {
  rt::setRenderThreads(threads);
  auto stage = std::make_shared<rt::Stage>();
  PlayScene scene(*stage, width, height);
  rt::Renderer renderer;
  rt::SurfaceRef treeTarget = rt::SurfaceRef::create(width, height);
  rt::SurfaceRef rawTarget = rt::SurfaceRef::create(width, height);
  std::vector<double> tree, walk, raw;
  for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
    scene.advance(frame);
    double walked = 0, drawn = 0, painted = 0;
    auto drawTree = [&] {
      auto start = Clock::now();
      // The walk is timed up to the end of beginRender and the clock runs on, so the tree time
      // includes the walk.
      renderer.beginRender(*stage, treeTarget);
      walked = msSince(start);
      renderer.finishRender();
      drawn = msSince(start);
    };
    auto drawRaw = [&] {
      auto start = Clock::now();
      paintRaw(scene, rawTarget);
      painted = msSince(start);
    };
    // Each goes first every other frame, so neither always inherits the other's warm caches.
    if (frame % 2) {
      drawTree();
      drawRaw();
    } else {
      drawRaw();
      drawTree();
    }
    if (frame < kWarmUpFrames) continue;
    tree.push_back(drawn);
    walk.push_back(walked);
    raw.push_back(painted);
  }
  return {median(tree), median(walk), median(raw)};
}

// The cores this process may run on (its affinity mask), which a container or taskset may hold
// below the machine's count.
int usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // If the mask can't be read, the machine's count stands in for it.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return int(std::thread::hardware_concurrency());
  return CPU_COUNT(&set);
}

// The first field of /proc/loadavg is the one-minute average. If the file can't be opened, the
// string stays empty and "unknown" is printed.
std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one.empty() ? "unknown" : one;
}

}  // namespace

int main() {
  std::printf("usable_cores=%d machine_cores=%u load_average_1min=%s\n", usableCores(),
              std::thread::hardware_concurrency(), loadAverage().c_str());
  std::map<std::pair<int, int>, Result> results;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    // The summaries below look up 1 and 8 threads at both heights. Dropping either from this list
    // would make the map insert a zeroed Result and spoil the division.
    for (int threads : {1, 2, 4, 8}) {
      Result r = measure(w, h, threads);
      results[{h, threads}] = r;
      std::printf("%dx%d threads=%d tree_ms=%.2f (walk_ms=%.2f) raw_ms=%.2f ratio=%.3f\n", w, h, threads, r.tree,
                  r.walk, r.raw, r.tree / r.raw);
      std::fflush(stdout);
    }
  }
  for (int h : {720, 1080})
    std::printf("speedup_1_to_8_%dp tree=%.2fx raw=%.2fx\n", h, results[{h, 1}].tree / results[{h, 8}].tree,
                results[{h, 1}].raw / results[{h, 8}].raw);
  std::printf("load_average_1min_after=%s\n", loadAverage().c_str());
  // Above 1 the display tree is slower than the hand-written loop: 6 ms against 5 ms prints 1.200.
  std::printf("tree_vs_raw_ratio=%.3f\n", results[{720, 8}].tree / results[{720, 8}].raw);
  return 0;
}
