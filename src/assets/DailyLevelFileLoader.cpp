#include "assets/DailyLevelFileLoader.h"

#include "extensions/MakerServers.h"
#include "rt/core/Random.h"
#include "rt/log/Log.h"
#include "rt/net/ProgressEvent.h"
#include "rt/store/StorageFiles.h"
#include "rt/value/Error.h"
#include "rt/value/Value.h"

namespace morvane::assets {

DailyLevelFileLoader::DailyLevelFileLoader(std::string name_, std::string md5_, std::uint64_t size_)
    : name(std::move(name_)), size(size_), md5(std::move(md5_)) {}

DailyLevelFileLoader::~DailyLevelFileLoader() { release(); }

void DailyLevelFileLoader::startDownload(const std::string& address, const std::string& localFile) {
  if (downloading_) return;
  // A fresh query each time, so no cache on the way answers with an older copy.
  remotePath_ = address.empty() ? "" : address + "?" + rt::numberToString(rt::randomNumber());
  localFile_ = localFile;
  downloading_ = true;
  request_ = std::make_shared<rt::URLLoader>();
  request_->dataFormat = rt::URLLoader::DataFormat::Binary;
  request_->addEventListener(rt::Event::COMPLETE, rt::Handler([this](rt::Event&) { onComplete(); }));
  request_->addEventListener(rt::ErrorEvent::IO_ERROR, rt::Handler([this](rt::Event& e) {
                               fail(static_cast<rt::ErrorEvent&>(e).text());
                             }));
  request_->addEventListener(rt::ErrorEvent::SECURITY_ERROR, rt::Handler([this](rt::Event& e) {
                               fail(static_cast<rt::ErrorEvent&>(e).text());
                             }));
  request_->addEventListener(rt::ProgressEvent::PROGRESS, rt::Handler([this](rt::Event& e) {
                               auto& p = static_cast<rt::ProgressEvent&>(e);
                               onProgress(p.bytesLoaded(), p.bytesTotal());
                             }));
  extensions::loadOrFailOffline(request_, rt::URLRequest(remotePath_));
}

void DailyLevelFileLoader::onProgress(std::uint64_t loaded, std::uint64_t total) {
  if (total != 0)
    progress_ = double(loaded) / double(total);
  else if (size != 0)
    progress_ = double(loaded) / double(size);
}

void DailyLevelFileLoader::onComplete() {
  std::string bytes = request_->data();
  if (size > 0 && bytes.size() != size) {
    fail("the reply holds " + std::to_string(bytes.size()) + " bytes, the listing names " + std::to_string(size));
    return;
  }
  try {
    rt::writeStorageFile(localFile_, bytes);
    rt::writeStorageFile(localFile_ + ".md5", md5);
  } catch (const rt::Error& e) {
    fail(e.what());
    return;
  }
  progress_ = 1;
  downloading_ = false;
  complete_ = true;
  release();
}

void DailyLevelFileLoader::fail(const std::string& why) {
  rt::log("[DailyUpdater] " + name + " failed: " + why);
  progress_ = 1;
  downloading_ = false;
  complete_ = false;
  release();
}

void DailyLevelFileLoader::cancel() { release(); }

// A loader keeps itself alive while it raises an event, so this may run inside its handler.
void DailyLevelFileLoader::release() {
  if (!request_) return;
  request_->close();
  request_.reset();
}

}  // namespace morvane::assets
