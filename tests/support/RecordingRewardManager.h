/*
 * Takes the place of the rewarded-video manager so that a test can compare the calls it received
 * with an expected sequence. Most plain calls append a line to one list in call order, while the
 * filtered variants and the reward UI, currency and opt-in calls leave no trace.
 */
#pragma once
// A rewarded-video manager for host and adapter tests: records each call ("includeAdProvider
// <name>", "isRewardedVideoAvailable <type>", "pause", "videoSuccess" ...); every question
// answers no.
#include <string>
#include <vector>

#include "mvgamewrapper/adservices/IRewardAdManager.h"

namespace morvane::test {

class RecordingRewardManager : public advertising::IRewardAdManager {
 public:
  bool isRewardedVideoAvailable(const std::string& type, const std::string&, const std::string&,
                                const std::string&) override {
    // Only the type is recorded; the other three arguments are ignored.
    asked.push_back("isRewardedVideoAvailable " + type);
    return false;
  }
  bool isRewardedVideoAvailableFiltered(const std::string&, const std::string&) override { return false; }
  void pause() override { asked.push_back("pause"); }
  void resume() override { asked.push_back("resume"); }
  void requestRewardedVideo() override { asked.push_back("requestRewardedVideo"); }
  void requestRewardedVideoFiltered(const std::string&, const std::string&) override {}
  void supplyRewardUI(const rt::Value&) override {}
  void listenForCurrencyEvent(const rt::Value&) override {}
  void customOptIn(bool) override {}
  void customOptInFiltered(bool, const std::string&) override {}
  void includeAdProvider(std::shared_ptr<advertising::AdNetworkBase> adapter) override {
    // Reads the name at once and does not keep the adapter, which must not be null.
    asked.push_back("includeAdProvider " + adapter->networkName);
  }
  void videoSuccess() override { asked.push_back("videoSuccess"); }
  void videoFail() override { asked.push_back("videoFail"); }
  void showCurrencyOffer() override {}
  // Nothing here empties the list, so a test that checks several steps clears it between them.
  std::vector<std::string> asked;
};

}  // namespace morvane::test
