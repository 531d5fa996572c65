/*
 * Holds one process-wide record, returned by reference so later callers see changes.
 */
#include "rt/core/DeviceInfo.h"

namespace rt {

DeviceInfo& deviceInfo() {
  static DeviceInfo info;
  return info;
}

}  // namespace rt
