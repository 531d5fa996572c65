#pragma once
// The interstitial manager: decides for each request whether an advert is shown, picks the
// network by the weights the game-data server gives for the package, and walks a bounded
// backup chain when the chosen network cannot serve. A backup call counts only from the
// adapter the manager is waiting for, while its request is open.
#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/adservices/IInterstitialAdManager.h"
#include "mvgamewrapper/adservices/InterstitialGates.h"
#include "rt/value/Value.h"

namespace morvane::advertising {

class InterstitialAdManager : public IInterstitialAdManager {
 public:
  static constexpr int kMaxBackupSteps = 5;
  static constexpr int kBackupDraws = 100;
  static constexpr int kEmailSignUpRequest = 8;

  // Sends the weights request and reads the skip settings `ask` and `qui`.
  explicit InterstitialAdManager(InterstitialGates gates = InterstitialGates::ofHost());

  void showAd(const std::string& location, bool forcedView = false) override;
  void receiveGameState(const std::string& gameState) override;
  void gameEnd() override {}
  void includeAdProvider(std::shared_ptr<AdNetworkBase> adProvider) override;
  void showBackupAd(const AdNetworkBase& caller) override;
  void adPresented(const AdNetworkBase& caller) override;

  std::shared_ptr<AdNetworkBase> getMoreGamesProvider();
  bool isSupportsMoreGames();
  void showMoreGames();

  // The server's reply, as text.
  void readWeights(const std::string& reply);
  std::string selectNetwork();
  std::shared_ptr<AdNetworkBase> getNetworkByName(const std::string& name);

  const std::vector<std::shared_ptr<AdNetworkBase>>& adProviders() const { return adProviders_; }
  const std::vector<std::string>& privateWeights() const { return privateWeights_; }
  const std::vector<std::string>& defaultWeights() const { return defaultWeights_; }
  const std::string& networkMode() const { return networkMode_; }
  bool weightsReady() const { return weightsReady_; }
  int adCount() const { return adCount_; }

 private:
  std::vector<std::string> buildWeightList(const rt::Value& entries) const;
  void ask(std::shared_ptr<AdNetworkBase> adapter);
  void backupStep();

  InterstitialGates gates_;
  std::vector<std::shared_ptr<AdNetworkBase>> adProviders_;
  std::shared_ptr<AdNetworkBase> defaultProvider_;
  std::string networkMode_ = "admob";
  bool weightsReady_ = false;
  bool usePackageWeights_ = false;
  std::vector<std::string> privateWeights_;
  bool useDefaultWeights_ = false;
  std::vector<std::string> defaultWeights_;
  double adSkipCount_ = 0;
  int adCount_ = 0;
  std::shared_ptr<AdNetworkBase> currentNetwork_;
  // The adapter whose answer the open request waits for; none once an advert is up or the
  // request is over.
  const AdNetworkBase* awaited_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::string lastLocation_;
  int backupCount_ = 0;
  std::vector<std::string> failedNetworks_;
};

// In place: every element leaves its place (j is drawn below i, never i itself).
void shuffleKnuth(std::vector<std::shared_ptr<AdNetworkBase>>& list);

}  // namespace morvane::advertising
