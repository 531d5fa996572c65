/*
 * Converts quality names to levels and back, and holds the process-wide drawing default in an
 * atomic, so threads may read and set it without a lock.
 */
#include "rt/display/StageQuality.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace rt {
namespace {

std::atomic<StageQuality> g_drawQuality{StageQuality::High};
// The order must match the StageQuality enumerators, which index this table: "HIGH" is 2.
constexpr const char* kNames[] = {"LOW", "MEDIUM", "HIGH", "BEST"};

}  // namespace

std::optional<StageQuality> parseStageQuality(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (int i = 0; i < 4; ++i)
    if (upper == kNames[i]) return StageQuality(i);
  return std::nullopt;
}

std::string stageQualityName(StageQuality q) { return kNames[int(q)]; }

StageQuality defaultDrawQuality() { return g_drawQuality.load(); }
void setDefaultDrawQuality(StageQuality q) { g_drawQuality.store(q); }

}  // namespace rt
