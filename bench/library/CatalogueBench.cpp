// How long the catalogue takes to make its items, family by family, and all of them once
// (the start-up pre-render makes most of them a single time).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "game/library/AircraftArt.h"
#include "game/library/Catalogue.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/media/Sound.h"

namespace {

using skyrend::library::AssetKind;
using skyrend::library::Catalogue;

// Giving rfind position 0 makes it test only the start of the name, so a long name is not searched
// through.
bool startsWith(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }

bool isAircraft(const std::string& name) { return skyrend::library::findAircraftArt(name) != nullptr; }

// Built once, on the first call, so it is ready whenever static initialisation asks for it. A
// family's place in the vector is the number handed to MakeFamily, so both must read the same
// table.
const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>>& families() {
  static const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> all = {
      {"aircraft", isAircraft},
      {"dropshadows", [](const std::string& n) { return startsWith(n, "DROPSHADOW_"); }},
      {"portraits", [](const std::string& n) { return startsWith(n, "planepic_"); }},
      {"music", [](const std::string& n) { return startsWith(n, "music_"); }},
      {"engines", [](const std::string& n) { return startsWith(n, "engine_"); }},
      {"other_sounds",
       [](const std::string& n) {
         return Catalogue::instance().kindOf(n) == AssetKind::Sound && !startsWith(n, "music_") && !startsWith(n, "engine_");
       }},
      {"other_pictures",
       [](const std::string& n) {
         return Catalogue::instance().kindOf(n) == AssetKind::Picture && !startsWith(n, "planepic_");
       }},
      {"other_drawings",
       [](const std::string& n) {
         // The "other_" families leave out what a named family already claims, so that an item is
         // not timed under two headings.
         return Catalogue::instance().kindOf(n) == AssetKind::Drawing && !isAircraft(n) && !startsWith(n, "DROPSHADOW_");
       }},
  };
  return all;
}

// The kind is dereferenced unchecked, so the name must be one the catalogue knows; both callers
// take theirs from names(). DoNotOptimize keeps the compiler from dropping a result nobody reads.
void make(const std::string& name) {
  const Catalogue& c = Catalogue::instance();
  switch (*c.kindOf(name)) {
    case AssetKind::Drawing: benchmark::DoNotOptimize(c.makeDrawing(name)); break;
    case AssetKind::Picture: benchmark::DoNotOptimize(c.makePicture(name)); break;
    case AssetKind::Sound: benchmark::DoNotOptimize(c.makeSound(name)); break;
  }
}

// The names are picked before the timed loop, so the filtering stays out of the measurement. One
// iteration makes the whole family once, and the time reported is for the family, not for an item.
void MakeFamily(benchmark::State& state, std::size_t family) {
  std::vector<std::string> names;
  for (const std::string& n : Catalogue::instance().names())
    if (families()[family].second(n)) names.push_back(n);
  for (auto _ : state)
    for (const std::string& n : names) make(n);
  state.counters["items"] = double(names.size());
}

void MakeEverything(benchmark::State& state) {
  const auto names = Catalogue::instance().names();
  for (auto _ : state)
    for (const std::string& n : names) make(n);
  state.counters["items"] = double(names.size());
}

// Initialising this constant registers the benchmarks before main runs them. Iterations(3) fixes
// the number of passes instead of letting the library choose one from the running time.
const bool registered = [] {
  for (std::size_t i = 0; i < families().size(); ++i)
    benchmark::RegisterBenchmark((std::string("Catalogue/") + families()[i].first).c_str(), MakeFamily, i)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  benchmark::RegisterBenchmark("Catalogue/everything_once", MakeEverything)->Unit(benchmark::kMillisecond)->Iterations(3);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
