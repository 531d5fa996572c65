#pragma once
// The outside game-service and re-engagement SDKs the host reaches as native extensions, with their calls and
// status events. Their native sides are the platform's (simulated ones in src/sim).
namespace rt::sdk {

// The Lootsie reward programme, through the maker's extension; it has no context type.
// Calls: "initFunctionKey"(key); "showAchievementFunctionKey"(achievementId, positionId);
// "showWebViewFunctionKey"().
inline constexpr const char* kLootsie = "com.pellix.LootsieExtension";
inline constexpr const char* kLootsieContextType = "";

// SessionM. Calls: "isSupported"() -> bool; "startSession"(appId); "getVersion"() -> text;
// "getUser"() -> {"unclaimedAchievementCount", "pointBalance"}; "getUnclaimedAchievement"() ->
// {"name"} or none; "shouldShowBadge"() -> bool; "logAction"(name); "presentActivity"(kind, one
// of kRewardsPortal and kAchievement) -> bool. Status events: the codes below, level a text.
inline constexpr const char* kSessionM = "skyrend.sdk.sessionm";
inline constexpr const char* kRewardsPortal = "rewardsPortal";
inline constexpr const char* kAchievement = "achievement";
inline constexpr const char* kSessionStateChanged = "sessionStateChanged";
inline constexpr const char* kUserUpdated = "userUpdated";
inline constexpr const char* kUnclaimedAchievement = "unclaimedAchievement";
inline constexpr const char* kActivityDismissed = "activityDismissed";
inline constexpr const char* kActivityPresented = "activityPresented";
inline constexpr const char* kActivityUnavailable = "activityUnavailable";
inline constexpr const char* kAchievementDismissed = "achievementDismissed";  // closed without claiming
inline constexpr const char* kAchievementEngaged = "achievementEngaged";

// Google Play games services. Calls: "isAvailable"() -> bool; "create"(); "signIn"();
// "isSignedIn"() -> bool; "showLeaderboard"(id); "showAchievements"(); "submitScore"(id, score);
// "unlockAchievement"(id). Status events: the codes below.
inline constexpr const char* kGooglePlayGames = "skyrend.sdk.googleplaygames";
inline constexpr const char* kSignInSucceeded = "signInSucceeded";
inline constexpr const char* kSignInFailed = "signInFailed";
inline constexpr const char* kScoreSubmitted = "scoreSubmitted";
inline constexpr const char* kScoreFailed = "scoreFailed";

// Amazon GameCircle. Calls: "create"(features joined by ","); "showLeaderboards"();
// "showAchievements"(); "submitScore"(id, score); "submitAchievement"(id, percent). Status
// events: the codes below, level the SDK's display text.
inline constexpr const char* kGameCircle = "skyrend.sdk.gamecircle";
inline constexpr const char* kServiceReady = "serviceReady";
inline constexpr const char* kServiceNotReady = "serviceNotReady";

// The lock-screen quick-launch SDK. Calls: "start"(); "showOptIn"() (the SDK decides whether
// the prompt shows); "showSettings"(). Status event: kOptInShown.
inline constexpr const char* kQuickLaunch = "skyrend.sdk.quicklaunch";
inline constexpr const char* kOptInShown = "optInShown";

// The push SDK of the GameThrive service. Calls: "isSupported"() -> bool;
// "areNotificationsAvailable"() -> bool (switched on by the player); "init"(appId, sender,
// register), after which the SDK registers the device by itself. Status events: the codes
// below, level a JSON object: {"token"} for kTokenRegistered, {"errorId", "message"} for
// kRegistrationFailed, and for the three notification events {"payload" (the raw text), "badge",
// "title", "custom" (an object of named values; "link" is the one the host reads)}.
inline constexpr const char* kPush = "skyrend.sdk.push";
inline constexpr const char* kTokenRegistered = "tokenRegistered";
inline constexpr const char* kRegistrationFailed = "registrationFailed";
inline constexpr const char* kForegroundNotification = "foregroundNotification";
inline constexpr const char* kResumedFromNotification = "resumedFromNotification";
inline constexpr const char* kAlertDismissed = "alertDismissed";

// The context type of the SDKs above but Lootsie.
inline constexpr const char* kContextType = "default";

}  // namespace rt::sdk
