/*
 * Passes each game-service call on to the registered providers, in the order they were added. The
 * manager constructed last is the current one, and the service functions at the end look it up to
 * register a provider that has only a name. A manager must therefore exist before they are called.
 * Without providers the calls do nothing and hasAchievement answers false.
 */
#include "placeholders/playerservices/GameServices.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/value/Error.h"

namespace morvane::playerservices {
namespace {

// Returns the pointer by reference so that the constructor and destructor can assign it. It does
// not own the manager, whose lifetime is up to its creator.
GameServicesManager*& current() {
  static GameServicesManager* m = nullptr;
  return m;
}

// Meets the interface with a name alone: its actions do nothing and its questions get false, so it
// never ends the manager's achievement search early.
class NamedProvider : public IGameServicesAPI {
 public:
  explicit NamedProvider(std::string name) : name_(std::move(name)) {}
  void initialize() override {}
  std::string getName() const override { return name_; }
  void openOverlay() override {}
  void displayScoreboard(const std::string&) override {}
  void hideScoreboard() override {}
  void submitScore(const std::string&, double, const std::string&) override {}
  void displayAchievements() override {}
  void grantAchievement(const std::string&) override {}
  bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string&) override {}
  bool disableAds() override { return false; }

 private:
  std::string name_;
};

void addNamedProvider(const std::string& name) {
  mvgamewrapper::textDebug("Game service stand-in registered: " + name);
  // With no current manager the provider is not even made, though the log line above has been
  // written.
  if (auto* manager = GameServicesManager::instance()) manager->addProvider(std::make_shared<NamedProvider>(name));
}

}  // namespace

GameServicesManager::GameServicesManager() { current() = this; }
GameServicesManager::~GameServicesManager() {
  // An older manager must not clear a newer one's entry: when A is made, then B, destroying A
  // leaves B current.
  if (current() == this) current() = nullptr;
}
GameServicesManager* GameServicesManager::instance() { return current(); }
void GameServicesManager::addProvider(std::shared_ptr<IGameServicesAPI> provider) {
  // There is no check for duplicates, so a provider added twice gets each call twice. It must not
  // be null, as the loops below call through the pointer unchecked.
  providers_.push_back(std::move(provider));
}

void GameServicesManager::openOverlay() {
  for (auto& p : providers_) p->openOverlay();
}
void GameServicesManager::displayScoreboard(const std::string& id) {
  for (auto& p : providers_) p->displayScoreboard(id);
}
void GameServicesManager::hideScoreboard() {
  for (auto& p : providers_) p->hideScoreboard();
}
void GameServicesManager::submitScore(const std::string& id, double score, const std::string& extra) {
  for (auto& p : providers_) p->submitScore(id, score, extra);
}
void GameServicesManager::displayAchievements() {
  for (auto& p : providers_) p->displayAchievements();
}
void GameServicesManager::grantAchievement(const std::string& id) {
  for (auto& p : providers_) p->grantAchievement(id);
}
bool GameServicesManager::hasAchievement(const std::string& id) {
  // Stops at the first provider that says yes; those after it are not asked.
  for (auto& p : providers_)
    if (p->hasAchievement(id)) return true;
  return false;
}
void GameServicesManager::receiveGameState(const std::string& state) {
  for (auto& p : providers_) p->receiveGameState(state);
}

// Throws where the other service functions register a provider, so its caller has to expect the
// exception.
void LootsieService() { throw rt::Error("The Lootsie extension com.pellix.LootsieExtension is not available."); }
void SessionMService() { addNamedProvider("SessionM"); }
void GooglePlayGameService() { addNamedProvider("Google Play Games"); }
void AmazonGameCircleService() { addNamedProvider("GameCircle"); }

}  // namespace morvane::playerservices
