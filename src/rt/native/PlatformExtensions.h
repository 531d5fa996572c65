#pragma once
// The platform components the host reaches as native extensions, with their calls. Their
// native sides are the platform's (simulated ones in src/sim).
namespace rt::platform {

// Local notifications. Calls: "isSupported"() -> bool; "schedule"(id, delaySeconds, title,
// message, action, payloadJson); "cancel"(id). Status events: code kNotificationReceived (it came
// while the program ran) or kNotificationResumed (the program was brought back by it), level a
// JSON object {"id", "title", "message", "action", "data"}.
inline constexpr const char* kLocalNotifications = "skyrend.platform.localnotifications";
inline constexpr const char* kNotificationReceived = "notificationReceived";
inline constexpr const char* kNotificationResumed = "notificationResumed";

// The rate prompt. Calls: "isSupported"() -> bool; "setup"(appId, title, message, rateLabel,
// laterLabel, neverLabel, daysUntilPrompt, eventsUntilPrompt, launchesUntilPrompt,
// daysUntilReminder); "incrementEventCount"() -> the count; "conditionsMet"() -> bool, whether
// the counted events have reached the set-up's conditions. Status event kRatePromptShown when
// the prompt appears.
inline constexpr const char* kRatePrompt = "skyrend.platform.rateprompt";
inline constexpr const char* kRatePromptShown = "ratePromptShown";

// Audio enhancement. Calls: "isSupported"() -> bool; "enable"().
inline constexpr const char* kAudioEnhancement = "skyrend.platform.audioenhancement";

// The Nook shop. Calls: "showProductDetails"(storeId).
inline constexpr const char* kNookShop = "skyrend.platform.nookshop";

// Every platform component's context type.
inline constexpr const char* kContextType = "default";

}  // namespace rt::platform
