#include "rt/time/NextTurn.h"

#include <utility>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/time/FramePump.h"

namespace rt {
namespace {

// Work left when the program ends is dropped, not run; dropping it may queue more (a loader
// released there retires its load), so the queue drains until nothing is left.
struct TurnQueue {
  std::vector<std::function<void()>> work;
  ~TurnQueue() {
    while (!work.empty()) std::exchange(work, {}).clear();
  }
};

std::vector<std::function<void()>>& queue() {
  static TurnQueue q;
  return q.work;
}

}  // namespace

void runNextTurn(std::function<void()> work) {
  static const int pump = addFramePump(FramePhase::Network, runQueuedTurnWork);
  (void)pump;
  queue().push_back(std::move(work));
}

void runQueuedTurnWork() {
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
