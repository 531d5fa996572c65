#pragma once
// The outside analytics and sharing extensions the host reaches, with their calls. Their
// native sides are the platform's (simulated ones in src/sim).
namespace rt::services {

// Google Analytics. Calls: "isSupported"() -> bool; "getTracker"(trackingId) -> a tracker
// handle (text), the same one for the same id on every request; "trackView"(handle, screenName).
inline constexpr const char* kGoogleAnalytics = "skyrend.services.googleanalytics";

// Flurry. Calls: "startSession"(applicationKey); "logEvent"(name) or "logEvent"(name, record of
// texts); "endSession"().
inline constexpr const char* kFlurry = "skyrend.services.flurry";

// Sharing. Calls: "shareText"(title, message); "shareImage"(picturePath, title, text).
inline constexpr const char* kSharing = "skyrend.services.sharing";

// Every service extension's context type.
inline constexpr const char* kContextType = "default";

}  // namespace rt::services
