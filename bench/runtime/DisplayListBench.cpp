// What play does to a crowded layer every frame: a shot or puff put on top, added on top, taken
// off, and the index look-ups that follow, at the child counts of a busy world layer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "rt/display/Sprite.h"

namespace {

std::shared_ptr<rt::Sprite> layerOf(int children, std::vector<std::shared_ptr<rt::DisplayObject>>& kept) {
  auto layer = std::make_shared<rt::Sprite>();
  for (int i = 0; i < children; ++i) kept.push_back(layer->addChild(std::make_shared<rt::Sprite>()));
  return layer;
}

// One object from the back of the list put on top, then its index read back.
void BM_PutOnTop(benchmark::State& state) {
  std::vector<std::shared_ptr<rt::DisplayObject>> kept;
  auto layer = layerOf(int(state.range(0)), kept);
  int last = layer->numChildren() - 1;
  for (auto _ : state) {
    rt::DisplayObject* back = layer->getChildAt(0).get();
    layer->setChildIndex(back, last);
    benchmark::DoNotOptimize(layer->getChildIndex(back));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PutOnTop)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

// The oldest shot taken off and a new one added on top, with the events both send.
void BM_RemoveOldestAddOnTop(benchmark::State& state) {
  std::vector<std::shared_ptr<rt::DisplayObject>> kept;
  auto layer = layerOf(int(state.range(0)), kept);
  for (auto _ : state) {
    auto oldest = layer->removeChildAt(0);
    layer->addChild(oldest);
    benchmark::DoNotOptimize(layer->getChildIndex(oldest.get()));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoveOldestAddOnTop)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

// A frame of play: a few objects put on top, one shot added and one removed, then hit tests
// walking the list by index.
void BM_PlayFrameThenWalk(benchmark::State& state) {
  std::vector<std::shared_ptr<rt::DisplayObject>> kept;
  auto layer = layerOf(int(state.range(0)), kept);
  std::vector<std::shared_ptr<rt::DisplayObject>> shots;
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) layer->setChildIndex(layer->getChildAt(i * 7).get(), layer->numChildren() - 1);
    shots.push_back(layer->addChild(std::make_shared<rt::Sprite>()));
    if (shots.size() > 8) {
      layer->removeChild(shots.front());
      shots.erase(shots.begin());
    }
    double sum = 0;
    for (int i = 0; i < layer->numChildren(); ++i) sum += layer->getChildAt(i)->x();
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlayFrameThenWalk)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

// Look-ups at scattered indexes, as targeting picks them, on a layer where play has just put
// a few children on top.
void BM_ScatteredLookUps(benchmark::State& state) {
  std::vector<std::shared_ptr<rt::DisplayObject>> kept;
  auto layer = layerOf(int(state.range(0)), kept);
  for (int i = 0; i < 4; ++i) layer->setChildIndex(layer->getChildAt(i * 7).get(), layer->numChildren() - 1);
  int n = layer->numChildren();
  long k = 0;
  for (auto _ : state) {
    int index = int((k++ * 7919) % n);
    benchmark::DoNotOptimize(layer->getChildIndex(layer->getChildAt(index).get()));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScatteredLookUps)->RangeMultiplier(4)->Range(64, 16384)->Complexity();

}  // namespace
