#pragma once
// An interstitial manager for host tests: records each call ("showAd <location>",
// "receiveGameState <state>", "gameEnd", "includeAdProvider <name>", "showBackupAd <name>",
// "adPresented <name>")
// and shows nothing.
#include <string>
#include <vector>

#include "mvgamewrapper/adservices/IInterstitialAdManager.h"

namespace morvane::test {

class RecordingInterstitialManager : public advertising::IInterstitialAdManager {
 public:
  void showAd(const std::string& location, bool) override { asked.push_back("showAd " + location); }
  void receiveGameState(const std::string& state) override { asked.push_back("receiveGameState " + state); }
  void gameEnd() override { asked.push_back("gameEnd"); }
  void includeAdProvider(std::shared_ptr<advertising::AdNetworkBase> adapter) override {
    asked.push_back("includeAdProvider " + adapter->networkName);
  }
  void showBackupAd(const advertising::AdNetworkBase& caller) override {
    asked.push_back("showBackupAd " + caller.networkName);
  }
  void adPresented(const advertising::AdNetworkBase& caller) override {
    asked.push_back("adPresented " + caller.networkName);
  }
  std::vector<std::string> asked;
};

}  // namespace morvane::test
