#pragma once
// The more-games page: the maker's more-games web page over the stage, or a packaged picture
// when the store context has no more-games pages (or with `loc` "true"). It closes itself by
// its close command.
#include <memory>
#include <string>

#include "mvgamewrapper/AppContext.h"
#include "rt/display/Sprite.h"
#include "rt/geom/Rectangle.h"
#include "ui/ICommand.h"

namespace rt {
class Loader;
class StageWebView;
class TextField;
}  // namespace rt

namespace morvane::mvgamewrapper {

class MoreGamesShim : public rt::Sprite {
 public:
  static constexpr int VERSION = 2;

  MoreGamesShim(rt::Rectangle rect, std::shared_ptr<ui::ICommand> closeCmd, std::shared_ptr<AppContext> context,
                std::string gameId, std::string newBaseUrl);
  ~MoreGamesShim() override;
  void dispose();

  // base + "/v/2/" + platform + "/" + game id + ("/" + developer unless "default") + "/".
  static std::string createUrl(const std::string& base, const AppContext& context, const std::string& gameId);

  const std::string& pageAddress() const { return url_; }
  const rt::Rectangle& pageRect() const { return pageRect_; }
  bool offline() const { return offline_; }
  // A navigation of the page's web view; false when it was cancelled (a close location or a
  // link handed to the context's link handler).
  bool onLocationChanging(const std::string& location);
  void onLoadError();
  rt::TextField& status() { return *status_; }
  rt::StageWebView* webView() const { return webView_.get(); }

 private:
  void onAddedToStage();
  void onPageLoaded();
  void close();

  rt::Rectangle pageRect_;
  std::shared_ptr<ui::ICommand> closeCmd_;
  std::shared_ptr<AppContext> context_;
  std::string gameId_;
  std::string newBaseUrl_;
  std::string url_;
  std::shared_ptr<rt::TextField> status_;
  std::shared_ptr<rt::Loader> picture_;
  std::shared_ptr<rt::StageWebView> webView_;
  bool offline_ = false;
  bool error_ = false;
  rt::Handler closeOnTap_;
  rt::Handler addedToStage_;
  rt::Handler pageLoaded_;
};

}  // namespace morvane::mvgamewrapper
