// Dry runs of the campaign script: with DETECT_LEVEL set each step only records what it would
// start, so running steps in a row tells which missions lie ahead.
#include <cmath>
#include <set>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"

namespace skyrend {

namespace {

std::size_t stepCount(const GameRoot& g) { return g.CINEMATS ? g.CINEMATS->size() : 0; }

void runStep(GameRoot& g, std::size_t index) {
  rt::Value step = g.CINEMATS->at(index);
  step.asFn()({});
}

// Runs `body` with DETECT_LEVEL set, clearing it afterwards whatever happens.
template <class Body>
auto dryRun(GameRoot& g, Body body) {
  struct Clear {
    GameRoot& g;
    ~Clear() { g.DETECT_LEVEL = false; }
  } clear{g};
  g.DETECT_LEVEL = true;
  return body();
}

}  // namespace

rt::Value GET_NEXT_LEVEL(GameRoot& g) {
  return dryRun(g, [&] {
    g.NEXT_LEVEL_NUMBER.reset();
    double start = g.CINEMATICS_CNT;
    for (std::size_t i = std::isnan(start) || start < 0 ? 0 : std::size_t(start); i < stepCount(g); ++i) {
      runStep(g, i);
      if (g.NEXT_LEVEL_NUMBER) break;
    }
    return field::toValue(g.NEXT_LEVEL_NUMBER);
  });
}

rt::List GET_BALLOONBATTLE_INDEXES(GameRoot& g) {
  return dryRun(g, [&] {
    auto indexes = rt::makeList();
    for (std::size_t i = 0; i < stepCount(g); ++i) {
      g.BALLOON_BATTLE_CAMPAIGN = false;
      runStep(g, i);
      if (g.BALLOON_BATTLE_CAMPAIGN) indexes->push_back(int(i));
    }
    return indexes;
  });
}

rt::List GET_BOSSLEVEL_INDEXES(GameRoot& g) {
  static const std::set<std::string> kBossMissions = {"10", "28", "29", "33", "41"};
  return dryRun(g, [&] {
    auto pairs = rt::makeList();
    for (std::size_t i = 0; i < stepCount(g); ++i) {
      g.NEXT_LEVEL_NUMBER.emplace("0");
      runStep(g, i);
      if (kBossMissions.count(*g.NEXT_LEVEL_NUMBER)) pairs->push_back(rt::makeList({int(i), false}));
    }
    return pairs;
  });
}

}  // namespace skyrend
