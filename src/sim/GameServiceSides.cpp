// Simulated game-service, quick-launch and push SDKs (see rt/native/GameServiceSdks.h). Each
// call writes a device-log line; the device description's scripted answers change what they
// report (support, the unclaimed rewards, the badge, sign-in, push on or off).
#include <memory>

#include "rt/native/GameServiceSdks.h"
#include "sim/ScriptedSide.h"
#include "sim/SimulatedDevice.h"
#include "sim/SimulatedSides.h"

namespace sim {
namespace {

using rt::Args;
using rt::Value;

// Makes a call that ignores its arguments and returns none, for operations that have no result to
// report.
ScriptedSide::Call nothing() {
  return [](const Args&) { return Value(); };
}
// The value is held in the closure and copied out on each call. A copied list or record still
// shares its rows with the held one, so a change made by one caller shows in later answers.
ScriptedSide::Call answer(Value v) {
  return [v](const Args&) { return v; };
}

std::unique_ptr<rt::NativeSide> lootsie() {
  auto side = std::make_unique<ScriptedSide>(rt::sdk::kLootsie);
  // The programme key is a secret of the build: only its length reaches the log.
  side->on("initFunctionKey",
           [](const Args& a) {
             // A call without arguments logs a length of 0 instead of reading a missing element.
             // The length counts the bytes of the argument's text form.
             std::size_t length = a.empty() ? 0 : a[0].toString().size();
             writeDeviceLog(std::string("I/") + rt::sdk::kLootsie + ": initFunctionKey (" + std::to_string(length) + " characters)");
             return Value();
           })
      .on("showAchievementFunctionKey", nothing())
      .on("showWebViewFunctionKey", nothing());
  return side;
}

std::unique_ptr<rt::NativeSide> sessionM() {
  auto side = std::make_unique<ScriptedSide>(rt::sdk::kSessionM);
  // Built once per side, so every getUser call hands out the same record, with both counts
  // starting at 0.
  auto user = rt::makeRecord({{"unclaimedAchievementCount", 0}, {"pointBalance", 0}});
  side->on("isSupported", answer(true))
      .on("startSession", nothing())
      .on("getVersion", answer("1.0-sim"))
      .on("getUser", answer(Value(user)))
      .on("getUnclaimedAchievement", nothing())
      .on("shouldShowBadge", answer(false))
      .on("logAction", nothing())
      .on("presentActivity", answer(true));
  return side;
}

std::unique_ptr<rt::NativeSide> googlePlayGames() {
  auto side = std::make_unique<ScriptedSide>(rt::sdk::kGooglePlayGames);
  // Shared between the signIn and isSignedIn closures, which must see the same flag after this
  // function has returned. Each new side starts signed out.
  auto signedIn = std::make_shared<bool>(false);
  // The closures use a plain pointer to reach their own side. Returning the unique_ptr moves
  // ownership but not the object, so the address stays valid.
  auto* raw = side.get();
  side->on("isAvailable", answer(true))
      .on("create", nothing())
      .on("signIn",
          [raw, signedIn](const Args&) {
            *signedIn = true;
            // Posted after the flag is set, so code that reacts to the status by asking isSignedIn
            // gets true.
            raw->postStatus(rt::sdk::kSignInSucceeded, "");
            return Value();
          })
      .on("isSignedIn", [signedIn](const Args&) { return Value(*signedIn); })
      .on("showLeaderboard", nothing())
      .on("showAchievements", nothing())
      .on("submitScore",
          [raw](const Args&) {
            // Success is reported for whatever was submitted: the arguments are not looked at and
            // no score is kept.
            raw->postStatus(rt::sdk::kScoreSubmitted, "");
            return Value();
          })
      .on("unlockAchievement", nothing());
  return side;
}

// Readiness is announced by a status from create, not by its return value, which is none. Scores
// and achievements are accepted here without any status, unlike the score call of
// googlePlayGames().
std::unique_ptr<rt::NativeSide> gameCircle() {
  auto side = std::make_unique<ScriptedSide>(rt::sdk::kGameCircle);
  auto* raw = side.get();
  side->on("create",
           [raw](const Args&) {
             raw->postStatus(rt::sdk::kServiceReady, "GameCircle (simulated) is ready");
             return Value();
           })
      .on("showLeaderboards", nothing())
      .on("showAchievements", nothing())
      .on("submitScore", nothing())
      .on("submitAchievement", nothing());
  return side;
}

std::unique_ptr<rt::NativeSide> quickLaunch() {
  auto side = std::make_unique<ScriptedSide>(rt::sdk::kQuickLaunch);
  auto* raw = side.get();
  side->on("start", nothing())
      .on("showOptIn",
          [raw](const Args&) {
            // Only reports that the opt-in was shown; the call itself returns none, and no choice
            // of the user is simulated.
            raw->postStatus(rt::sdk::kOptInShown, "");
            return Value();
          })
      .on("showSettings", nothing());
  return side;
}

// Registers at once with a fixed token; the scripted answers switch push off.
std::unique_ptr<rt::NativeSide> push() {
  auto side = std::make_unique<ScriptedSide>(rt::sdk::kPush);
  auto* raw = side.get();
  side->on("isSupported", answer(true))
      .on("areNotificationsAvailable", answer(true))
      .on("init", [raw](const Args&) {
        // The status carries its token as JSON text, so a receiver has to parse it to get the
        // token itself. Every init posts the same one.
        raw->postStatus(rt::sdk::kTokenRegistered, R"({"token":"sim-push-token-0001"})");
        return Value();
      });
  return side;
}

}  // namespace

// Each row gives an extension id, its context type and the function that makes the side. The
// functions are listed, not called, so building the table creates no side. The id in a row must
// match the one its function passes to ScriptedSide. The first row has a context type of its own;
// the others share kContextType.
std::vector<SideSpec> gameServiceSides() {
  return {
      {rt::sdk::kLootsie, rt::sdk::kLootsieContextType, lootsie},
      {rt::sdk::kSessionM, rt::sdk::kContextType, sessionM},
      {rt::sdk::kGooglePlayGames, rt::sdk::kContextType, googlePlayGames},
      {rt::sdk::kGameCircle, rt::sdk::kContextType, gameCircle},
      {rt::sdk::kQuickLaunch, rt::sdk::kContextType, quickLaunch},
      {rt::sdk::kPush, rt::sdk::kContextType, push},
  };
}

}  // namespace sim
