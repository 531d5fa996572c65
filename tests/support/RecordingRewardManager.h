#pragma once
// A rewarded-video manager for adapter tests: records registrations ("includeAdProvider
// <name>") and outcomes ("videoSuccess", "videoFail"); every question answers no.
#include <string>
#include <vector>

#include "mvgamewrapper/adservices/IRewardAdManager.h"

namespace morvane::test {

class RecordingRewardManager : public advertising::IRewardAdManager {
 public:
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    return false;
  }
  bool isRewardedVideoAvailableFiltered(const std::string&, const std::string&) override { return false; }
  void pause() override {}
  void resume() override {}
  void requestRewardedVideo() override {}
  void requestRewardedVideoFiltered(const std::string&, const std::string&) override {}
  void supplyRewardUI(const rt::Value&) override {}
  void listenForCurrencyEvent(const rt::Value&) override {}
  void customOptIn(bool) override {}
  void customOptInFiltered(bool, const std::string&) override {}
  void includeAdProvider(std::shared_ptr<advertising::AdNetworkBase> adapter) override {
    asked.push_back("includeAdProvider " + adapter->networkName);
  }
  void videoSuccess() override { asked.push_back("videoSuccess"); }
  void videoFail() override { asked.push_back("videoFail"); }
  void showCurrencyOffer() override {}
  std::vector<std::string> asked;
};

}  // namespace morvane::test
