#include "rt/time/FramePump.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "rt/event/EventDispatcher.h"

namespace rt {
namespace {

struct Pump {
  int id;
  std::function<void()> work;
};

// Each phase's list is replaced, never changed in place, so a phase that is running keeps the
// list it started with while its pumps add or remove pumps, and running one costs no copy.
using PumpList = std::shared_ptr<const std::vector<Pump>>;

std::array<PumpList, 6>& pumps() {
  static std::array<PumpList, 6> p = [] {
    std::array<PumpList, 6> lists;
    lists.fill(std::make_shared<const std::vector<Pump>>());
    return lists;
  }();
  return p;
}

// Whether the pump is still registered: one removed by an earlier pump of the same phase must
// not run, as what it works on may be gone.
bool stillRegistered(const PumpList& started, FramePhase phase, int id) {
  const PumpList& now = pumps()[size_t(phase)];
  return now == started || std::any_of(now->begin(), now->end(), [id](const Pump& p) { return p.id == id; });
}

}  // namespace

int addFramePump(FramePhase phase, std::function<void()> work) {
  static int nextId = 1;
  PumpList& list = pumps()[size_t(phase)];
  auto grown = std::make_shared<std::vector<Pump>>(*list);
  grown->push_back({nextId, std::move(work)});
  list = std::move(grown);
  return nextId++;
}

void removeFramePump(int id) {
  for (auto& list : pumps()) {
    if (std::none_of(list->begin(), list->end(), [id](const Pump& p) { return p.id == id; })) continue;
    auto shrunk = std::make_shared<std::vector<Pump>>(*list);
    std::erase_if(*shrunk, [id](const Pump& p) { return p.id == id; });
    list = std::move(shrunk);
  }
}

void runFramePhase(FramePhase phase) {
  PumpList list = pumps()[size_t(phase)];
  for (auto& p : *list) {
    if (!stillRegistered(list, phase, p.id)) continue;
    try {
      p.work();
    } catch (const std::exception& e) {
      reportUncaughtError(e);
    }
  }
}

}  // namespace rt
