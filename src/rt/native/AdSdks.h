#pragma once
// The ad networks' SDKs as native extensions: one extension per network, "skyrend.adsdk." +
// the network's name, each with the context type kContextType. Their calls and status codes
// are each network's own (the simulated ones are listed in src/sim/ads/NetworkTables.cpp).
#include <array>
#include <string>

namespace rt::adsdk {

inline constexpr const char* kPrefix = "skyrend.adsdk.";
inline constexpr const char* kContextType = "default";

// "huale" is the channel SDK of the Huale store, "mopub" the post-session SDK. HyprMX is reached
// through the maker's own extension "com.pellix.HyprMX" instead.
inline constexpr std::array<const char*, 18> kNetworks = {
    "admob",  "adcolony", "supersonic", "appsponsor", "appnext", "loopme",   "huale",
    "xplode", "adbudiz",  "fusebox",    "gamehouse",  "vungle",  "applovin", "chartboost",
    "heyzap", "mobilecore", "mopub",    "mediabrix"};

// The device's advertising identifier. Call "request"(); the answer comes as the status
// kAdvertisingIdAnswer with the id as level, "limited" when the player limited ad tracking,
// or "" when the device has none.
inline constexpr const char* kAdvertisingId = "skyrend.platform.advertisingid";
inline constexpr const char* kAdvertisingIdAnswer = "advertisingId";

inline std::string extensionId(const std::string& network) { return kPrefix + network; }

}  // namespace rt::adsdk
