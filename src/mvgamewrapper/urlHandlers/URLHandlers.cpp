/*
 * Builds all the link handlers from one class, which varies in three values: whether a statistic
 * is recorded, which scheme is special and which call takes that scheme. A link is recorded first
 * where that is wanted, then goes either to the store call or to the system's link opener, never
 * to both.
 */
#include "mvgamewrapper/urlHandlers/URLHandlers.h"

#include <functional>
#include <optional>
#include <string>

#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/PlatformComponents.h"
#include "android/AndroidOS.h"
#include "extensions/WrapperTools.h"

namespace morvane::mvgamewrapper::urlHandlers {
namespace {

using android::AndroidOS;
using extensions::WrapperTools;

class SchemeURLHandler : public IURLHandler {
 public:
  using StoreCall = std::function<void(const SimpleURL&)>;
  SchemeURLHandler(bool recordsStatistic, std::optional<std::string> scheme, StoreCall storeCall)
      : recordsStatistic_(recordsStatistic), scheme_(std::move(scheme)), storeCall_(std::move(storeCall)) {}

  void handleURL(const SimpleURL& url) override {
    if (recordsStatistic_) apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_HANDLE_URL, url.rest);
    // The test of scheme_ alone is needed because two absent optionals compare equal. Without it
    // the standard handler, given a link with no "://", would match and call its empty storeCall_,
    // which throws std::bad_function_call.
    if (scheme_ && url.protocol == scheme_) {
      storeCall_(url);
      return;
    }
    // The opener is fetched anew for each link, so a replacement also takes effect in handlers
    // made earlier.
    systemLinkOpener()(url.toString());
  }

 private:
  bool recordsStatistic_;
  std::optional<std::string> scheme_;
  StoreCall storeCall_;
};

}  // namespace

// With no scheme the store call is never reached, which is why it can be null.
std::shared_ptr<IURLHandler> StandardURLHandler() { return std::make_shared<SchemeURLHandler>(true, std::nullopt, nullptr); }

std::shared_ptr<IURLHandler> NookURLHandler() {
  return std::make_shared<SchemeURLHandler>(true, "nookdetails",
                                            [](const SimpleURL& url) { NookShop::showProductDetails(url.rest); });
}

std::shared_ptr<IURLHandler> NabiURLHandler() {
  return std::make_shared<SchemeURLHandler>(true, "nabidetails", [](const SimpleURL& url) {
    textDebug("opening package:" + url.rest);
    WrapperTools::launchNabiStore(url.rest);
  });
}

std::shared_ptr<IURLHandler> SnappCloudURLHandler() {
  return std::make_shared<SchemeURLHandler>(false, "appplace", [](const SimpleURL& url) {
    AndroidOS::launchViewIntent(url.toString());
    textDebug(url.toString());
  });
}

std::shared_ptr<IURLHandler> iOSURLHandler() {
  // The empty call still counts as the handling of the link, so it does not go on to the system's
  // link opener.
  return std::make_shared<SchemeURLHandler>(false, "something", [](const SimpleURL&) {});
}

}  // namespace morvane::mvgamewrapper::urlHandlers
