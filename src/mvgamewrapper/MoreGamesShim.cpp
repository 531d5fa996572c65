/*
 * Shows the more-games page as a sprite. The constructor works out the page rectangle and address
 * and creates the web view and status text, but nothing loads until the sprite reaches the stage,
 * where it picks either the packaged picture or the web page. While the web page is in use, each
 * navigation is allowed, turned into a close, or passed to the context's link handler. Leaving the
 * stage disposes of the view, so one object serves one showing.
 */
#include "mvgamewrapper/MoreGamesShim.h"

#include <algorithm>
#include <cctype>

#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/module/Loader.h"
#include "rt/text/TextField.h"
#include "rt/web/LocationChangeEvent.h"
#include "rt/web/StageWebView.h"

namespace morvane::mvgamewrapper {
namespace {

bool isCloseLocation(std::string location) {
  std::transform(location.begin(), location.end(), location.begin(), [](unsigned char c) { return std::tolower(c); });
  return location == "http://wrapper.close" || location == "http://wrapper.close/" || location == "wrapper://close/";
}

}  // namespace

MoreGamesShim::MoreGamesShim(rt::Rectangle rect, std::shared_ptr<ui::ICommand> closeCmd,
                             std::shared_ptr<AppContext> context, std::string gameId, std::string newBaseUrl)
    : closeCmd_(std::move(closeCmd)),
      context_(std::move(context)),
      gameId_(std::move(gameId)),
      newBaseUrl_(std::move(newBaseUrl)) {
  // In gpu mode the page gives up yOffset at both top and bottom: with an offset of 20, a
  // rectangle at y 0 and 600 high becomes y 20 and 560 high.
  double inset = MVGameWrapper::renderMode == "gpu" ? context_->yOffset : 0;
  pageRect_ = {rect.x, rect.y + inset, rect.width, rect.height - 2 * inset};
  graphics().beginFill(0xF3F3F3, 1);
  graphics().drawRect(pageRect_.x, pageRect_.y, pageRect_.width, pageRect_.height);
  graphics().endFill();
  url_ = createUrl(newBaseUrl_.empty() ? context_->moreGamesBaseURL : newBaseUrl_, *context_, gameId_);
  textDebug("MoreGames URL: " + url_);
  textDebug("Web rect:" + rt::numberToString(pageRect_.x) + "," + rt::numberToString(pageRect_.y) + "," +
            rt::numberToString(pageRect_.width) + "," + rt::numberToString(pageRect_.height));
  webView_ = std::make_shared<rt::StageWebView>();
  webView_->setViewPort(pageRect_);
  status_ = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "Arial";
  format.size = 14;
  format.bold = true;
  format.color = 0;
  format.align = "center";
  status_->setDefaultTextFormat(format);
  status_->setMultiline(true);
  status_->setWordWrap(true);
  status_->setWidth(pageRect_.width);
  status_->setHeight(60);
  status_->setX(pageRect_.x);
  status_->setY(pageRect_.y + pageRect_.height / 2 - 30);
  addChild(status_);
  // The handler is kept in a member because removeEventListener needs the same one again later.
  addedToStage_ = rt::Handler([this](rt::Event&) { onAddedToStage(); });
  addEventListener(rt::Event::ADDED_TO_STAGE, addedToStage_);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, rt::Handler([this](rt::Event&) { dispose(); }));
  closeOnTap_ = rt::Handler([this](rt::Event&) { close(); });
  pageLoaded_ = rt::Handler([this](rt::Event&) { onPageLoaded(); });
}

// dispose() resets webView_, so the view is disposed of here only if the sprite was not disposed
// of before.
MoreGamesShim::~MoreGamesShim() {
  if (webView_) webView_->dispose();
}

std::string MoreGamesShim::createUrl(const std::string& base, const AppContext& context, const std::string& gameId) {
  std::string url = base + "/v" + "/2" + "/" + context.getPlatformName() + "/" + gameId;
  // A context without a developer still gets a segment, the word "null"; only "default" leaves the
  // segment out.
  std::string developer = context.developer.value_or("null");
  if (developer != "default") url += "/" + developer;
  return url + "/";
}

void MoreGamesShim::onAddedToStage() {
  removeEventListener(rt::Event::ADDED_TO_STAGE, addedToStage_);
  offline_ = !context_->useMoreGames || ALSettings::is("loc", "true");
  if (offline_) {
    bool landscape = MVGameWrapper::ORIENTATION != "portrait";
    // The picture is laid out for 1024 by 600, or 600 by 1024 in portrait, so a landscape stage
    // 2048 wide gives a horizontal scale of 2. Any orientation other than "portrait" counts as
    // landscape.
    if (ALSettings::is("stg", "noScaleForced") && stage()) {
      setScaleX(stage()->stageWidth() / (landscape ? 1024.0 : 600.0));
      setScaleY(stage()->stageHeight() / (landscape ? 600.0 : 1024.0));
    }
    picture_ = std::make_shared<rt::Loader>();
    picture_->load(landscape ? "moregamesL.jpg" : "moregamesP.jpg");
    addChild(picture_);
    addEventListener(rt::MouseEvent::CLICK, closeOnTap_);
  } else {
    // The listeners go on before loadURL so that no event of this load is missed.
    webView_->addEventListener(rt::ErrorEvent::ERROR, rt::Handler([this](rt::Event&) { onLoadError(); }));
    webView_->addEventListener(rt::Event::COMPLETE, pageLoaded_);
    webView_->addEventListener(rt::LocationChangeEvent::LOCATION_CHANGING, rt::Handler([this](rt::Event& e) {
                                 if (!onLocationChanging(static_cast<rt::LocationChangeEvent&>(e).location()))
                                   e.preventDefault();
                               }));
    status_->setText("Loading...");
    error_ = false;
    webView_->loadURL(url_);
  }
  apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_MOREGAMES_OPEN);
}

// Without a stage the view has nowhere to attach, so the listener stays on for a later load. Once
// attached, it is removed and further pages do not repeat this step.
void MoreGamesShim::onPageLoaded() {
  textDebug("load complete with page title:" + webView_->title());
  textDebug("load complete with location:" + webView_->location());
  if (!stage()) return;
  webView_->removeEventListener(rt::Event::COMPLETE, pageLoaded_);
  // The view shows only once a page has loaded.
  if (!error_) webView_->setStage(stage());
}

bool MoreGamesShim::onLocationChanging(const std::string& location) {
  if (isCloseLocation(location)) {
    close();
    return false;
  }
  // Only the page's own address, compared exactly, may load in the view; every other link is
  // cancelled here and opened by the link handler.
  if (location == url_) return true;
  context_->urlHandler->handleURL(urlHandlers::SimpleURL::parseString(location));
  return false;
}

// The view stays off the stage after an error, which leaves the status text visible, and a tap
// anywhere on the sprite then closes the page.
void MoreGamesShim::onLoadError() {
  error_ = true;
  textDebug("load error on more games page.");
  status_->setText("This feature requires an internet connection.\nPlease use your back button to return to the game.");
  addEventListener(rt::MouseEvent::CLICK, closeOnTap_);
}

void MoreGamesShim::close() {
  if (closeCmd_) closeCmd_->execute();
}

// May run more than once: the view pointer is cleared after the first pass and the picture is
// checked before use.
void MoreGamesShim::dispose() {
  removeEventListener(rt::MouseEvent::CLICK, closeOnTap_);
  if (picture_) picture_->unloadAndStop();
  if (webView_) {
    webView_->setStage(nullptr);
    webView_->dispose();
    webView_.reset();
  }
}

}  // namespace morvane::mvgamewrapper
