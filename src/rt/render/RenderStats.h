#pragma once
// Counters of the renderer's cache work, for tests and benchmarks: how often each kind of
// raster was made, and how many vector raster caches are alive. Program thread only.
#include <cstdint>

namespace rt {

struct RenderStats {
  std::uint64_t vectorRasters = 0;  // vector drawings rasterised
  std::uint64_t textRasters = 0;    // text fields rasterised
  std::uint64_t tintRasters = 0;    // colour-transformed copies made
  std::uint64_t layerRasters = 0;   // filtered or masked layers drawn
  std::int64_t vectorCachesAlive = 0;
};

RenderStats& renderStats();

}  // namespace rt
