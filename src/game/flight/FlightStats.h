#pragma once
// Counters of the play logic's work, for tests and the flight benchmark: target choices,
// per-pixel tests, the free-bullet search, radar rebuilds, boss launches and the shield halos
// rendered for new planes. Program thread only.
#include <cstdint>

namespace skyrend {

// The stretches of a frame of play a profiler may time; play itself never reads the clock.
enum class PlayPhase { Planes, Bullets, Radar, GoalCheck, Pickups, Effects, Sound };
using PhaseMark = void (*)(PlayPhase phase, bool begins);

struct FlightStats {
  PhaseMark phaseMark = nullptr;
  std::uint64_t setTargetCalls = 0;
  std::uint64_t setTargetCandidates = 0;  // objects weighed by the target choices
  std::uint64_t hitCandidates = 0;        // objects inside the coarse hit radius
  std::uint64_t pixelTests = 0;           // mask pixels read by the hit tests
  std::uint64_t freeBulletScanned = 0;    // pool entries looked at by the free-bullet search
  std::uint64_t shotsDropped = 0;         // shots with every pool bullet in flight
  std::uint64_t radarRebuilds = 0;
  std::uint64_t hitMaskBytes = 0;         // bytes of hit masks made
  std::uint64_t launches = 0;             // weapons launched by towed gliders
  std::uint64_t haloRenders = 0;          // shield-halo pictures drawn for new planes
};

FlightStats& flightStats();

// Marks a stretch for the profiler while it runs.
class PhaseScope {
 public:
  explicit PhaseScope(PlayPhase phase) : phase_(phase) {
    if (PhaseMark mark = flightStats().phaseMark) mark(phase_, true);
  }
  ~PhaseScope() {
    if (PhaseMark mark = flightStats().phaseMark) mark(phase_, false);
  }
  PhaseScope(const PhaseScope&) = delete;
  PhaseScope& operator=(const PhaseScope&) = delete;

 private:
  PlayPhase phase_;
};

}  // namespace skyrend
