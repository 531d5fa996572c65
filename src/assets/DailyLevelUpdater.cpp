#include "assets/DailyLevelUpdater.h"

#include <charconv>
#include <set>
#include <vector>

#include <pugixml.hpp>

#include "assets/DailyLevelFileLoader.h"
#include "assets/DailyLevelUpdaterUI.h"
#include "extensions/MakerServers.h"
#include "rt/log/Log.h"
#include "rt/net/URLLoader.h"
#include "rt/store/StorageFiles.h"

namespace morvane::assets {
namespace {

void debugLine(const std::string& text) { rt::log("[DailyUpdater] " + text); }

// A whole number of bytes; anything else reads 0.
std::uint64_t sizeOf(const char* text) {
  std::string_view s(text);
  std::uint64_t size = 0;
  auto [end, failure] = std::from_chars(s.data(), s.data() + s.size(), size);
  return failure == std::errc() && end == s.data() + s.size() ? size : 0;
}

std::string sidecarOf(const std::string& name) {
  std::string sidecar = name + ".md5";
  return rt::storageFileExists(sidecar) ? rt::readStorageFile(sidecar) : "";
}

}  // namespace

struct DailyLevelUpdater::Run : std::enable_shared_from_this<Run> {
  std::weak_ptr<rt::Object> stage;
  std::string gameName;
  std::function<void()> onComplete;
  std::string baseAddress;
  std::shared_ptr<rt::URLLoader> listing;
  std::shared_ptr<DailyLevelUpdaterUI> screen;
  std::vector<std::unique_ptr<DailyLevelFileLoader>> loaders;
  rt::Handler frameHandler;
  bool done = false;

  // Kept to the end of the process, past the runtime's own statics.
  static std::set<std::shared_ptr<Run>>& running() {
    static auto* runs = new std::set<std::shared_ptr<Run>>;
    return *runs;
  }

  rt::Stage* liveStage() const {
    auto s = stage.lock();
    return static_cast<rt::Stage*>(s.get());
  }

  void start(rt::Stage& s) {
    running().insert(shared_from_this());
    baseAddress = extensions::makerServerAddress("/daily_level/" + gameName + "/");
    screen = std::make_shared<DailyLevelUpdaterUI>(s.stageWidth(), s.stageHeight());
    std::weak_ptr<Run> weak = weak_from_this();
    screen->addEventListener(DailyLevelUpdaterUI::EVENT_SKIP, rt::Handler([weak](rt::Event&) {
                               if (auto self = weak.lock()) self->finish();
                             }));
    s.addChild(screen);
    listing = std::make_shared<rt::URLLoader>();
    listing->addEventListener(rt::Event::COMPLETE, rt::Handler([weak](rt::Event&) {
                                if (auto self = weak.lock()) self->onListing();
                              }));
    for (const char* failure : {rt::ErrorEvent::IO_ERROR, rt::ErrorEvent::SECURITY_ERROR}) {
      listing->addEventListener(failure, rt::Handler([weak](rt::Event&) {
                                  if (auto self = weak.lock()) self->listingFailed();
                                }));
    }
    extensions::loadOrFailOffline(listing, rt::URLRequest(baseAddress));
  }

  void listingFailed() {
    debugLine("XML Load error");
    finish();
  }

  void onListing() {
    pugi::xml_document document;
    if (!document.load_string(listing->data().c_str())) {
      listingFailed();
      return;
    }
    try {
      for (pugi::xml_node file : document.document_element().children("file")) {
        std::string name = file.attribute("name").as_string();
        std::string md5 = file.attribute("md5").as_string();
        if (!isFlatName(name)) {
          debugLine("Refused the file name " + name + ": only plain file names are downloaded");
          continue;
        }
        if (sidecarOf(name) == md5) continue;
        auto& loader = *loaders.emplace_back(
            std::make_unique<DailyLevelFileLoader>(name, md5, sizeOf(file.attribute("size").as_string())));
        loader.startDownload(baseAddress.empty() ? "" : baseAddress + name, name);
      }
    } catch (const std::exception& e) {
      debugLine(std::string("starting the downloads failed: ") + e.what());
      listingFailed();
      return;
    }
    if (loaders.empty()) {
      debugLine("No updates");
      finish();
      return;
    }
    debugLine("Need to update " + std::to_string(loaders.size()) + " files");
    std::weak_ptr<Run> weak = weak_from_this();
    frameHandler = rt::Handler([weak](rt::Event&) {
      if (auto self = weak.lock()) self->progressStep();
    });
    if (rt::Stage* s = liveStage()) s->addEventListener(rt::Event::ENTER_FRAME, frameHandler);
    progressStep();
  }

  void progressStep() {
    if (done) return;
    double sum = 0;
    bool anyDownloading = false;
    for (const auto& loader : loaders) {
      sum += loader->progress();
      anyDownloading = anyDownloading || loader->downloading();
    }
    screen->setProgress(sum / double(loaders.size()));
    if (anyDownloading) return;
    debugLine("Load complete");
    finish();
  }

  void cleanUp() {
    if (listing) {
      listing->close();
      listing.reset();
    }
    for (auto& loader : loaders) loader->cancel();
    loaders.clear();
    if (screen) screen->destroy();
    if (rt::Stage* s = liveStage(); s && frameHandler) s->removeEventListener(rt::Event::ENTER_FRAME, frameHandler);
    stage.reset();
  }

  void finish() {
    if (done) return;
    done = true;
    auto keep = shared_from_this();
    cleanUp();
    running().erase(keep);
    try {
      if (onComplete) onComplete();
    } catch (...) {
      // The completion is the caller's; its failure must not stop the host.
    }
  }
};

DailyLevelUpdater::DailyLevelUpdater(rt::Stage& stage, const std::string& gameName, std::function<void()> onComplete)
    : run_(std::make_shared<Run>()) {
  run_->stage = stage.weak_from_this();
  run_->gameName = gameName;
  run_->onComplete = std::move(onComplete);
  run_->start(stage);
}

bool DailyLevelUpdater::isFlatName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find_first_of("/\\:") != std::string::npos) return false;
  if (name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace morvane::assets
