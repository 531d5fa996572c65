#include "assets/AssetLibrary.h"

#include <deque>
#include <map>
#include <memory>

#include "mvgamewrapper/FileStorage.h"
#include "rt/event/Event.h"
#include "rt/log/Log.h"
#include "rt/module/AssetBundle.h"
#include "rt/module/Loader.h"
#include "rt/text/TextContext.h"

namespace morvane::assets {
namespace {

constexpr std::string_view kFontMarker = "fontdef";
constexpr const char* kModuleExtension = ".dat";

struct AssetQue {
  std::string filePath;
  std::function<void()> successFunction;
  std::function<void()> failFunction;
};

struct Library {
  std::deque<AssetQue> queue;
  bool running = false;
  AssetQue current;
  std::map<std::string, std::shared_ptr<const rt::AssetFactory>> assets;
  std::vector<std::string> names;
  // Bundles are never unloaded.
  std::vector<std::shared_ptr<rt::Loader>> loaders;
};

Library& library() {
  static Library l;
  return l;
}

void startNext();

void registerFont(const std::string& marker) {
  std::string name = marker;
  name.replace(name.find(kFontMarker), kFontMarker.size(), kModuleExtension);
  auto it = library().assets.find(name);
  if (it == library().assets.end()) {
    rt::log("AssetLibrary: no font " + name + " for the marker " + marker);
    return;
  }
  auto families = rt::registerFontBytes(it->second->bytes());
  if (families.empty()) rt::log("AssetLibrary: " + name + " is no usable font");
  for (const auto& family : families) rt::log("AssetLibrary: registered the font " + family);
}

void registerBundle(const rt::Loader& loader, const std::string& path) {
  auto bundle = std::dynamic_pointer_cast<rt::AssetBundle>(loader.content());
  if (!bundle) {
    rt::log("AssetLibrary: " + path + " is no valid asset bundle");
    return;
  }
  auto& lib = library();
  std::vector<std::string> markers;
  const auto& names = bundle->assetNameArray();
  const auto& factories = bundle->assetDataArray();
  for (std::size_t i = 0; i < names.size() && i < factories.size(); ++i) {
    if (names[i].empty()) continue;
    lib.names.push_back(names[i]);
    lib.assets[names[i]] = factories[i];
    if (names[i].ends_with(kFontMarker)) markers.push_back(names[i]);
  }
  for (const auto& marker : markers) registerFont(marker);
}

// Runs the finished request's callback, then the next request.
void finishCurrent(bool loaded) {
  auto done = std::move(library().current);
  library().current = {};
  if (loaded && done.successFunction) done.successFunction();
  if (!loaded && done.failFunction) done.failFunction();
  startNext();
}

void startNext() {
  auto& lib = library();
  if (lib.queue.empty()) {
    lib.running = false;
    return;
  }
  lib.running = true;
  lib.current = std::move(lib.queue.front());
  lib.queue.pop_front();
  auto loader = std::make_shared<rt::Loader>();
  lib.loaders.push_back(loader);
  std::weak_ptr<rt::Loader> weak = loader;
  std::string path = lib.current.filePath;
  loader->contentLoaderInfo().addEventListener(rt::Event::COMPLETE, rt::Handler([weak, path](rt::Event&) {
                                                 if (auto l = weak.lock()) registerBundle(*l, path);
                                                 finishCurrent(true);
                                               }));
  loader->contentLoaderInfo().addEventListener(rt::ErrorEvent::IO_ERROR, rt::Handler([path](rt::Event& e) {
                                                 rt::log("AssetLibrary: cannot load " + path + ": " + e.toString());
                                                 finishCurrent(false);
                                               }));
  rt::LoaderContext context;
  context.dataOnly = true;
  loader->load(mvgamewrapper::FileStorage::getFilePath(path), context);
}

}  // namespace

void AssetLibrary::loadAssetBundle(const std::string& path, std::function<void()> onSuccess, std::function<void()> onFail) {
  auto& lib = library();
  lib.queue.push_back({path, std::move(onSuccess), std::move(onFail)});
  if (!lib.running) startNext();
}

rt::Value AssetLibrary::getInstance(const std::string& name) {
  auto it = library().assets.find(name);
  return it == library().assets.end() ? rt::Value() : it->second->newInstance();
}

std::vector<std::string> AssetLibrary::getAssetList() { return library().names; }

}  // namespace morvane::assets
