/*
 * Builds the list of native sides a device offers, each as an id, a context type and a factory
 * that makes the side when called. The shared network list comes first, then the maker's two
 * extensions with an empty context type, then the advertising id, which is added whatever the
 * profile says. A network marked as not present gets no entry.
 */
#include "rt/native/AdSdks.h"

#include "sim/ScriptedSide.h"
#include "sim/SimulatedSides.h"
#include "sim/ads/AdSdkSide.h"

namespace sim {

std::vector<SideSpec> adSdks(const DeviceProfile& profile) {
  std::vector<SideSpec> sides;
  for (const char* network : rt::adsdk::kNetworks) {
    const auto& p = profile.ads.network(network);
    if (!p.present) continue;
    // The factory holds copies of the name and the profile, so it doesn't depend on the device
    // profile staying alive.
    sides.push_back({rt::adsdk::extensionId(network), rt::adsdk::kContextType, [name = std::string(network), p] {
                       return std::make_unique<ads::AdSdkSide>(name, p, ads::networkTable(name));
                     }});
  }
  struct MakerExtension {
    const char* network;
    const char* extensionId;
    ads::NetworkTable (*table)();
  };
  for (const auto& maker : {MakerExtension{"mediation", "com.pellix.airconnector", ads::mediationTable},
                            MakerExtension{"hyprmx", "com.pellix.HyprMX", ads::hyprmxTable}}) {
    const auto& p = profile.ads.network(maker.network);
    if (!p.present) continue;
    sides.push_back({maker.extensionId, "", [maker, p] {
                       return std::make_unique<ads::AdSdkSide>(maker.network, p, maker.table(), maker.extensionId);
                     }});
  }
  sides.push_back({rt::adsdk::kAdvertisingId, rt::adsdk::kContextType, [id = profile.advertisingId] {
                     auto side = std::make_unique<ScriptedSide>(rt::adsdk::kAdvertisingId);
                     // Ownership moves to the caller on return while the object keeps its address,
                     // so the handler holds a plain pointer.
                     auto* raw = side.get();
                     side->on("request", [raw, id](const rt::Args&) {
                       // Without an advertising id the request is still answered, with an empty
                       // string.
                       raw->postStatus(rt::adsdk::kAdvertisingIdAnswer, id.value_or(""));
                       return rt::Value();
                     });
                     return side;
                   }});
  return sides;
}

}  // namespace sim
