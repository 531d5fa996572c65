/*
 * Reaches the native extensions through lazily made contexts. Each wrapper asks its component for
 * the context and skips the call when there is none, so callers need no support test first. Failed
 * creation is absorbed in one place, while an exception from a call itself is caught only by the
 * support test and the Nook shop; from the other wrappers it reaches the caller.
 */
#include "mvgamewrapper/PlatformComponents.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/PlatformExtensions.h"
#include "rt/native/StatusEvent.h"

namespace morvane::mvgamewrapper {

PlatformComponent::PlatformComponent(const char* extensionId) : extensionId_(extensionId) {}

// A failed creation leaves the pointer empty, so the next use tries again instead of remembering
// the failure. The returned pointer is borrowed: the component keeps the ownership.
rt::ExtensionContext* PlatformComponent::context() {
  if (!context_) {
    try {
      context_ = rt::ExtensionContext::create(extensionId_, rt::platform::kContextType);
    } catch (const std::exception&) {
      context_.reset();
    }
  }
  return context_.get();
}

bool PlatformComponent::isSupported() {
  auto* ctx = context();
  if (!ctx) return false;
  try {
    return ctx->call("isSupported").truthy();
  } catch (const std::exception& e) {
    // A context that exists but cannot answer counts as unsupported, and each such failure is
    // logged.
    textDebug(std::string("Support test of ") + extensionId_ + " failed: " + e.what());
    return false;
  }
}

PlatformComponent& RatePrompt::component() {
  // A function-local static gives the whole run one component, and so one context, made when first
  // asked for.
  static PlatformComponent c(rt::platform::kRatePrompt);
  return c;
}

void RatePrompt::setup(const std::string& appId, const std::string& title, const std::string& message,
                       const std::string& rateLabel, const std::string& laterLabel, const std::string& neverLabel,
                       int daysUntilPrompt, int eventsUntilPrompt, int launchesUntilPrompt, int daysUntilReminder) {
  if (auto* ctx = component().context())
    ctx->call("setup", appId, title, message, rateLabel, laterLabel, neverLabel, daysUntilPrompt, eventsUntilPrompt,
              launchesUntilPrompt, daysUntilReminder);
}

void RatePrompt::incrementEventCount() {
  if (auto* ctx = component().context()) ctx->call("incrementEventCount");
}

bool RatePrompt::conditionsMet() {
  auto* ctx = component().context();
  // The null test comes first, so without a context nothing is called and the answer is false.
  return ctx && ctx->call("conditionsMet").toBool();
}

PlatformComponent& LocalNotifications::component() {
  static PlatformComponent c(rt::platform::kLocalNotifications);
  return c;
}

void LocalNotifications::schedule(int id, double delaySeconds, const std::string& title, const std::string& message,
                                  const std::string& action, const std::string& payloadJson) {
  if (auto* ctx = component().context()) ctx->call("schedule", id, delaySeconds, title, message, action, payloadJson);
}

// Each call adds a further listener, and the callback is copied into it, so whatever it captures
// must live as long as the context can report. Without a context the callback is dropped, not kept
// for later.
void LocalNotifications::listen(std::function<void(const std::string& type, const std::string& detail)> onNotice) {
  auto* ctx = component().context();
  if (!ctx) return;
  ctx->addEventListener(rt::StatusEvent::STATUS, rt::Handler([onNotice](rt::Event& e) {
                          auto& status = static_cast<rt::StatusEvent&>(e);
                          onNotice(status.code(), status.level());
                        }));
}

PlatformComponent& AudioEnhancement::component() {
  static PlatformComponent c(rt::platform::kAudioEnhancement);
  return c;
}

void AudioEnhancement::enable() {
  if (auto* ctx = component().context()) ctx->call("enable");
}

void NookShop::showProductDetails(const std::string& storeId) {
  static PlatformComponent shop(rt::platform::kNookShop);
  try {
    if (auto* ctx = shop.context()) ctx->call("showProductDetails", storeId);
  } catch (const std::exception& e) {
    textDebug(std::string("Nook shop: ") + e.what());
  }
}

}  // namespace morvane::mvgamewrapper
