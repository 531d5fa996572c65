#pragma once
// The maker's wrapper of its Lootsie extension: three calls whose results are not read.
// Making it throws when the extension is missing.
#include <memory>
#include <string>

namespace rt {
class ExtensionContext;
}

namespace morvane::playerservices {

class LootsieExtension {
 public:
  LootsieExtension();
  void init(const std::string& key);
  void awardAchievement(const std::string& achievementId, const std::string& positionId = "");
  void showWebView();

 private:
  std::shared_ptr<rt::ExtensionContext> context_;
};

}  // namespace morvane::playerservices
