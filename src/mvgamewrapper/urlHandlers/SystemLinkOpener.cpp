/*
 * Holds the process-wide link opener, at first the runtime's own navigation. Callers get a copy,
 * so a later replacement does not change an opener already fetched.
 */
#include "mvgamewrapper/urlHandlers/IURLHandler.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/net/LinkOpener.h"

namespace morvane::mvgamewrapper::urlHandlers {
namespace {

void openThroughRuntime(const std::string& address) {
  textDebug("Opening link: " + rt::linkForLog(address));
  rt::navigateToURL(address);
}

LinkOpener& opener() {
  static LinkOpener o = openThroughRuntime;
  return o;
}

}  // namespace

LinkOpener systemLinkOpener() { return opener(); }
// An empty function brings back the default, so the stored opener can be called without a check.
void setSystemLinkOpener(LinkOpener o) { opener() = o ? std::move(o) : LinkOpener(openThroughRuntime); }

}  // namespace morvane::mvgamewrapper::urlHandlers
