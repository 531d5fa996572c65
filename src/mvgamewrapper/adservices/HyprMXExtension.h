#pragma once
// The maker's wrapper of the HyprMX native extension ("com.pellix.HyprMX", no context type):
// four calls by name, and the native side's reports as events named by their code. The
// offer's state comes as status events ("offersAvailable", "noOffersAvailable", "error"; any
// other code is dropped); the end of an offer comes as an invocation of the application,
// raised as an event named by its first argument.
#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/native/ExtensionContext.h"

namespace morvane::advertising {

class HyprMXExtension : public rt::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.pellix.HyprMX";
  static constexpr const char* EVENT_OFFER_AVAILABLE = "offersAvailable";
  static constexpr const char* EVENT_NO_OFFERS_AVAILABLE = "noOffersAvailable";
  static constexpr const char* EVENT_ERROR = "error";
  static constexpr const char* EVENT_NO_CONTENT_AVAILABLE = "onNoContentAvailable";
  static constexpr const char* EVENT_OFFER_CANCELLED = "onOfferCancelled";
  static constexpr const char* EVENT_OFFER_COMPLETED = "onOfferCompleted";
  static constexpr const char* EVENT_USER_OPTED_OUT = "onUserOptedOut";

  // Throws when the extension is missing.
  HyprMXExtension();
  ~HyprMXExtension() override;
  std::string className() const override { return "HyprMXExtension"; }

  // A call that fails is logged and answers nothing.
  void init(const std::string& distributorId, const std::string& propertyId);
  void overrideUserId(const std::string& userId);
  void prepare();
  void show();

 private:
  void call(const std::string& name, const rt::Args& args = {});

  std::shared_ptr<rt::ExtensionContext> context_;
  rt::Handler onInvoke_;
};

}  // namespace morvane::advertising
