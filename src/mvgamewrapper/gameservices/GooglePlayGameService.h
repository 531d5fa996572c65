#pragma once
// Google Play games services: leaderboards and achievements, with sign-in and a map from the
// game's ids to the service's ids (the setting `goo`).
#include <memory>
#include <optional>
#include <string>

#include "mvgamewrapper/gameservices/IGameServicesAPI.h"

namespace rt {
class ExtensionContext;
}

namespace morvane::playerservices {

class GooglePlayGameService : public IGameServicesAPI {
 public:
  static std::shared_ptr<GooglePlayGameService> make();
  GooglePlayGameService();

  bool supported() const { return supported_; }
  // The service's id for a game id; none without an item in `goo`.
  static std::optional<std::string> mappedId(const std::string& gameId);

  // Starts the SDK once per run.
  void initialize() override;
  std::string getName() const override { return "GooglePlayGameServices"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string& scoreboardId) override;
  void hideScoreboard() override {}
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra = "") override;
  void displayAchievements() override;
  void grantAchievement(const std::string& achievementId) override;
  bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string& gameState) override;
  bool disableAds() override { return false; }

 private:
  // Only with the SDK available.
  bool signedIn();
  void signIn();
  void onStatus(const std::string& code);

  std::shared_ptr<rt::ExtensionContext> sdk_;
  bool initialized_ = false;
  bool available_ = false;  // the SDK is on the device
  bool supported_ = false;
};

}  // namespace morvane::playerservices
