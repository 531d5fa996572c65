/*
 * Carries a page load from request to events: loadURL() records the address, fetch() replaces the
 * loader and wires its handlers, and arrived() parses the text, redraws and dispatches. loading_
 * and loader_ describe the one current load, which stop() ends before the next begins. A listener
 * may destroy the view during a dispatch, so code that continues after one holds a weak pointer to
 * alive_ and tests it before touching a member.
 */
#include "rt/web/StageWebView.h"

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"
#include "rt/core/CodeDomain.h"
#include "rt/time/NextTurn.h"
#include "rt/net/URLLoader.h"
#include "rt/text/TextField.h"
#include "rt/value/Error.h"
#include "rt/web/LocationChangeEvent.h"
#include "rt/web/WebPage.h"

namespace rt {
namespace {

constexpr double kAddressBarHeight = 20;

std::shared_ptr<TextField> label(double size, bool bold, std::uint32_t color) {
  auto field = std::make_shared<TextField>();
  TextFormat format;
  format.size = size;
  format.bold = bold;
  format.color = color;
  field->setDefaultTextFormat(format);
  field->setMouseEnabled(false);
  return field;
}

}  // namespace

StageWebView::StageWebView()
    : display_(std::make_shared<Sprite>()),
      addressText_(label(11, false, 0x444444)),
      titleText_(label(16, true, 0x111111)) {
  display_->setName("stageWebView");
  display_->addChild(addressText_);
  display_->addChild(titleText_);
  // The domain's callback can outlive the view. The weak pointer expires together with alive_, and
  // it is tested before the captured this is used.
  if (auto owner = CodeDomain::current())
    owner->onUnload([this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired()) dispose();
    });
  redraw();
}

StageWebView::~StageWebView() { dispose(); }

void StageWebView::setViewPort(const Rectangle& rect) {
  if (rect.width < 0 || rect.height < 0) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
  viewPort_ = rect;
  redraw();
}

void StageWebView::setStage(Stage* stage) {
  // Setting the same stage again changes nothing, and a disposed view can no longer be attached.
  if (disposed_ || stage == stage_) return;
  if (stage_ && display_->parent()) display_->parent()->removeChild(display_.get());
  stage_ = stage;
  if (stage_) stage_->addChild(display_);
}

void StageWebView::loadURL(const std::string& url) {
  if (disposed_) return;
  location_ = url;
  fetch(url);
}

void StageWebView::reload() {
  if (!location_.empty()) loadURL(location_);
}

// The move into the closure leaves loader_ null, so a second call returns early.
void StageWebView::stop() {
  loading_ = false;
  if (!loader_) return;
  loader_->close();
  // Released in the next turn: this may run inside one of the loader's own events.
  runNextTurn([old = std::move(loader_)] {});
}

void StageWebView::dispose() {
  if (disposed_) return;
  stop();
  // Must come before disposed_ is set: setStage() returns at once on a disposed view, and the
  // display would stay on the stage.
  setStage(nullptr);
  disposed_ = true;
}


void StageWebView::simulateNavigate(const std::string& url) {
  if (disposed_) return;
  std::weak_ptr<bool> alive = alive_;
  LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, false, true, url);
  bool allowed = dispatchEvent(changing);
  if (allowed && !alive.expired()) loadURL(url);  // a listener may have dropped the view
}

void StageWebView::simulateNavigate(std::size_t linkIndex) {
  if (linkIndex >= links_.size()) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
  // Passes a copy, because a listener may start another load whose arrival replaces links_ while
  // the address is still in use.
  simulateNavigate(std::string(links_[linkIndex]));
}

void StageWebView::fetch(const std::string& url) {
  stop();
  auto loader = std::make_shared<URLLoader>();
  // Captures a plain pointer: a shared one would have the loader own a handler that owns the
  // loader, and neither would be released.
  loader->addEventListener(Event::COMPLETE, [this, raw = loader.get()](Event&) {
    loading_ = false;
    arrived(raw->data());
  });
  Handler failed = [this, url](Event& e) {
    loading_ = false;
    auto& error = static_cast<ErrorEvent&>(e);
    log("[webview] cannot load " + url + ": " + error.text());
    ErrorEvent failure(ErrorEvent::ERROR, error.text(), error.errorID());
    dispatchEvent(failure);
  };
  loader->addEventListener(ErrorEvent::IO_ERROR, failed);
  loader->addEventListener(ErrorEvent::SECURITY_ERROR, failed);
  loader_ = loader;
  // Set before load(), so that a handler running inside that call can clear it and have the last
  // word.
  loading_ = true;
  loader->load(URLRequest(url));
}

void StageWebView::arrived(const std::string& html) {
  // Title, links and drawing are updated before any dispatch, so listeners already read the new
  // page.
  auto page = readWebPage(html, location_);
  title_ = std::move(page.title);
  links_ = std::move(page.links);
  redraw();
  std::weak_ptr<bool> alive = alive_;
  LocationChangeEvent changed(LocationChangeEvent::LOCATION_CHANGE, false, false, location_);
  dispatchEvent(changed);
  // The order matters: disposed_ may be read only once alive shows that the view still exists.
  if (alive.expired() || disposed_) return;  // a listener dropped the view
  Event complete(Event::COMPLETE);
  dispatchEvent(complete);
}

void StageWebView::redraw() {
  display_->setX(viewPort_.x);
  display_->setY(viewPort_.y);
  auto& g = display_->graphics();
  g.clear();
  g.lineStyle(1, 0x888888);
  g.beginFill(0xFFFFFF);
  g.drawRect(0, 0, viewPort_.width, viewPort_.height);
  g.endFill();
  g.lineStyle();
  g.beginFill(0xE8E8E8);
  // The bar never exceeds the viewport: at height 12 it is 12 high, not 20. Text widths are
  // likewise kept from going negative.
  g.drawRect(0, 0, viewPort_.width, std::min(kAddressBarHeight, viewPort_.height));
  g.endFill();
  addressText_->setText(location_);
  addressText_->setX(4);
  addressText_->setWidth(std::max(0.0, viewPort_.width - 8));
  addressText_->setHeight(kAddressBarHeight - 2);
  titleText_->setText(title_);
  titleText_->setX(8);
  titleText_->setY(kAddressBarHeight + 8);
  titleText_->setWidth(std::max(0.0, viewPort_.width - 16));
  titleText_->setHeight(24);
}

}  // namespace rt
