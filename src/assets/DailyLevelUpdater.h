#pragma once
// Brings the host's data files up to date before the multi-game picker: shows a progress
// screen over the stage, reads the game's daily-level listing from the maker's game-data
// server, downloads every listed file whose ".md5" sidecar differs into the application
// storage directory, and calls back once: when the downloads have ended, when there is
// nothing to download, when the listing fails, or when the player skips. Only flat file names
// are downloaded; others are logged and skipped.
#include <functional>
#include <memory>
#include <string>

#include "rt/display/Stage.h"

namespace morvane::assets {

class DailyLevelUpdater {
 public:
  // Starts at once; the run keeps itself until it has called back. An error thrown by
  // onComplete is swallowed.
  DailyLevelUpdater(rt::Stage& stage, const std::string& gameName, std::function<void()> onComplete);

  // Whether the listing's name may name a file of the storage directory: no folder, no "..",
  // no drive, no control character, not empty.
  static bool isFlatName(const std::string& name);

  struct Run;

 private:
  std::shared_ptr<Run> run_;
};

}  // namespace morvane::assets
