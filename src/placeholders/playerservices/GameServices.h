#pragma once
// Game services behind one interface: the manager fans every call out to the providers that
// registered with it. The providers here only register (Lootsie fails: its extension is missing).
#include <memory>
#include <string>
#include <vector>

namespace morvane::playerservices {

class IGameServicesAPI {
 public:
  virtual ~IGameServicesAPI() = default;
  virtual void initialize() {}
  virtual std::string getName() const = 0;
  virtual void openOverlay() {}
  virtual void displayScoreboard(const std::string& id) {}
  virtual void hideScoreboard() {}
  virtual void submitScore(const std::string& id, double score, const std::string& extra) {}
  virtual void displayAchievements() {}
  virtual void grantAchievement(const std::string& id) {}
  virtual bool hasAchievement(const std::string& id) { return false; }
  virtual void receiveGameState(const std::string& state) {}
  virtual void disableAds() {}
};

class GameServicesManager : public IGameServicesAPI {
 public:
  // Becomes the single instance.
  GameServicesManager();
  ~GameServicesManager() override;
  static GameServicesManager* instance();
  void addProvider(std::shared_ptr<IGameServicesAPI> provider);

  std::string getName() const override { return "Game Service Manager"; }
  void displayScoreboard(const std::string& id) override;
  void hideScoreboard() override;
  void submitScore(const std::string& id, double score, const std::string& extra) override;
  void displayAchievements() override;
  void grantAchievement(const std::string& id) override;
  bool hasAchievement(const std::string& id) override;
  void receiveGameState(const std::string& state) override;

 private:
  std::vector<std::shared_ptr<IGameServicesAPI>> providers_;
};

// Each provider adds itself to the manager's single instance.
void LootsieService();  // throws: the Lootsie extension is missing
void SessionMService();
void GooglePlayGameService();
void AmazonGameCircleService();

}  // namespace morvane::playerservices
