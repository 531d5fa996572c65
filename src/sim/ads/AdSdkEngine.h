#pragma once
// The native side shared by every simulated ad SDK: advert units that load, fill or fail, and
// show on a full-stage panel while the application is out of focus, as on a device. Each
// network's table (NetworkTables.cpp) turns its SDK's calls into these operations and what
// happens into that SDK's status reports.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rt/native/NativeSide.h"
#include "sim/ads/AdsProfile.h"

namespace sim::ads {

enum class UnitState { Idle, Loading, Ready, Showing, Closed, Failed, Expired };

enum class Happening { Initialised, Loaded, LoadFailed, Shown, ShowFailed, Rewarded, Closed };

struct Report {
  std::string code;
  std::string level;
};
// The status reports of one happening for a unit (detail: the failure reason, the location or
// the outcome), in the order the SDK sends them; none when it reports nothing.
using Reporter = std::function<std::vector<Report>(Happening, const std::string& unit, const std::string& detail,
                                                   const UnitProfile& profile)>;

class AdSdkEngine : public std::enable_shared_from_this<AdSdkEngine> {
 public:
  AdSdkEngine(std::string network, NetworkProfile profile, Reporter reporter);
  ~AdSdkEngine();

  // Where the status reports go; nullptr once the side is gone.
  void attach(rt::NativeSide* side) { side_ = side; }

  const std::string& network() const { return network_; }
  bool supported() const { return profile_.supported; }
  const UnitProfile& unitProfile(const std::string& unit) const { return profile_.unit(unit); }
  // Reports Initialised after initMs, starts the scripted events and caches the SDK's own
  // units (loaded at start and again after each advert); once only.
  void start();
  void cacheUnits(std::vector<std::string> units) { cached_ = std::move(units); }
  void load(const std::string& unit);
  // Drops what a ready unit holds and loads it anew, as SDKs asked to prepare again do.
  void reload(const std::string& unit);
  bool ready(const std::string& unit) const { return state(unit) == UnitState::Ready; }
  UnitState state(const std::string& unit) const;
  // Shows a ready unit; false (and nothing happens) when it is not ready.
  bool show(const std::string& unit, const std::string& location);
  // Loads the unit and shows it as soon as it has loaded.
  void loadAndShow(const std::string& unit, const std::string& location);
  // Ends the advert on screen as the player's press would: "completed", "closedEarly",
  // "declined" or "failed".
  void end(const std::string& outcome);
  void report(Happening happening, const std::string& unit, const std::string& detail);
  // Small named states of an SDK beside its units (a sticker on screen ...).
  bool flag(const std::string& name) const { return flags_.contains(name); }
  void setFlag(const std::string& name, bool on) { on ? void(flags_.insert(name)) : void(flags_.erase(name)); }

 private:
  struct Unit {
    UnitState state = UnitState::Idle;
    std::size_t loads = 0;
    std::optional<std::string> showAt;  // the location waiting for the load
  };
  void loaded(const std::string& unit, const std::string& failure);
  void after(double ms, std::function<void(AdSdkEngine&)> step);

  std::string network_;
  NetworkProfile profile_;
  Reporter reporter_;
  rt::NativeSide* side_ = nullptr;
  bool started_ = false;
  std::map<std::string, Unit> units_;
  std::string showingUnit_;
  std::uint32_t endTimer_ = 0;
  std::vector<std::uint32_t> intervals_;
  std::vector<std::string> cached_;
  std::set<std::string> flags_;
};

// The advert on screen, if any, ended as a press of one of its buttons would ("Close",
// "Watch to end", "Skip", "Fail"); false when no advert is up.
bool pressAdvertButton(const std::string& label);
bool advertShowing();

}  // namespace sim::ads
