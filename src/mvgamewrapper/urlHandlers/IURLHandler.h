#pragma once
// How a store context opens links: store-specific schemes go to native store calls, every
// other link to the system's link opener.
#include <functional>
#include <string>

#include "mvgamewrapper/urlHandlers/SimpleURL.h"

namespace morvane::mvgamewrapper::urlHandlers {

class IURLHandler {
 public:
  virtual ~IURLHandler() = default;
  virtual void handleURL(const SimpleURL& url) = 0;
};

// The system's link opener (only allowed schemes leave the process); replaceable in tests.
using LinkOpener = std::function<void(const std::string& address)>;
LinkOpener systemLinkOpener();
void setSystemLinkOpener(LinkOpener opener);

}  // namespace morvane::mvgamewrapper::urlHandlers
