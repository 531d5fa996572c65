/*
 * Holds the process's one device description, created on first use.
 */
#include "rt/app/DeviceInfo.h"

namespace rt {

DeviceInfo& deviceInfo() {
  static DeviceInfo info;
  return info;
}

}  // namespace rt
