/*
 * Builds the store context for a run and answers where a package's store page is. choose maps the
 * setting to a factory; the factory fills a context through makeContext and then starts loading
 * the direct links, which arrive later through a completion listener. Until then directLinkFor
 * finds nothing, while defaultStoreLink works at once because it needs only the prefix. Contexts
 * must be owned by a shared_ptr, since the loader's listener holds a weak reference to its
 * context.
 */
#include "mvgamewrapper/AppContext.h"

#include <pugixml.hpp>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MakerAddresses.h"
#include "mvgamewrapper/PlatformType.h"
#include "mvgamewrapper/urlHandlers/URLHandlers.h"
#include "rt/net/LinkOpener.h"
#include "rt/net/URLLoader.h"

namespace morvane::mvgamewrapper {
namespace {

using HandlerFactory = std::shared_ptr<urlHandlers::IURLHandler> (*)();

// Every factory: the platform, its handler and prefix, then the common set-up.
std::shared_ptr<AppContext> makeContext(int platform, HandlerFactory handler = urlHandlers::StandardURLHandler,
                                        const char* prefix = AppContext::NO_LINK) {
  // make_shared matters here: requestDirectLinks calls weak_from_this, which gives an empty
  // reference for an object that no shared_ptr owns, and the loaded rows would then be dropped.
  auto ctx = std::make_shared<AppContext>();
  // The platform must be set before the addresses below, because getPlatformName reads it;
  // otherwise they would carry the name of the default platform, 2.
  ctx->platform = platform;
  ctx->urlHandler = handler();
  ctx->defaultDirectLink = prefix;
  ctx->moreGamesBaseURL = makerWebBase();
  ctx->inGameAdURL = makerWebBase() + "/selector/ads/?d=" + ctx->getPlatformName();
  ctx->localAdURL = "ads/adverts-" + ctx->getPlatformName() + ".xml";
  return ctx;
}

// Last step of a factory: switches that affect how rows are read should be set before the request
// goes out.
std::shared_ptr<AppContext> withLinks(std::shared_ptr<AppContext> ctx) {
  ctx->requestDirectLinks();
  return ctx;
}

std::shared_ptr<AppContext> withoutMoreGames(std::shared_ptr<AppContext> ctx) {
  ctx->useMoreGames = false;
  return withLinks(std::move(ctx));
}

}  // namespace

std::string AppContext::getPlatformName() const { return PlatformType::platformToString(platform); }

// Rows are appended, not replaced; requestDirectLinks does the clearing. A missing platform
// element gives an empty loop, and a missing attribute gives an empty string, so neither needs a
// check. With the referrer switch on, a uri U and application id A are stored as U +
// "&referrer=utm_source%3D" + A.
void AppContext::takeDirectLinks(std::string_view xml) {
  pugi::xml_document doc;
  auto parsed = doc.load_buffer(xml.data(), xml.size());
  // A broken file still gives the rows read before the fault.
  for (pugi::xml_node link : doc.child("directLinks").child(getPlatformName().c_str()).children("link")) {
    std::string url = link.attribute("uri").value();
    if (referrerOnDirectLinks_) url += REFERRER + ALSettings::applicationId();
    directLinks.push_back({link.attribute("name").value(), url});
  }
  if (!parsed) textDebug("Could not parse direct link xml data.");
}

// Drops the rows held so far, so a repeated request does not double them, and replaces the loader.
void AppContext::requestDirectLinks() {
  directLinks.clear();
  linksLoader_ = std::make_shared<rt::URLLoader>();
  // The context owns the loader and the loader owns its listeners, so a strong reference here
  // would form a cycle and keep the context alive for good.
  std::weak_ptr<AppContext> weak = weak_from_this();
  linksLoader_->addEventListener(rt::Event::COMPLETE, [weak](rt::Event&) {
    auto self = weak.lock();
    if (!self) return;
    textDebug("links loaded");
    self->takeDirectLinks(self->linksLoader_->data());
  });
  linksLoader_->addEventListener(rt::ErrorEvent::IO_ERROR, [](rt::Event&) { textDebug("Error loading direct link XML."); });
  linksLoader_->load(rt::URLRequest("directLinks.xml"));
}

// Exact match in file order, so with duplicate rows for a package the first one wins. An empty
// answer can also mean that the file has not arrived yet.
std::optional<std::string> AppContext::directLinkFor(std::string_view packageName) const {
  for (const auto& link : directLinks)
    if (link.packageName == packageName) return link.url;
  return std::nullopt;
}

std::optional<std::string> AppContext::defaultStoreLink(std::string_view packageName,
                                                        std::string_view applicationId) const {
  if (defaultDirectLink == NO_LINK) return std::nullopt;
  std::string id(packageName);
  // The empty test must come first, as front() on an empty string is undefined. For example
  // "com.foo.bar" becomes "air.com.foo.bar", while "air.com.foo.bar" begins with "a" and stays as
  // it is.
  if (!id.empty() && id.front() == 'c') id = "air." + id;
  return defaultDirectLink + id + REFERRER + std::string(applicationId);
}

std::shared_ptr<AppContext> AppContext::desktopContext() {
  auto ctx = makeContext(PlatformType::DESKTOP, urlHandlers::StandardURLHandler, kAmazonStorePrefix);
  // The testing switch makes AppController build its test console and send its log there too.
  ctx->testing = true;
  return withLinks(ctx);
}
std::shared_ptr<AppContext> AppContext::nookContext() {
  return withLinks(makeContext(PlatformType::NOOK, urlHandlers::NookURLHandler));
}
std::shared_ptr<AppContext> AppContext::amazonContext() {
  return withLinks(makeContext(PlatformType::AMAZON, urlHandlers::StandardURLHandler, kAmazonStorePrefix));
}
std::shared_ptr<AppContext> AppContext::appWorldContext() { return withLinks(makeContext(PlatformType::APPWORLD)); }
std::shared_ptr<AppContext> AppContext::nabiContext() {
  return withLinks(makeContext(PlatformType::NABI, urlHandlers::NabiURLHandler));
}
std::shared_ptr<AppContext> AppContext::arkContext() { return withoutMoreGames(makeContext(PlatformType::ARK)); }
std::shared_ptr<AppContext> AppContext::mobil8Context() { return withoutMoreGames(makeContext(PlatformType::MOBILE8)); }
std::shared_ptr<AppContext> AppContext::operaContext() {
  return withLinks(makeContext(PlatformType::OPERA, urlHandlers::StandardURLHandler, kOperaStorePrefix));
}
std::shared_ptr<AppContext> AppContext::mobirooContext() { return withLinks(makeContext(PlatformType::ARK)); }
std::shared_ptr<AppContext> AppContext::meepContext() {
  // The extra link scheme is allowed only when this factory runs; samsungContext does the same
  // with its own scheme.
  rt::allowLinkScheme("meepstore");
  return withLinks(makeContext(PlatformType::MEEP, urlHandlers::StandardURLHandler, kMeepStorePrefix));
}
std::shared_ptr<AppContext> AppContext::tstoreContext() { return withLinks(makeContext(PlatformType::TSTORE)); }
std::shared_ptr<AppContext> AppContext::synapsyContext() {
  return withLinks(makeContext(PlatformType::SYNAPSY, urlHandlers::StandardURLHandler, kSynapsyStorePrefix));
}
std::shared_ptr<AppContext> AppContext::googlePlayContext() {
  auto ctx = makeContext(PlatformType::GOOGLEPLAY, urlHandlers::StandardURLHandler, kGooglePlayStorePrefix);
  // Set before the links are requested, so that takeDirectLinks sees it when the rows arrive.
  ctx->referrerOnDirectLinks_ = true;
  return withLinks(ctx);
}
std::shared_ptr<AppContext> AppContext::appebeeContext() { return withLinks(makeContext(PlatformType::APPEBEE)); }
std::shared_ptr<AppContext> AppContext::snappCloudContext() {
  return withLinks(makeContext(PlatformType::SNAPPCLOUD, urlHandlers::SnappCloudURLHandler));
}
std::shared_ptr<AppContext> AppContext::iOSContext() {
  return withLinks(makeContext(PlatformType::IOS, urlHandlers::iOSURLHandler));
}
std::shared_ptr<AppContext> AppContext::samsungContext() {
  rt::allowLinkScheme("samsungapps");
  return withLinks(makeContext(PlatformType::SAMSUNG, urlHandlers::StandardURLHandler, kSamsungStorePrefix));
}

// The match is exact and case-sensitive. The rows hold factory pointers rather than contexts, so
// only the chosen factory runs and only one links request is started.
AppContext::Choice AppContext::choose(const std::optional<std::string>& ctx) {
  struct Row {
    const char* value;
    std::shared_ptr<AppContext> (*factory)();
    const char* logLine;
  };
  static const Row kRows[] = {
      {"nook", nookContext, "Nook Context"},           {"nookhub", nookContext, "NookHub Context"},
      {"amazon", amazonContext, "Amazon Context"},     {"appworld", appWorldContext, "AppWorld Context"},
      {"nabi", nabiContext, "Nabi Context"},           {"googleplay", googlePlayContext, "Google Context"},
      {"tstore", tstoreContext, "tStore Context"},     {"appebee", googlePlayContext, "appebee Context"},
      {"ark", arkContext, "Ark Context"},              {"meep", meepContext, "Meep Context"},
      {"mobil8", mobil8Context, "Mobil8 Context"},     {"opera", operaContext, "Opera Context"},
      {"synapsy", synapsyContext, "Synapsy"},          {"mobiroo", mobirooContext, "Ark Context"},
      {"samsung", samsungContext, "Samsung Context"},  {"desktop", desktopContext, "Desktop Context"},
      {"snappcloud", snappCloudContext, "SnappCloud Context Created"},
      {"ios", iOSContext, "iOS Context Created"},
  };
  if (ctx) {
    for (const Row& row : kRows)
      if (*ctx == row.value) return {row.factory(), row.logLine, *ctx == "desktop"};
  }
  // An absent or unmatched setting also gets the desktop context, but with sizeWindow false: only
  // the literal "desktop" lets the window take its size from the settings.
  return {desktopContext(), "Unkown Context", false};
}

}  // namespace morvane::mvgamewrapper
