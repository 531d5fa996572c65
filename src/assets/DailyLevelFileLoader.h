#pragma once
// One daily-level download into the application storage directory. The file is replaced
// whole and its ".md5" sidecar only after it, so a failed download or write keeps the earlier
// pair; a reply of another length than the listing's size (when above 0) fails.
#include <memory>
#include <string>

#include "rt/net/URLLoader.h"

namespace morvane::assets {

class DailyLevelFileLoader {
 public:
  DailyLevelFileLoader(std::string name, std::string md5, std::uint64_t size);
  ~DailyLevelFileLoader();
  DailyLevelFileLoader(const DailyLevelFileLoader&) = delete;
  DailyLevelFileLoader& operator=(const DailyLevelFileLoader&) = delete;

  // Requests the address with a fresh random query; nothing while downloading already.
  void startDownload(const std::string& address, const std::string& localFile);
  void cancel();

  const std::string name;
  const std::uint64_t size;
  const std::string md5;
  const std::string& remotePath() const { return remotePath_; }
  const std::string& localFile() const { return localFile_; }
  bool downloading() const { return downloading_; }
  bool complete() const { return complete_; }
  double progress() const { return progress_; }

 private:
  void onProgress(std::uint64_t loaded, std::uint64_t total);
  void onComplete();
  void fail(const std::string& why);
  void release();

  std::string remotePath_;
  std::string localFile_;
  bool downloading_ = false;
  bool complete_ = false;
  double progress_ = 0;
  std::shared_ptr<rt::URLLoader> request_;
};

}  // namespace morvane::assets
