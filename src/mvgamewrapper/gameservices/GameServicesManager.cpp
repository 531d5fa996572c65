/*
 * Passes each call to the registered providers, through the manager that REFERENCE points to. With
 * no providers the calls do nothing and the yes/no questions answer false. addProvider() uses
 * whichever manager is current at that moment and create() starts with an empty list, so a manager
 * made by create() holds only the providers added after it.
 */
#include "mvgamewrapper/gameservices/GameServicesManager.h"

namespace morvane::playerservices {

// Weak, so it does not keep a caller's manager alive; once that one is gone, getInstance() makes
// another.
std::weak_ptr<GameServicesManager> GameServicesManager::REFERENCE;

std::shared_ptr<GameServicesManager> GameServicesManager::create() {
  auto made = std::make_shared<GameServicesManager>();
  REFERENCE = made;
  return made;
}

std::shared_ptr<GameServicesManager> GameServicesManager::getInstance() {
  if (auto held = REFERENCE.lock()) return held;
  // Without this strong reference a manager made for addProvider() would die with the temporary
  // pointer, and the provider with it.
  static std::shared_ptr<GameServicesManager> keptForTheRun;
  keptForTheRun = create();
  return keptForTheRun;
}

void GameServicesManager::addProvider(std::shared_ptr<IGameServicesAPI> provider) {
  getInstance()->providers_.push_back(std::move(provider));
}

void GameServicesManager::openOverlay() {
  for (const auto& p : providers_) p->openOverlay();
}
void GameServicesManager::displayScoreboard(const std::string& id) {
  for (const auto& p : providers_) p->displayScoreboard(id);
}
void GameServicesManager::hideScoreboard() {
  for (const auto& p : providers_) p->hideScoreboard();
}
void GameServicesManager::submitScore(const std::string& id, double score, const std::string& extra) {
  for (const auto& p : providers_) p->submitScore(id, score, extra);
}
void GameServicesManager::displayAchievements() {
  for (const auto& p : providers_) p->displayAchievements();
}
void GameServicesManager::grantAchievement(const std::string& id) {
  for (const auto& p : providers_) p->grantAchievement(id);
}
bool GameServicesManager::hasAchievement(const std::string& id) {
  bool any = false;
  // The call stands before `|| any` on purpose: the other way round, short-circuiting would skip
  // the remaining providers after the first yes.
  for (const auto& p : providers_) any = p->hasAchievement(id) || any;
  return any;
}
void GameServicesManager::receiveGameState(const std::string& state) {
  for (const auto& p : providers_) p->receiveGameState(state);
}
bool GameServicesManager::disableAds() {
  bool any = false;
  // As above, each provider is asked even after a yes: answers of true, then false, give true.
  for (const auto& p : providers_) any = p->disableAds() || any;
  return any;
}

}  // namespace morvane::playerservices
