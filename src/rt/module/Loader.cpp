#include "rt/module/Loader.h"

#include <unordered_map>

#include "rt/data/FileBytes.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/image/ImageCodec.h"
#include "rt/log/Log.h"
#include "rt/module/AssetBundle.h"
#include "rt/module/CodeLibrary.h"
#include "rt/module/ModuleAddress.h"
#include "rt/module/ModuleContext.h"
#include "rt/time/NextTurn.h"
#include "rt/module/SceneReader.h"
#include "rt/module/UncaughtErrorEvent.h"
#include "rt/net/Address.h"
#include "rt/net/URLLoader.h"
#include "rt/value/Error.h"

namespace rt {

// Members in release order, last first: the document goes before the code behind it.
struct Loader::Load {
  std::shared_ptr<CodeLibrary> library;
  std::shared_ptr<ClassRegistry> registry;
  std::shared_ptr<CodeDomain> domain;
  std::unique_ptr<ModuleContext> context;
  std::shared_ptr<DisplayObject> document;
};

namespace {

// Which loader hears the uncaught errors of each live code domain.
std::unordered_map<const CodeDomain*, std::weak_ptr<EventDispatcher>>& errorRoutes() {
  static std::unordered_map<const CodeDomain*, std::weak_ptr<EventDispatcher>> routes;
  return routes;
}

void onUncaughtError(const std::exception& error) {
  static bool reporting = false;
  auto domain = CodeDomain::takeFaultedDomain();
  if (!domain) domain = CodeDomain::current();
  auto event = UncaughtErrorEvent::fromException(error, domain ? domain->name() : "host");
  log("[uncaught] " + event.stackTrace());
  if (!domain || reporting) return;
  auto route = errorRoutes().find(domain.get());
  if (route == errorRoutes().end()) return;
  if (auto target = route->second.lock()) {
    reporting = true;
    target->dispatchEvent(event);
    reporting = false;
  }
}

void stopClips(DisplayObject& object) {
  if (auto* clip = dynamic_cast<MovieClip*>(&object)) clip->stop();
  if (auto* container = object.asContainer())
    for (const auto& child : container->children()) stopClips(*child);
}

std::string fileName(const std::string& url) {
  auto slash = url.find_last_of("/:");
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

Loader::Loader() : info_(std::make_shared<LoaderInfo>()), uncaughtErrors_(std::make_shared<EventDispatcher>()) {
  static const bool routed = (setUncaughtErrorHandler(onUncaughtError), true);
  (void)routed;
}

void Loader::retire(std::unique_ptr<Load>& load) {
  if (!load) return;
  if (load->domain) {
    errorRoutes().erase(load->domain.get());
    load->domain->unload();
  }
  runNextTurn([released = std::shared_ptr<Load>(std::move(load))] {});
}

Loader::~Loader() { retire(load_); }

void Loader::load(const std::string& url, LoaderContext context) {
  unloadAndStop();
  if (auto scheme = addressScheme(url); scheme == "http" || scheme == "https") return fetch(url, std::move(context));
  auto local = resolveLocalAddress(url);
  auto bytes = local ? readFileBytes(local->path) : std::nullopt;
  if (!bytes) return fail(url, "Error #2035: URL Not Found. URL: " + url, 2035);
  loadBytes(std::move(*bytes), url, std::move(context));
}

void Loader::loadBytes(std::vector<std::uint8_t> bytes, const std::string& origin, LoaderContext context) {
  unloadAndStop();
  if (auto owner = CodeDomain::current()) {
    // A load made by module code ends with that module.
    owner->onUnload([this, alive = std::weak_ptr<bool>(alive_), generation = generation_] {
      if (!alive.expired() && generation_ == generation) unloadAndStop();
    });
  }
  info_->url_ = origin;
  try {
    if (CodeLibrary::looksLikeCode(bytes)) {
      if (context.dataOnly) return fail(origin, "Error #2124: Loaded file is an unknown type. Code is refused where only data may load.", 2124);
      if (!codeTrusted(bytes, origin, context)) return fail(origin, "Error #2048: Security sandbox violation: code from " + origin + " is not trusted.", 2048);
      return loadCode(bytes, origin, context);
    }
    if (looksLikeImage(bytes)) {
      std::string why;
      auto picture = decodeImage(bytes.data(), bytes.size(), &why);
      if (!picture) return fail(origin, "Error #2124: Loaded file is an unknown type. " + why, 2124);
      int width = picture->width(), height = picture->height();
      return finish(ContentKind::Bitmap, std::make_shared<Bitmap>(std::move(picture)), width, height, 0);
    }
    if (looksLikeBundle(bytes)) return finish(ContentKind::Bundle, readBundle(bytes), 0, 0, 0);
    if (looksLikeScene(bytes)) {
      load_ = std::make_unique<Load>();
      load_->domain = std::make_shared<CodeDomain>(origin);
      CodeDomain::Scope scope(load_->domain);
      auto scene = readScene(bytes, origin);
      return finish(ContentKind::Scene, std::move(scene.root), scene.width, scene.height, scene.frameRate);
    }
  } catch (const std::exception& e) {
    return fail(origin, std::string("Error #2124: ") + e.what(), 2124);
  }
  fail(origin, "Error #2124: Loaded file is an unknown type.", 2124);
}

void Loader::fetch(const std::string& url, LoaderContext context) {
  fetch_ = std::make_shared<URLLoader>();
  fetch_->dataFormat = URLLoader::DataFormat::Binary;
  // The fetcher is released in the next turn: these run inside its own events.
  Handler arrived = [this, url, context](Event&) {
    auto fetched = std::move(fetch_);
    runNextTurn([fetched] {});
    const auto& data = fetched->data();
    loadBytes(std::vector<std::uint8_t>(data.begin(), data.end()), url, context);
  };
  Handler failed = [this, url](Event& e) {
    auto& error = static_cast<ErrorEvent&>(e);
    runNextTurn([fetched = std::move(fetch_)] {});
    fail(url, error.text(), error.errorID());
  };
  fetch_->addEventListener(Event::COMPLETE, arrived);
  fetch_->addEventListener(ErrorEvent::IO_ERROR, failed);
  fetch_->addEventListener(ErrorEvent::SECURITY_ERROR, failed);
  fetch_->load(URLRequest(url));
}

bool Loader::codeTrusted(const std::vector<std::uint8_t>& bytes, const std::string& origin, const LoaderContext& context) {
  auto local = resolveLocalAddress(origin);
  if (local && local->origin == AddressOrigin::Install) return true;
  if (!local || local->origin != AddressOrigin::Storage) {
    log("[loader] code from " + origin + " refused: it is neither packaged nor in the storage directory");
    return false;
  }
  auto signature = readFileBytes(local->path + ".sig");
  if (!signature) {
    log("[loader] code from " + origin + " refused: no signature " + fileName(origin) + ".sig beside it");
    return false;
  }
  if (!signatureVerifies(bytes, *signature, context.trustedKey)) {
    log("[loader] code from " + origin + " refused: its signature does not verify against the trusted key");
    return false;
  }
  return true;
}

void Loader::loadCode(const std::vector<std::uint8_t>& bytes, const std::string& url, const LoaderContext& context) {
  auto load = std::make_unique<Load>();
  load->library = CodeLibrary::open(bytes, fileName(url));
  load->domain = std::make_shared<CodeDomain>(url);
  load->registry = context.domain == CodeDomainChoice::Host ? ClassRegistry::host()
                                                            : std::make_shared<ClassRegistry>(ClassRegistry::host());
  load->context = std::make_unique<ModuleContext>(load->domain, load->registry, url);
  if (context.domain == CodeDomainChoice::Host)
    load->domain->onUnload([registry = load->registry, raw = load->domain.get()] { registry->removeDomain(raw); });
  errorRoutes()[load->domain.get()] = uncaughtErrors_;
  const ModuleEntry& entry = load->library->entry();
  load_ = std::move(load);
  info_->classes_ = load_->registry;
  // The module's own code may unload this load (directly or through the host); stop then.
  auto generation = generation_;
  std::shared_ptr<DisplayObject> document;
  {
    CodeDomain::Scope scope(load_->domain);
    if (entry.registerClasses) entry.registerClasses(*load_->context, *load_->registry);
    if (generation != generation_) return;
    if (entry.createDocument) document = entry.createDocument(*load_->context);
    if (generation != generation_) return;
  }
  finish(ContentKind::Code, std::move(document), entry.width, entry.height, entry.frameRate);
}

void Loader::finish(ContentKind kind, std::shared_ptr<DisplayObject> document, int width, int height, double frameRate) {
  if (!load_) load_ = std::make_unique<Load>();
  load_->document = document;
  later([this, kind, document, width, height, frameRate, generation = generation_] {
    info_->kind_ = kind;
    info_->width_ = width;
    info_->height_ = height;
    info_->frameRate_ = frameRate;
    info_->content_ = document;
    if (document) addChild(document);
    // Local copies: a listener may drop the loader (and its info) or unload it.
    std::weak_ptr<bool> alive = alive_;
    auto info = info_;
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(document)) {
      try {
        clip->constructFrame();
      } catch (const std::exception& e) {
        reportUncaughtError(e);
      }
      if (alive.expired() || generation != generation_) return;
    }
    Event init(Event::INIT);
    info->dispatchEvent(init);
    if (alive.expired() || generation != generation_) return;
    Event complete(Event::COMPLETE);
    info->dispatchEvent(complete);
  });
}

void Loader::fail(const std::string& url, const std::string& text, int errorID) {
  log("[loader] cannot load " + url + ": " + text);
  info_->classes_ = nullptr;
  retire(load_);
  later([this, text, errorID] {
    ErrorEvent error(ErrorEvent::IO_ERROR, text, errorID);
    auto info = info_;
    info->dispatchEvent(error);
  });
}

void Loader::later(std::function<void()> work) {
  runNextTurn([this, alive = std::weak_ptr<bool>(alive_), generation = generation_, work = std::move(work)] {
    if (!alive.expired() && generation == generation_) work();
  });
}

void Loader::unloadAndStop() {
  ++generation_;
  if (auto fetching = std::move(fetch_)) {
    fetching->close();
    runNextTurn([fetching] {});
  }
  if (!load_) return;
  bool shown = info_->content_ != nullptr;
  info_->content_ = nullptr;
  info_->kind_ = ContentKind::None;
  info_->classes_ = nullptr;
  if (auto& document = load_->document) {
    stopClips(*document);
    if (auto* parent = document->parent()) parent->removeChild(document.get());
  }
  retire(load_);
  if (shown) {
    Event unloaded(LoaderInfo::UNLOAD);
    auto info = info_;
    info->dispatchEvent(unloaded);
  }
}

Value Loader::getProperty(const std::string& name) const {
  if (name == "content") return Value(info_->content());
  if (name == "contentLoaderInfo") return Value(info_);
  return DisplayObjectContainer::getProperty(name);
}

bool Loader::hasProperty(const std::string& name) const {
  return name == "content" || name == "contentLoaderInfo" || DisplayObjectContainer::hasProperty(name);
}

Value LoaderInfo::getProperty(const std::string& name) const {
  if (name == "url") return url_;
  if (name == "width") return width_;
  if (name == "height") return height_;
  if (name == "frameRate") return frameRate_;
  if (name == "content") return Value(content_);
  return EventDispatcher::getProperty(name);
}

bool LoaderInfo::hasProperty(const std::string& name) const {
  return name == "url" || name == "width" || name == "height" || name == "frameRate" || name == "content" ||
         EventDispatcher::hasProperty(name);
}

}  // namespace rt
