#pragma once
// The Lootsie reward programme: a timer awards an achievement every period while it runs,
// level ends award one, and a store button at the main menu opens the programme's web view.
#include <memory>
#include <string>

#include "mvgamewrapper/gameservices/IGameServicesAPI.h"
#include "mvgamewrapper/gameservices/LootsieExtension.h"

namespace rt {
class Timer;
}

namespace morvane::playerservices {

class StoreButton;

class LootsieService : public IGameServicesAPI {
 public:
  static constexpr double TIMER_DELAY = 120000;

  // Makes the provider and adds it to the game services manager; throws without the extension.
  static std::shared_ptr<LootsieService> make();
  LootsieService();
  ~LootsieService() override;

  // Starts (true) or stops (false) the award timer of the provider made last; nothing
  // without one.
  static void toggleTimer(bool on);
  double awardPeriod() const;

  void initialize() override;
  std::string getName() const override { return "lootsie"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string&) override {}
  void hideScoreboard() override {}
  void submitScore(const std::string&, double, const std::string& = "") override {}
  void displayAchievements() override;
  void grantAchievement(const std::string& achievementId) override;
  bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string& gameState) override;
  bool disableAds() override { return false; }

 private:
  void openWebView();

  static std::weak_ptr<LootsieService> current_;

  LootsieExtension extension_;
  std::shared_ptr<rt::Timer> timer_;
  std::shared_ptr<StoreButton> button_;
};

}  // namespace morvane::playerservices
