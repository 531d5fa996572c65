#pragma once
// Counters of the renderer's work, for tests and benchmarks: how often each kind of raster was
// made, how many vector raster caches are alive, and how many frames were drawn, skipped as
// unchanged and presented. Program thread only.
#include <cstdint>

namespace rt {

struct RenderStats {
  std::uint64_t vectorRasters = 0;  // vector drawings rasterised
  std::uint64_t textRasters = 0;    // text fields rasterised
  std::uint64_t tintRasters = 0;    // colour-transformed copies made
  std::uint64_t layerRasters = 0;   // filtered or masked layers drawn
  std::uint64_t framesDrawn = 0;      // frames the renderer drew
  std::uint64_t framesUnchanged = 0;  // frames not drawn: the same as the last one drawn
  std::uint64_t framesPresented = 0;  // frames shown in a window
  std::int64_t vectorCachesAlive = 0;
};

RenderStats& renderStats();

}  // namespace rt
