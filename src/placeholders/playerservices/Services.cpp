/*
 * Answers retention and quick-launch calls by noting the call, with its argument if it has one, in
 * the recorder of the class that was asked, so the two classes keep separate lists.
 */
#include "placeholders/playerservices/Services.h"

namespace morvane::playerservices {

RetentionManager::RetentionManager() { recorderOf<RetentionManager>().record("RetentionManager()"); }
void RetentionManager::receiveGameState(const std::string& state) { recorderOf<RetentionManager>().record("receiveGameState " + state); }
bool RetentionManager::showEmailSignUpAd() {
  recorderOf<RetentionManager>().record("showEmailSignUpAd");
  return false;
}

QuickLaunchManager::QuickLaunchManager() { recorderOf<QuickLaunchManager>().record("QuickLaunchManager()"); }
// A state of "menu" is recorded as "checkOverlaysWithGameLocation menu".
void QuickLaunchManager::checkOverlaysWithGameLocation(const std::string& state) {
  recorderOf<QuickLaunchManager>().record("checkOverlaysWithGameLocation " + state);
}

EasyPushNotificationManager::EasyPushNotificationManager() {}

}  // namespace morvane::playerservices
