#pragma once
// The simulated native sides, by extension (internal to src/sim).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/native/NativeSide.h"
#include "sim/DeviceProfile.h"

namespace sim {

struct SideSpec {
  std::string extensionId;
  std::string contextType;
  std::function<std::unique_ptr<rt::NativeSide>()> make;
};

std::vector<SideSpec> makerExtensions(const DeviceProfile& profile);
std::vector<SideSpec> platformComponents(const DeviceProfile& profile);
// Analytics and sharing (ServiceExtensions.cpp).
std::vector<SideSpec> serviceExtensions();
std::vector<SideSpec> gameServiceSides();  // GameServiceSides.cpp
// One side per ad network whose SDK the profile has present, and the advertising id (ads/AdSdks.cpp).
std::vector<SideSpec> adSdks(const DeviceProfile& profile);
// The resume event of a scheduled notification (PlatformComponents.cpp).
bool postNotificationResume(int id);

}  // namespace sim
