#pragma once
// The ad-network adapters the start-up makes: one per setting key present, in a fixed order,
// each in its own guarded block whose failure writes one log line.
#include <functional>
#include <string>
#include <vector>

namespace morvane::mvgamewrapper {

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
