#pragma once
// Runs the Network phase until a condition holds, as frames would; false if it never does.
#include <chrono>
#include <thread>

#include "rt/time/FramePump.h"

namespace rt::test {

template <class Condition>
bool pumpNetworkUntil(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    runFramePhase(FramePhase::Network);
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// A few frames' worth of pumping, for checking that nothing arrives.
inline void pumpNetworkFor(std::chrono::milliseconds span) {
  pumpNetworkUntil([] { return false; }, span);
}

}  // namespace rt::test
