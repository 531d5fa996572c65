/*
 * Keeps the list of registered overlays, passes reported game locations to them and answers the
 * actions their buttons run. Everything goes through one shared state made on first use, which
 * also registers the actions. Overlays decide for themselves whether a location shows or hides
 * them; an action can close one by name.
 */
#include "mvgamewrapper/overlays/OverlayManager.h"

#include "extensions/DeviceSharedObject.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/SettingsText.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/overlays/XMLOverlay.h"
#include "ui/ActionManager.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::MVGameWrapper;
using mvgamewrapper::splitText;
using mvgamewrapper::textDebug;

// Handlers are kept beside their names because unregistering an action takes both.
struct Registered {
  std::vector<std::shared_ptr<XMLOverlay>> overlays;
  std::vector<std::pair<std::string, ui::ActionHandlerRef>> actions;
};

void closeByName(const std::string& name);

void registerActions(Registered& r) {
  // Registers a handler for the given number of arguments and records it for reset(); the lambdas
  // below index their arguments by relying on that number.
  auto add = [&r](const char* name, std::size_t arity, std::function<void(const std::vector<std::string>&)> run) {
    auto handler = ui::ActionManager::makeHandler(arity, std::move(run));
    ui::ActionManager::register_(name, handler);
    r.actions.emplace_back(name, handler);
  };
  add("setVar", 2, [](const std::vector<std::string>& a) {
    const auto& dso = extensions::DeviceSharedObject::instance();
    if (!dso) {
      textDebug("setVar without a device shared object: " + a[0]);
      return;
    }
    (*dso->data())[a[0]] = a[1];
    // Flushed after each change instead of being left for a later save.
    dso->flush();
  });
  add("openApp", 1, [](const std::vector<std::string>& a) {
    textDebug("Opening app:" + a[0]);
    auto& controller = MVGameWrapper::appController;
    if (controller && controller->gameWrapper) controller->gameWrapper->onOpenAppPurchasePage(a[0]);
  });
  // Both names do the same: they close overlays by name.
  add("closeOverlay", 1, [](const std::vector<std::string>& a) { closeByName(a[0]); });
  add("close", 1, [](const std::vector<std::string>& a) { closeByName(a[0]); });
  add("rewardedVideoFail", 0, [](const std::vector<std::string>&) {
    // The reward slot may be empty, in which case the result is dropped.
    if (auto rewards = advertising::AdManagerSlots::reward) rewards->videoFail();
  });
  add("rewardedVideoSuccess", 0, [](const std::vector<std::string>&) {
    if (auto rewards = advertising::AdManagerSlots::reward) rewards->videoSuccess();
  });
}

// Made on first use: registers the overlay actions.
Registered& instance() {
  static Registered r;
  // An empty action list means first use or a reset() since, so the actions are registered again
  // when the manager is next used.
  if (r.actions.empty()) registerActions(r);
  return r;
}

void closeByName(const std::string& name) {
  // Overlays that share the name are all closed. The flag marks a close asked for by an action, as
  // opposed to one caused by a change of location.
  for (const auto& overlay : instance().overlays) {
    if (overlay->overlayName != name) continue;
    overlay->closedByUser = true;
    overlay->close();
  }
}

}  // namespace

void OverlayManager::registerOverlay(const std::string& item) {
  auto& r = instance();
  textDebug("registering overlay:" + item);
  auto fields = splitText(item, ",");
  auto overlay = std::make_shared<XMLOverlay>(fields[0]);
  // "promo,bottom" sets the vertical alignment to "bottom" and the horizontal one to empty, which
  // places the menu at the left and not where the document's alignX says. With a name alone,
  // setAlign() is not called.
  if (fields.size() > 1) overlay->setAlign(fields[1], fields.size() > 2 ? fields[2] : "");
  r.overlays.push_back(std::move(overlay));
}

void OverlayManager::checkOverlaysWithGameLocation(const std::string& location) {
  auto& r = instance();
  textDebug("Check overlay with location of:" + location);
  // A copy: a location may register or close overlays.
  auto overlays = r.overlays;
  // The copied pointers also keep each overlay alive until its check has returned.
  for (const auto& overlay : overlays) overlay->checkOverlay(location);
}

namespace {
int& activationCount() {
  static int count = 0;
  return count;
}
}  // namespace

void OverlayManager::onActivate() { ++activationCount(); }
int OverlayManager::activations() { return activationCount(); }

const std::vector<std::shared_ptr<XMLOverlay>>& OverlayManager::overlays() { return instance().overlays; }

void OverlayManager::reset() {
  auto& r = instance();
  r.overlays.clear();
  // The handlers have to be unregistered before the list is cleared, since the list is what holds
  // them.
  for (const auto& [name, handler] : r.actions) ui::ActionManager::unregister(name, handler);
  r.actions.clear();
}

}  // namespace morvane::playerservices
