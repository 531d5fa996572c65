#pragma once
// Loads a module and shows its document as its only child: a code module (a shared library
// with a module entry), a PNG or JPEG picture (a Bitmap), a scene (a JSON display
// description, see README.md) or an asset bundle (an AssetBundle). Results arrive in a later event turn on contentLoaderInfo():
// init and complete after the document was built, or ioError with the reason.
//
// A code module gets a code domain of its own for each load, current whenever its code runs;
// its classes join a fresh registry over the host's (CodeDomainChoice::New) or the host's own
// (CodeDomainChoice::Host). Code runs only from the install directory, or from the storage
// directory when "name.sig" beside it verifies against LoaderContext::trustedKey.
// unloadAndStop() takes the document off the display list, stops its clips and unloads the
// domain (its listeners, timers, channels and loads stop; its callbacks become no-ops); the
// rest is released in the next event turn, so a module may ask for it from inside its own call.
// Errors escaping module code are raised on uncaughtErrorEvents() as UncaughtErrorEvent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/module/CodeSignature.h"
#include "rt/module/LoaderInfo.h"
#include "rt/net/URLRequest.h"

namespace rt {

class URLLoader;

enum class CodeDomainChoice { New, Host };

struct LoaderContext {
  CodeDomainChoice domain = CodeDomainChoice::New;
  // The key code from the storage directory must be signed with; empty: such code never loads.
  PublicKey trustedKey;
  // Code modules fail to load (ioError #2124): for content that must be data, such as bundles.
  bool dataOnly = false;
};

class Loader : public DisplayObjectContainer {
 public:
  Loader();
  ~Loader() override;

  std::string className() const override { return "Loader"; }

  // Loads from an address (see ModuleAddress.h; http and https are fetched with rt::URLLoader
  // and never run as code); a load in progress or loaded content is unloaded first.
  void load(const std::string& url, LoaderContext context = {});
  void load(const URLRequest& request, LoaderContext context = {}) { load(request.url, std::move(context)); }
  // Loads bytes fetched elsewhere; `origin` is the address they came from and decides their trust.
  void loadBytes(std::vector<std::uint8_t> bytes, const std::string& origin, LoaderContext context = {});
  // Also stops a load that has not reported yet.
  void unloadAndStop();

  LoaderInfo& contentLoaderInfo() { return *info_; }
  const std::shared_ptr<DisplayObject>& content() const { return info_->content(); }
  EventDispatcher& uncaughtErrorEvents() { return *uncaughtErrors_; }

  Value getProperty(const std::string& name) const override;
  bool hasProperty(const std::string& name) const override;

 private:
  struct Load;
  // Unloads the load's domain now and releases the rest in the next turn.
  static void retire(std::unique_ptr<Load>& load);
  // Runs the work in the next event turn unless this loader is gone or unloaded by then.
  void later(std::function<void()> work);
  void fetch(const std::string& url, LoaderContext context);
  void fail(const std::string& url, const std::string& text, int errorID);
  void loadCode(const std::vector<std::uint8_t>& bytes, const std::string& url, const LoaderContext& context);
  void finish(ContentKind kind, std::shared_ptr<DisplayObject> document, int width, int height, double frameRate);
  bool codeTrusted(const std::vector<std::uint8_t>& bytes, const std::string& origin, const LoaderContext& context);

  std::shared_ptr<LoaderInfo> info_;
  std::shared_ptr<EventDispatcher> uncaughtErrors_;
  std::unique_ptr<Load> load_;
  std::shared_ptr<URLLoader> fetch_;  // a remote address being fetched
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // deferred work checks it is still wanted
  std::uint64_t generation_ = 0;  // bumped by every unload, so stale reports are dropped
};

}  // namespace rt
