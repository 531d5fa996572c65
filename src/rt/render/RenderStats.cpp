/*
 * Keeps one set of counters, built on the first call and shared by every later caller.
 */
#include "rt/render/RenderStats.h"

namespace rt {

RenderStats& renderStats() {
  static RenderStats stats;
  return stats;
}

}  // namespace rt
