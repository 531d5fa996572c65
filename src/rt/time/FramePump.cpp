#include "rt/time/FramePump.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rt/event/EventDispatcher.h"

namespace rt {
namespace {

struct Pump {
  int id;
  std::function<void()> work;
};

std::array<std::vector<Pump>, 6>& pumps() {
  static std::array<std::vector<Pump>, 6> p;
  return p;
}

}  // namespace

int addFramePump(FramePhase phase, std::function<void()> work) {
  static int nextId = 1;
  pumps()[size_t(phase)].push_back({nextId, std::move(work)});
  return nextId++;
}

void removeFramePump(int id) {
  for (auto& list : pumps()) std::erase_if(list, [id](const Pump& p) { return p.id == id; });
}

void runFramePhase(FramePhase phase) {
  auto list = pumps()[size_t(phase)];  // a pump may add or remove pumps
  for (auto& p : list) {
    try {
      p.work();
    } catch (const std::exception& e) {
      reportUncaughtError(e);
    }
  }
}

}  // namespace rt
