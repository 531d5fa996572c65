#pragma once
// Stand-ins for the game services: the manager fans every call out to the providers that
// registered with it; the providers here only register (Lootsie fails: its extension is
// missing), and none votes to skip an advert.
#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/gameservices/IGameServicesAPI.h"

namespace morvane::playerservices {

class GameServicesManager : public IGameServicesAPI {
 public:
  // Becomes the single instance.
  GameServicesManager();
  ~GameServicesManager() override;
  static GameServicesManager* instance();
  void addProvider(std::shared_ptr<IGameServicesAPI> provider);

  void initialize() override {}
  std::string getName() const override { return "Game Service Manager"; }
  void openOverlay() override;
  void displayScoreboard(const std::string& id) override;
  void hideScoreboard() override;
  void submitScore(const std::string& id, double score, const std::string& extra) override;
  void displayAchievements() override;
  void grantAchievement(const std::string& id) override;
  bool hasAchievement(const std::string& id) override;
  void receiveGameState(const std::string& state) override;
  bool disableAds() override { return false; }

 private:
  std::vector<std::shared_ptr<IGameServicesAPI>> providers_;
};

// Each provider adds itself to the manager's single instance.
void LootsieService();  // throws: the Lootsie extension is missing
void SessionMService();
void GooglePlayGameService();
void AmazonGameCircleService();

}  // namespace morvane::playerservices
