/*
 * Plays the life of advert units on timers: a load is answered after a delay, a ready unit is
 * shown, and its end brings the closing reports and any reward. Engines of all networks share one
 * on-screen slot, so at most one advert is up at a time. Showing takes the focus from the
 * application and takeDown() gives it back. Delayed steps hold weak pointers, so an engine must be
 * owned by a shared_ptr before it is started, loaded or shown.
 */
#include "sim/ads/AdSdkEngine.h"

#include <utility>

#include "rt/app/Application.h"
#include "rt/app/NativeApplication.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"
#include "rt/time/Timeout.h"
#include "sim/SimulatedDevice.h"
#include "sim/ads/AdvertPanel.h"

namespace sim::ads {
namespace {

// The one advert on screen: the engine that shows it and its panel.
struct OnScreen {
  // Weak, so the slot does not keep an engine alive; an expired pointer counts as no advert on
  // screen.
  std::weak_ptr<AdSdkEngine> engine;
  std::shared_ptr<rt::Sprite> panel;
};

OnScreen& onScreen() {
  static OnScreen s;
  return s;
}

void journal(const std::string& line) {
  rt::log(line);
  writeDeviceLog(line);
}

// Every unit name except "interstitial" counts as a video, which is what makes a reward possible
// in end().
bool isVideo(const std::string& unit) { return unit != "interstitial"; }

// The advert leaves the screen and the application has the focus again.
void takeDown() {
  auto& screen = onScreen();
  if (screen.panel && screen.panel->parent()) screen.panel->parent()->removeChild(screen.panel.get());
  screen = {};
  rt::NativeApplication::nativeApplication().setActive(true);
}

}  // namespace

AdSdkEngine::AdSdkEngine(std::string network, NetworkProfile profile, Reporter reporter)
    : network_(std::move(network)), profile_(std::move(profile)), reporter_(std::move(reporter)) {}

// Steps queued by after() need no cancelling, since they find the engine gone. The slot is cleared
// only if this engine holds it.
AdSdkEngine::~AdSdkEngine() {
  for (auto id : intervals_) rt::clearInterval(id);
  if (endTimer_) rt::clearTimeout(endTimer_);
  if (!showingUnit_.empty()) takeDown();
}

void AdSdkEngine::after(double ms, std::function<void(AdSdkEngine&)> step) {
  std::weak_ptr<AdSdkEngine> self = weak_from_this();
  rt::setTimeout([self, step] {
    // The lock keeps the engine alive until the step has finished.
    if (auto engine = self.lock()) step(*engine);
  }, ms);
}

void AdSdkEngine::report(Happening happening, const std::string& unit, const std::string& detail) {
  if (!side_ || !reporter_) return;
  for (auto& r : reporter_(happening, unit, detail, profile_.unit(unit))) side_->postStatus(r.code, r.level);
}

void AdSdkEngine::start() {
  if (started_) return;
  started_ = true;
  after(profile_.initMs, [](AdSdkEngine& e) {
    e.report(Happening::Initialised, "", "");
    for (const auto& unit : e.cached_) e.load(unit);
  });
  // Event times count from start(), not from the Initialised report. With atMs 2000 and everyMs
  // 500 the posts fall at about 2000, 2500 and 3000, because the interval begins with the first
  // post.
  for (const auto& event : profile_.events) {
    auto post = [code = event.event, level = event.level](AdSdkEngine& e) {
      if (e.side_) e.side_->postStatus(code, level);
    };
    if (event.everyMs) {
      std::weak_ptr<AdSdkEngine> self = weak_from_this();
      double every = *event.everyMs;
      after(event.atMs.value_or(0), [self, post, every](AdSdkEngine& e) {
        post(e);
        e.intervals_.push_back(rt::setInterval([self, post] {
          if (auto engine = self.lock()) post(*engine);
        }, every));
      });
    } else {
      after(event.atMs.value_or(0), post);
    }
  }
}

UnitState AdSdkEngine::state(const std::string& unit) const {
  auto it = units_.find(unit);
  return it == units_.end() ? UnitState::Idle : it->second.state;
}

void AdSdkEngine::load(const std::string& unit) {
  auto& u = units_[unit];
  // A unit that is loading, ready or showing is left alone, so repeated requests neither start a
  // second load nor use up a fill.
  if (u.state == UnitState::Loading || u.state == UnitState::Ready || u.state == UnitState::Showing) return;
  const auto& p = profile_.unit(unit);
  // The count passed is that of earlier loads, 0 for the first, so the profile can answer each
  // attempt differently.
  std::string fill = p.fillOf(u.loads++);
  u.state = UnitState::Loading;
  if (fill == "slow") {
    after(p.timeoutMs, [unit](AdSdkEngine& e) { e.loaded(unit, "timeout"); });
  } else {
    // An empty failure means success: "fill" gives "", "error:42" gives "42", and any other word
    // gives "nofill".
    std::string failure = fill == "fill" ? "" : fill.rfind("error:", 0) == 0 ? fill.substr(6) : "nofill";
    after(p.loadMs, [unit, failure](AdSdkEngine& e) { e.loaded(unit, failure); });
  }
}

void AdSdkEngine::reload(const std::string& unit) {
  auto& u = units_[unit];
  // Only a ready unit goes back to Idle, which lets it past the check in load(); a load under way
  // simply continues.
  if (u.state == UnitState::Ready) u.state = UnitState::Idle;
  load(unit);
}

void AdSdkEngine::loaded(const std::string& unit, const std::string& failure) {
  auto& u = units_[unit];
  if (u.state != UnitState::Loading) return;
  if (!failure.empty()) {
    u.state = UnitState::Failed;
    // Forgets the waiting location, so a later plain load does not bring up an advert.
    u.showAt.reset();
    report(Happening::LoadFailed, unit, failure);
    return;
  }
  u.state = UnitState::Ready;
  report(Happening::Loaded, unit, "");
  if (auto location = u.showAt) {
    u.showAt.reset();
    show(unit, *location);
  }
}

void AdSdkEngine::loadAndShow(const std::string& unit, const std::string& location) {
  if (ready(unit)) {
    show(unit, location);
    return;
  }
  // Set before load(), so that a load already under way also ends in a show.
  units_[unit].showAt = location;
  load(unit);
}

bool AdSdkEngine::show(const std::string& unit, const std::string& location) {
  auto& u = units_[unit];
  // The second test covers the adverts of every network, not just this engine's.
  if (u.state != UnitState::Ready || advertShowing()) return false;
  u.state = UnitState::Showing;
  showingUnit_ = unit;
  journal("[sim] " + network_ + " " + unit + " shown at " + location);
  auto& screen = onScreen();
  screen.engine = weak_from_this();
  if (auto* app = rt::Application::current()) {
    auto& stage = app->stage();
    std::weak_ptr<AdSdkEngine> self = weak_from_this();
    screen.panel = makeAdvertPanel(stage.stageWidth(), stage.stageHeight(), network_, unit, location, isVideo(unit),
                                   [self](const std::string& label) {
                                     if (auto engine = self.lock()) engine->end(outcomeOfButton(label));
                                   });
    stage.addChild(screen.panel);
  }
  rt::NativeApplication::nativeApplication().setActive(false);
  report(Happening::Shown, unit, location);
  // With nobody to press a button, the profile's outcome ends the advert after showMs. Otherwise
  // it stays up until a button or a call to end() closes it.
  if (rt::runtimeOptions().headless || !rt::Application::current()) {
    std::weak_ptr<AdSdkEngine> self = weak_from_this();
    endTimer_ = rt::setTimeout([self, outcome = profile_.unit(unit).outcome] {
      if (auto engine = self.lock()) {
        // This timer has fired, so its id is cleared first and end() does not try to cancel it.
        engine->endTimer_ = 0;
        engine->end(outcome);
      }
    }, profile_.unit(unit).showMs);
  }
  return true;
}

void AdSdkEngine::end(const std::string& outcome) {
  if (showingUnit_.empty()) return;
  // Emptied before any report goes out, so a nested or second end() returns at once.
  std::string unit = std::exchange(showingUnit_, "");
  if (endTimer_) rt::clearTimeout(std::exchange(endTimer_, 0));
  takeDown();
  units_[unit].state = UnitState::Closed;
  journal("[sim] " + network_ + " " + unit + " closed: " + outcome);
  if (outcome == "failed") {
    report(Happening::ShowFailed, unit, outcome);
    return;
  }
  const auto& p = profile_.unit(unit);
  // A completed video with reward "beforeClose" reports Rewarded then Closed, with "afterClose"
  // Closed then Rewarded; an interstitial or a video closed early reports Closed alone.
  bool rewarded = isVideo(unit) && outcome == "completed" && p.reward != "never";
  if (rewarded && p.reward == "beforeClose") report(Happening::Rewarded, unit, outcome);
  report(Happening::Closed, unit, outcome);
  if (rewarded && p.reward == "afterClose") report(Happening::Rewarded, unit, outcome);
  for (const auto& cached : cached_)
    if (cached == unit) load(unit);
}

bool advertShowing() { return !onScreen().engine.expired(); }

bool pressAdvertButton(const std::string& label) {
  // The lock holds the engine through end(), which clears the slot.
  auto engine = onScreen().engine.lock();
  if (!engine) return false;
  engine->end(outcomeOfButton(label));
  return true;
}

}  // namespace sim::ads
