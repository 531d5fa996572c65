#pragma once
// The store context of the run: the platform, how links open, how a package's store page is
// found (the direct links of "directLinks.xml", else a default prefix), and the switches and
// addresses other host parts read. Made once at start-up by one of the factories.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvgamewrapper/urlHandlers/IURLHandler.h"

namespace rt {
class URLLoader;
}

namespace morvane::mvgamewrapper {

struct AppPurchasePageLinks {
  std::string packageName;
  std::string url;
};

class AppContext : public std::enable_shared_from_this<AppContext> {
 public:
  static constexpr const char* NO_LINK = "NA";
  static constexpr const char* REFERRER = "&referrer=utm_source%3D";

  int platform = 2;
  std::shared_ptr<urlHandlers::IURLHandler> urlHandler;
  int yOffset = 0;
  bool wrapperTapToResume = false;
  bool skipSplash = false;
  bool testing = false;
  bool useMoreGames = true;
  std::optional<std::string> developer;
  std::string moreGamesBaseURL;
  std::vector<AppPurchasePageLinks> directLinks;
  std::string inGameAdURL;
  std::string localAdURL;
  std::string defaultDirectLink = NO_LINK;

  std::string getPlatformName() const;

  // Reads the rows of this platform from the text of "directLinks.xml" (Google Play appends the
  // referrer suffix); logs and keeps what was read when the text is not well-formed.
  void takeDirectLinks(std::string_view xml);
  // Requests the packaged "directLinks.xml"; the rows arrive on a later turn.
  void requestDirectLinks();

  // The first direct link of the package, if any.
  std::optional<std::string> directLinkFor(std::string_view packageName) const;
  // The default prefix + ("air." when the package begins with "c") + package + referrer
  // suffix + application id; none when the context has no prefix.
  std::optional<std::string> defaultStoreLink(std::string_view packageName, std::string_view applicationId) const;

  static std::shared_ptr<AppContext> desktopContext();
  static std::shared_ptr<AppContext> nookContext();
  static std::shared_ptr<AppContext> amazonContext();
  static std::shared_ptr<AppContext> appWorldContext();
  static std::shared_ptr<AppContext> nabiContext();
  static std::shared_ptr<AppContext> arkContext();
  static std::shared_ptr<AppContext> mobil8Context();
  static std::shared_ptr<AppContext> operaContext();
  static std::shared_ptr<AppContext> mobirooContext();
  static std::shared_ptr<AppContext> meepContext();
  static std::shared_ptr<AppContext> tstoreContext();
  static std::shared_ptr<AppContext> synapsyContext();
  static std::shared_ptr<AppContext> googlePlayContext();
  static std::shared_ptr<AppContext> appebeeContext();
  static std::shared_ptr<AppContext> snappCloudContext();
  static std::shared_ptr<AppContext> iOSContext();
  static std::shared_ptr<AppContext> samsungContext();

  // The context chosen by the setting `ctx` (absent: none), with its log line; `sizeWindow`
  // tells whether the desktop window takes `wid` and `hei`.
  struct Choice {
    std::shared_ptr<AppContext> context;
    std::string logLine;
    bool sizeWindow = false;
  };
  static Choice choose(const std::optional<std::string>& ctx);

 private:
  bool referrerOnDirectLinks_ = false;
  std::shared_ptr<rt::URLLoader> linksLoader_;
};

}  // namespace morvane::mvgamewrapper
