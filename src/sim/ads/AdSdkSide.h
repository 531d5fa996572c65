#pragma once
// The simulated native side of one ad network's SDK: its calls by name over one AdSdkEngine.
// Every call goes to the journal first; while the SDK is unsupported on the device, any call
// but "isSupported" throws, as the platform's binding does.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/native/NativeSide.h"
#include "sim/ads/AdSdkEngine.h"

namespace sim::ads {

using SdkCall = std::function<rt::Value(AdSdkEngine&, const rt::Args&)>;

struct NetworkTable {
  std::map<std::string, SdkCall> calls;
  Reporter reporter;
  std::vector<std::string> cachedUnits;
};

class AdSdkSide : public rt::NativeSide {
 public:
  // The journal names the calls by `extensionId`; none: the network's "skyrend.adsdk." id.
  AdSdkSide(std::string network, const NetworkProfile& profile, const NetworkTable& table, std::string extensionId = "");
  ~AdSdkSide() override;
  rt::Value call(const std::string& name, const rt::Args& args) override;
  AdSdkEngine& engine() { return *engine_; }

 private:
  std::shared_ptr<AdSdkEngine> engine_;
  std::map<std::string, SdkCall> calls_;
  std::string extensionId_;
};

// Each network's table, by network name (every name of rt::adsdk::kNetworks has one).
const NetworkTable& networkTable(const std::string& network);
// The maker's own extensions, which have no context types: the mediation library (profile
// "mediation"), whose kinds and filters are units, and the HyprMX wrapper's native side
// (profile "hyprmx").
NetworkTable mediationTable();
NetworkTable hyprmxTable();

}  // namespace sim::ads
