/*
 * Routes named native calls to one network's table of functions, each run against the same engine.
 * A call is journalled, then looked up, then checked for device support, so an unknown name
 * reaches unknownCall before support is considered.
 */
#include "sim/ads/AdSdkSide.h"

#include "rt/native/AdSdks.h"
#include "rt/value/Error.h"
#include "sim/SimulatedDevice.h"

namespace sim::ads {

AdSdkSide::AdSdkSide(std::string network, const NetworkProfile& profile, const NetworkTable& table, std::string extensionId)
    : engine_(std::make_shared<AdSdkEngine>(std::move(network), profile, table.reporter)),
      calls_(table.calls),
      extensionId_(extensionId.empty() ? rt::adsdk::extensionId(engine_->network()) : std::move(extensionId)) {
  engine_->attach(this);
  engine_->cacheUnits(table.cachedUnits);
}

// The engine is held by shared_ptr and may outlive this side, so its pointer back is cleared here.
AdSdkSide::~AdSdkSide() { engine_->attach(nullptr); }

rt::Value AdSdkSide::call(const std::string& name, const rt::Args& args) {
  recordNativeCall({extensionId_, name, args});
  auto it = calls_.find(name);
  if (it == calls_.end()) unknownCall(name);
  if (!engine_->supported() && name != "isSupported")
    throw rt::Error("The " + engine_->network() + " SDK is not supported on this device.");
  return it->second(*engine_, args);
}

}  // namespace sim::ads
