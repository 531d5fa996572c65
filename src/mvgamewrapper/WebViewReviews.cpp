/*
 * Loads a feed into a web view and attaches the view to the stage only when it is both loaded and
 * not hidden. The load event and the show call each check the other condition, so they may come in
 * either order. Navigation away from the feed's address is stopped and handed to the link handler.
 */
#include "mvgamewrapper/WebViewReviews.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/web/LocationChangeEvent.h"
#include "rt/web/StageWebView.h"

namespace morvane::mvgamewrapper {

WebViewReviews::WebViewReviews(rt::Stage& stage, rt::Rectangle rect,
                               std::shared_ptr<urlHandlers::IURLHandler> urlHandler, std::string remoteURL)
    : stage_(stage), urlHandler_(std::move(urlHandler)), remoteURL_(std::move(remoteURL)) {
  view_ = std::make_shared<rt::StageWebView>();
  view_->setViewPort(rect);
  view_->addEventListener(rt::Event::COMPLETE, rt::Handler([this](rt::Event&) {
                            loaded_ = true;
                            // A feed hidden while still loading stays off the stage; a later
                            // show() attaches it.
                            if (!hidden_) view_->setStage(&stage_);
                          }));
  view_->addEventListener(rt::ErrorEvent::ERROR, rt::Handler([](rt::Event&) {
                            textDebug("Please check your internet connection.");
                          }));
  view_->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, rt::Handler([this](rt::Event& e) {
                            const std::string& location = static_cast<rt::LocationChangeEvent&>(e).location();
                            // The comparison is exact, so only the feed's own address loads inside
                            // the view.
                            if (location == remoteURL_) return;
                            e.preventDefault();
                            urlHandler_->handleURL(urlHandlers::SimpleURL::parseString(location));
                          }));
  // Loading starts after the listeners are added, so none of its events can be missed.
  view_->loadURL(remoteURL_);
}

WebViewReviews::~WebViewReviews() { view_->dispose(); }

void WebViewReviews::hide() {
  hidden_ = true;
  view_->setStage(nullptr);
}

void WebViewReviews::show() {
  hidden_ = false;
  if (loaded_) view_->setStage(&stage_);
}

bool WebViewReviews::onStage() const { return view_->stage() != nullptr; }

}  // namespace morvane::mvgamewrapper
