// Pixel reads as hit tests make them: many points on one bitmap between its changes.
#include <benchmark/benchmark.h>

#include "rt/display/BitmapData.h"

namespace {

rt::BitmapData& aircraft() {
  static rt::BitmapData bitmap = [] {
    rt::BitmapData b(128, 128, true, 0);
    b.fillRect({32, 16, 64, 96}, 0xFF808080);
    return b;
  }();
  return bitmap;
}

// Points spread over the bitmap and a little outside it.
int coordinate(int i) { return (i * 37) % 160 - 16; }

void BM_GetPixel32(benchmark::State& state) {
  rt::BitmapData& b = aircraft();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.getPixel32(coordinate(i), coordinate(i + 11)));
    ++i;
  }
}
BENCHMARK(BM_GetPixel32);

void BM_IsTransparentAt(benchmark::State& state) {
  rt::BitmapData& b = aircraft();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.isTransparentAt(coordinate(i), coordinate(i + 11)));
    ++i;
  }
}
BENCHMARK(BM_IsTransparentAt);

void BM_AlphaViewIsTransparentAt(benchmark::State& state) {
  rt::BitmapData::AlphaView view = aircraft().alphaView();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(view.isTransparentAt(coordinate(i), coordinate(i + 11)));
    ++i;
  }
}
BENCHMARK(BM_AlphaViewIsTransparentAt);

}  // namespace
