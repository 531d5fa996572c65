/*
 * Passes named calls to the native context and turns two incoming channels, the context's status
 * events and the application's invocations, into events of this object. Both channels are
 * connected in the constructor and stay so until the object is destroyed. Outgoing calls all go
 * through call, which keeps their exceptions from reaching the adapter.
 */
#include "mvgamewrapper/adservices/HyprMXExtension.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/app/NativeApplication.h"
#include "rt/event/InvokeEvent.h"
#include "rt/native/StatusEvent.h"
#include "rt/value/Error.h"

namespace morvane::advertising {

HyprMXExtension::HyprMXExtension() {
  context_ = rt::ExtensionContext::create(EXTENSION_ID, "");
  if (!context_) throw rt::ArgumentError(std::string("The extension ") + EXTENSION_ID + " has no context.");
  context_->addEventListener(rt::StatusEvent::STATUS, rt::Handler([this](rt::Event& e) {
                               const std::string& code = static_cast<rt::StatusEvent&>(e).code();
                               // The code is a std::string, so these comparisons are by text and
                               // not by pointer.
                               if (code != EVENT_OFFER_AVAILABLE && code != EVENT_NO_OFFERS_AVAILABLE && code != EVENT_ERROR)
                                 return;
                               rt::Event out(code);
                               dispatchEvent(out);
                             }));
  onInvoke_ = rt::Handler([this](rt::Event& e) {
    const auto& arguments = static_cast<rt::InvokeEvent&>(e).arguments();
    // The first argument becomes the event's name, so an invocation without arguments has nothing
    // to raise.
    if (arguments.empty()) return;
    rt::Event out(arguments.front().toString());
    dispatchEvent(out);
  });
  rt::NativeApplication::nativeApplication().addEventListener(rt::InvokeEvent::INVOKE, onInvoke_);
}

HyprMXExtension::~HyprMXExtension() {
  // The application object outlives this one and its handler captures this, so a handler left
  // behind would run on a destroyed object. It is kept in onInvoke_ so that the same handler can
  // be named here.
  rt::NativeApplication::nativeApplication().removeEventListener(rt::InvokeEvent::INVOKE, onInvoke_);
}

void HyprMXExtension::call(const std::string& name, const rt::Args& args) {
  try {
    context_->call(name, args);
  } catch (const std::exception& e) {
    // The native call's result is dropped and a failure ends here, so callers cannot tell the two
    // apart.
    mvgamewrapper::textDebug("HyprMX extension call failed: " + name + ": " + e.what());
  }
}

void HyprMXExtension::init(const std::string& distributorId, const std::string& propertyId) {
  call("initFunctionKey", {distributorId, propertyId});
}
void HyprMXExtension::overrideUserId(const std::string& userId) { call("overrideFunctionKey", {userId}); }
void HyprMXExtension::prepare() { call("prepareFunctionKey"); }
void HyprMXExtension::show() { call("showFunctionKey"); }

}  // namespace morvane::advertising
