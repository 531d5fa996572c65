#pragma once
// The one game-services object the host talks to: passes every call on to the providers in
// the order they were added; yes/no questions ask them all.
#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/gameservices/IGameServicesAPI.h"

namespace morvane::playerservices {

class GameServicesManager : public IGameServicesAPI {
 public:
  // A new manager, which becomes REFERENCE (held by its caller).
  static std::shared_ptr<GameServicesManager> create();
  // REFERENCE; when there is none, one is made and kept for the run.
  static std::shared_ptr<GameServicesManager> getInstance();
  static void addProvider(std::shared_ptr<IGameServicesAPI> provider);

  void initialize() override {}
  std::string getName() const override { return "Game Service Manager"; }
  void openOverlay() override;
  void displayScoreboard(const std::string& scoreboardId) override;
  void hideScoreboard() override;
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra = "") override;
  void displayAchievements() override;
  void grantAchievement(const std::string& achievementId) override;
  bool hasAchievement(const std::string& achievementId) override;
  void receiveGameState(const std::string& gameState) override;
  bool disableAds() override;

  const std::vector<std::shared_ptr<IGameServicesAPI>>& providers() const { return providers_; }

 private:
  static std::weak_ptr<GameServicesManager> REFERENCE;
  std::vector<std::shared_ptr<IGameServicesAPI>> providers_;
};

}  // namespace morvane::playerservices
