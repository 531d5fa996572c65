#pragma once
// The guarded blocks of the start-up: the ad-network adapters (one per setting key present, in a
// fixed order) and the optional services. A failure writes one log line and start-up goes on.
#include <functional>
#include <string>
#include <vector>

namespace morvane::mvgamewrapper {

enum class FailureLine {
  Fixed,       // the line alone
  WithReason,  // the line followed by the error's message
};
// Runs `step`; whatever it throws is logged as `failureLog` and goes no further.
void guarded(const std::string& failureLog, const std::function<void()>& step, FailureLine form = FailureLine::Fixed);

struct AdNetworkSetUp {
  const char* key;
  std::function<void()> make;
  const char* failureLog;
};

// pmp, adm, mbr, adc, hyp, ssa, aps, apn, loo, trv, hua, xpl, adb, fus, gho, vun, lov, cbi, zap, mco.
const std::vector<AdNetworkSetUp>& adNetworkTable();
// Makes the adapter of every key the settings hold.
void setUpAdNetworks(const std::vector<AdNetworkSetUp>& table);

}  // namespace morvane::mvgamewrapper
