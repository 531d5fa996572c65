#pragma once
// The picker's newsfeed: a web view over a rectangle of the stage that loads its feed at once,
// off the stage, and shows itself once loaded unless hidden. Links inside the feed open through
// the context's link handler.
#include <memory>
#include <string>

#include "mvgamewrapper/urlHandlers/IURLHandler.h"
#include "rt/geom/Rectangle.h"

namespace rt {
class Stage;
class StageWebView;
}  // namespace rt

namespace morvane::mvgamewrapper {

class WebViewReviews {
 public:
  WebViewReviews(rt::Stage& stage, rt::Rectangle rect, std::shared_ptr<urlHandlers::IURLHandler> urlHandler,
                 std::string remoteURL);
  ~WebViewReviews();
  void hide();
  void show();
  bool onStage() const;
  rt::StageWebView& view() { return *view_; }

 private:
  rt::Stage& stage_;
  std::shared_ptr<urlHandlers::IURLHandler> urlHandler_;
  std::string remoteURL_;
  std::shared_ptr<rt::StageWebView> view_;
  bool loaded_ = false;
  bool hidden_ = false;
};

}  // namespace morvane::mvgamewrapper
