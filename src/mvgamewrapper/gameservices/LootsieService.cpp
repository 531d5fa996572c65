/*
 * Runs the reward programme: initialize() hands the key to the extension, starts the award timer
 * and makes the store button. Game states then drive the button, which is shown at "main_menu" and
 * taken off at any other state. The button and displayAchievements() share openWebView(). make()
 * records the service in current_, through which the static toggleTimer() reaches its timer.
 */
#include "mvgamewrapper/gameservices/LootsieService.h"

#include <charconv>
#include <optional>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/gameservices/GameServicesManager.h"
#include "mvgamewrapper/gameservices/StoreButton.h"
#include "rt/event/TimerEvent.h"
#include "rt/time/Timer.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::textDebug;

// A whole number above 0, else none.
std::optional<long long> positiveWholeNumber(const std::string& text) {
  // The whole text must be digits that fit: "90000" gives 90000, while "90s", " 90", "+90", "0",
  // an empty text and an overflowing number give none.
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

// Weak, so toggleTimer() neither keeps a service alive nor touches one already destroyed.
std::weak_ptr<LootsieService> LootsieService::current_;

std::shared_ptr<LootsieService> LootsieService::make() {
  auto service = std::make_shared<LootsieService>();
  current_ = service;
  GameServicesManager::addProvider(service);
  return service;
}

LootsieService::LootsieService() {
  textDebug("Creating Lootsie Game Service");
  initialize();
}

// The callbacks of the timer and the button hold a plain this, so both are shut down before the
// service goes.
LootsieService::~LootsieService() {
  if (timer_) timer_->stop();
  if (button_) button_->takeOff();
}

double LootsieService::awardPeriod() const { return timer_ ? timer_->delay() : TIMER_DELAY; }

void LootsieService::initialize() {
  std::string key = ALSettings::getSubSetting("lts", "id").value_or("");
  // The programme key is a secret of the build: only its start reaches the log.
  textDebug("Init Lootsie: " + mvgamewrapper::maskDeviceId(key));
  extension_.init(key);
  if (auto location = ALSettings::getSubSetting("lts", "location")) textDebug("Display at location: " + *location);
  // Only a valid override replaces the default: "60000" gives 60000, while "60s" leaves 120000 and
  // logs no override.
  double period = TIMER_DELAY;
  if (auto timer = ALSettings::getSubSetting("lts", "timer")) {
    if (auto value = positiveWholeNumber(*timer)) {
      textDebug("Timer override: " + *timer);
      period = double(*value);
    }
  }
  timer_ = std::make_shared<rt::Timer>(period);
  timer_->addEventListener(rt::TimerEvent::TIMER, rt::Handler([this](rt::Event&) {
                             textDebug("Lootsie:: onTimer - award achievement");
                             extension_.awardAchievement("timer");
                           }));
  // Runs from construction on, whatever the game state, until toggleTimer(false) or the destructor
  // stops it.
  timer_->start();
  button_ = std::make_shared<StoreButton>("Lootsie", [this] { openWebView(); });
  button_->setBadge("1");
}

void LootsieService::toggleTimer(bool on) {
  auto service = current_.lock();
  if (!service || !service->timer_) return;
  if (on) service->timer_->start();
  else service->timer_->stop();
}

void LootsieService::openWebView() {
  button_->setBadge("0");
  textDebug("Lootsie: Opening Web View");
  extension_.showWebView();
}

void LootsieService::displayAchievements() { openWebView(); }

void LootsieService::grantAchievement(const std::string& id) {
  textDebug("Lootsie:: grantAchievement - " + id);
  extension_.awardAchievement(id);
}

void LootsieService::receiveGameState(const std::string& state) {
  // Not an exclusive branch: "level_end" awards here, then goes on to the else below, which takes
  // the button off.
  if (state == "level_end") {
    textDebug("Lootsie:: receiveGameState - award levelComplete");
    extension_.awardAchievement("levelComplete");
  }
  textDebug("Lootsie: received game state: " + state);
  if (state == "main_menu") {
    // Restores the badge that openWebView() set to "0", so each return to the menu shows "1"
    // again.
    button_->setBadge("1");
    button_->showOnTop();
  } else {
    button_->takeOff();
  }
}

}  // namespace morvane::playerservices
