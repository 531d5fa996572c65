#include "extensions/ReferralTransmitter.h"

#include <memory>
#include <set>

#include "apis/ApiTransport.h"
#include "extensions/MakerServers.h"
#include "extensions/ReferralExtension.h"
#include "rt/net/URLLoader.h"
#include "rt/store/SharedObject.h"

namespace morvane::extensions {
namespace {

// Reports in flight; kept to the end of the process, past the runtime's own statics.
std::set<std::shared_ptr<rt::URLLoader>>& inFlight() {
  static auto* loads = new std::set<std::shared_ptr<rt::URLLoader>>;
  return *loads;
}

bool alreadyReported(const std::string& destination) {
  auto store = rt::SharedObject::getLocal(ReferralTransmitter::STORE);
  auto it = store->data()->find(destination);
  return it != store->data()->end() && it->second.isBool() && it->second.truthy();
}

void markReported(const std::string& destination) {
  auto store = rt::SharedObject::getLocal(ReferralTransmitter::STORE);
  (*store->data())[destination] = true;
  store->flush();
}

}  // namespace

ReferralTransmitter::ReferralTransmitter(std::string destination_, std::string context_, std::string endpoint_,
                                         std::string expectedResponse_, std::string tagFilter_)
    : destination(std::move(destination_)),
      context(std::move(context_)),
      endpoint(std::move(endpoint_)),
      expectedResponse(std::move(expectedResponse_)),
      tagFilter(std::move(tagFilter_)) {}

void ReferralTransmitter::run() const {
  ReferralExtension::log({"Running transmitter for", destination});
  if (alreadyReported(destination)) {
    ReferralExtension::log({"Already transmitted succesfully"});
    return;
  }
  std::string deviceId = ReferralExtension::getDeviceID();
  std::string packageName = ReferralExtension::getPackageName();
  rt::Value referral = ReferralExtension::getReferral();
  std::string tag = ReferralExtension::getReferralTag().value_or("");
  if (tag == "null") tag.clear();
  if (!tagFilter.empty() && tagFilter != tag) {
    ReferralExtension::log({"Referral tag mismatch:", tag, "vs", tagFilter, "for", destination});
    return;
  }
  rt::Value raw = referral.get("raw_referrer");
  std::string referralData = raw.isNone() ? "" : raw.toString();

  // The fixed fields are encoded here and once more by the form, as the servers expect.
  rt::URLVariables form;
  form.set("package_name", apis::encodeURIComponent(packageName));
  form.set("device_id", apis::encodeURIComponent(deviceId));
  form.set("referral_tag", apis::encodeURIComponent(tag));
  form.set("referral_data", apis::encodeURIComponent(referralData));
  form.set("context", apis::encodeURIComponent(context));
  if (referral.isRecord())
    for (const auto& [key, value] : *referral.asRecord()) form.set("ref_" + key, value.toString());

  rt::URLRequest request(endpoint);
  request.method = rt::URLRequestMethod::POST;
  request.data = form;
  auto loader = std::make_shared<rt::URLLoader>();
  std::weak_ptr<rt::URLLoader> weak = loader;
  std::string dest = destination, expected = expectedResponse;
  loader->addEventListener(rt::Event::COMPLETE, rt::Handler([weak, dest, expected](rt::Event&) {
                             auto self = weak.lock();
                             if (!self) return;
                             if (expected.empty() || self->data() == expected) {
                               ReferralExtension::log({"Succesful storage for", dest});
                               markReported(dest);
                             } else {
                               ReferralExtension::log({"Bad return from server for", dest});
                             }
                             inFlight().erase(self);
                           }));
  // A failed report is dropped without a line; the next start tries again.
  for (const char* failure : {rt::ErrorEvent::IO_ERROR, rt::ErrorEvent::SECURITY_ERROR}) {
    loader->addEventListener(failure, rt::Handler([weak](rt::Event&) {
                               if (auto self = weak.lock()) inFlight().erase(self);
                             }));
  }
  inFlight().insert(loader);
  loadOrFailOffline(loader, request);
}

}  // namespace morvane::extensions
