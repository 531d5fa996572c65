/*
 * Opens a network's native context and passes calls to it, either letting errors through or
 * turning them into a plain answer. The guarded forms share one helper and one flag, so after the
 * first logged failure later ones are silent, even for other calls.
 */
#include "mvgamewrapper/adservices/AdSdk.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/native/AdSdks.h"
#include "rt/native/StatusEvent.h"
#include "rt/value/Error.h"

namespace morvane::advertising {

AdSdk::AdSdk(const std::string& network) : network_(network) {
  context_ = rt::ExtensionContext::create(rt::adsdk::extensionId(network), rt::adsdk::kContextType);
  // Creation may also give no context without throwing; both cases end as an exception, so a
  // constructed object has one.
  if (!context_) throw rt::ArgumentError("The " + network + " SDK has no context.");
}

rt::Value AdSdk::callOrThrow(const std::string& name, const rt::Args& args) { return context_->call(name, args); }

bool AdSdk::guarded(const std::string& name, const rt::Args& args, rt::Value& answer) {
  try {
    answer = context_->call(name, args);
    return true;
  } catch (const std::exception& e) {
    if (!failureLogged_) mvgamewrapper::textDebug(network_ + " SDK call failed: " + name + ": " + e.what());
    failureLogged_ = true;
    return false;
  }
}

// An empty value can also be a real answer; tryCall() tells a failure apart.
rt::Value AdSdk::call(const std::string& name, const rt::Args& args) {
  rt::Value answer;
  return guarded(name, args, answer) ? answer : rt::Value();
}

bool AdSdk::tryCall(const std::string& name, const rt::Args& args) {
  rt::Value answer;
  return guarded(name, args, answer);
}

bool AdSdk::ask(const std::string& name, const rt::Args& args) {
  rt::Value answer;
  return guarded(name, args, answer) && answer.toBool();
}

void AdSdk::onStatus(StatusHandler handler) {
  // The handler is copied into the listener, and each call adds another one.
  context_->addEventListener(rt::StatusEvent::STATUS, [handler](rt::Event& e) {
    auto& status = static_cast<rt::StatusEvent&>(e);
    handler(status.code(), status.level());
  });
}

}  // namespace morvane::advertising
