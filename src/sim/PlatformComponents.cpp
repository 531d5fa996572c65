// Simulated platform components: local notifications, the rate prompt, audio enhancement and
// the Nook shop (see rt/native/PlatformExtensions.h for their calls).
#include <nlohmann/json.hpp>

#include <map>
#include <memory>

#include "rt/native/PlatformExtensions.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "sim/ScriptedSide.h"
#include "sim/SimulatedDevice.h"
#include "sim/SimulatedSides.h"

namespace sim {
namespace {

using rt::Args;
using rt::Value;

struct Notification {
  double dueMs = 0;
  bool delivered = false;
  nlohmann::json detail;
};

// Scheduled notifications arrive while the program runs, in the first frame at or past their
// time; resumeFromNotification() plays the user opening one.
class LocalNotificationSide : public ScriptedSide {
 public:
  explicit LocalNotificationSide(bool supported) : ScriptedSide(rt::platform::kLocalNotifications) {
    on("isSupported", [supported](const Args&) { return Value(supported); });
    on("schedule", [this](const Args& a) {
      int id = a.at(0).toInt();
      nlohmann::json data = nlohmann::json::parse(a.size() > 5 ? a[5].toString() : "null", nullptr, false);
      scheduled_[id] = {rt::Clock::nowMs() + a.at(1).toNumber() * 1000, false,
                        {{"id", id},
                         {"title", a.at(2).toString()},
                         {"message", a.at(3).toString()},
                         {"action", a.size() > 4 ? a[4].toString() : ""},
                         {"data", data.is_discarded() ? nlohmann::json() : data}}};
      return Value();
    });
    on("cancel", [this](const Args& a) {
      scheduled_.erase(a.at(0).toInt());
      return Value();
    });
    // A phase already running still calls a pump removed meanwhile: the side may be gone by then.
    pump_ = rt::addFramePump(rt::FramePhase::Native, [this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired()) deliverDue();
    });
    live() = this;
  }
  ~LocalNotificationSide() override {
    rt::removeFramePump(pump_);
    if (live() == this) live() = nullptr;
  }
  bool resume(int id) {
    auto it = scheduled_.find(id);
    if (it == scheduled_.end()) return false;
    postStatus(rt::platform::kNotificationResumed, it->second.detail.dump());
    scheduled_.erase(it);
    return true;
  }
  // The context most recently made, which resumeFromNotification() speaks to.
  static LocalNotificationSide*& live() {
    static LocalNotificationSide* side = nullptr;
    return side;
  }

 private:
  void deliverDue() {
    for (auto& [id, n] : scheduled_) {
      if (n.delivered || rt::Clock::nowMs() < n.dueMs) continue;
      n.delivered = true;
      postStatus(rt::platform::kNotificationReceived, n.detail.dump());
    }
  }
  std::map<int, Notification> scheduled_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  int pump_ = -1;
};

// Shows itself (a status event) once the counted events reach the set-up's events-until-prompt.
std::unique_ptr<rt::NativeSide> ratePrompt(bool supported) {
  struct State {
    int eventsUntilPrompt = 0;
    int count = 0;
    bool shown = false;
  };
  auto state = std::make_shared<State>();
  auto side = std::make_unique<ScriptedSide>(rt::platform::kRatePrompt);
  auto* raw = side.get();
  side->on("isSupported", [supported](const Args&) { return Value(supported); })
      .on("setup",
          [state](const Args& a) {
            state->eventsUntilPrompt = a.size() > 7 ? a[7].toInt() : 0;
            return Value();
          })
      .on("conditionsMet",
          [state](const Args&) {
            return Value(state->eventsUntilPrompt > 0 && state->count >= state->eventsUntilPrompt);
          })
      .on("incrementEventCount", [state, raw](const Args&) {
        ++state->count;
        if (!state->shown && state->eventsUntilPrompt > 0 && state->count >= state->eventsUntilPrompt) {
          state->shown = true;
          raw->postStatus(rt::platform::kRatePromptShown, std::to_string(state->count));
        }
        return Value(state->count);
      });
  return side;
}

std::unique_ptr<rt::NativeSide> audioEnhancement() {
  auto side = std::make_unique<ScriptedSide>(rt::platform::kAudioEnhancement);
  side->on("isSupported", [](const Args&) { return Value(true); }).on("enable", [](const Args&) { return Value(); });
  return side;
}

std::unique_ptr<rt::NativeSide> nookShop() {
  auto side = std::make_unique<ScriptedSide>(rt::platform::kNookShop);
  side->on("showProductDetails", [](const Args&) { return Value(); });
  return side;
}

}  // namespace

std::vector<SideSpec> platformComponents(const DeviceProfile& profile) {
  using rt::platform::kContextType;
  std::vector<SideSpec> specs = {
      {rt::platform::kLocalNotifications, kContextType,
       [on = profile.localNotifications] { return std::make_unique<LocalNotificationSide>(on); }},
      {rt::platform::kRatePrompt, kContextType, [on = profile.ratePrompt] { return ratePrompt(on); }},
      {rt::platform::kNookShop, kContextType, [] { return nookShop(); }},
  };
  // Without the enhancement the component is missing from the build, so its support test fails.
  if (profile.audioEnhancement)
    specs.push_back({rt::platform::kAudioEnhancement, kContextType, audioEnhancement});
  return specs;
}

bool postNotificationResume(int id) {
  auto* side = LocalNotificationSide::live();
  return side && side->resume(id);
}

}  // namespace sim
