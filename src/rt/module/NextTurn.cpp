/*
 * Queues work and runs it from a network-phase frame pump, which the first runNextTurn call
 * registers.
 */
#include "rt/module/NextTurn.h"

#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/time/FramePump.h"

namespace rt {
namespace {

std::vector<std::function<void()>>& queue() {
  static std::vector<std::function<void()>> q;
  return q;
}

}  // namespace

void runNextTurn(std::function<void()> work) {
  static const int pump = addFramePump(FramePhase::Network, runQueuedTurnWork);
  (void)pump;
  queue().push_back(std::move(work));
}

void runQueuedTurnWork() {
  // Taken out first, so work queued by running work waits for the next call and cannot disturb
  // this loop.
  auto batch = std::move(queue());
  queue().clear();
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      reportUncaughtError(e);
    }
  }
}

}  // namespace rt
