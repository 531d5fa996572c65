/*
 * Shows a box of house adverts on the stage. loadAndShowAd builds the container and asks for a
 * list, listArrived turns the answer into a rotator inside it, and showAd puts the box on the
 * stage. The list comes from the selector or the packaged file; the packaged one also steps in
 * when the selector fails or lists no advert. Answers come later, so visible_ remembers whether
 * the box is wanted by then. Once shutdownAd has taken the box down, disposed_ turns away late
 * answers and further calls.
 */
#include "mvgamewrapper/adservices/InGameAd.h"

#include <algorithm>
#include <pugixml.hpp>

#include "apis/ApiTransport.h"
#include "apis/MVGameDataAPI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AppContext.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"
#include "rt/net/URLLoader.h"

namespace morvane::advertising {

using mvgamewrapper::textDebug;

InGameAd::InGameAd(rt::Stage* stage, std::shared_ptr<mvgamewrapper::AppContext> context, std::string gameId)
    : log([](const std::string& text, int) { rt::log(text); }),
      stage_(stage),
      context_(std::move(context)),
      gameId_(std::move(gameId)) {}

InGameAd::~InGameAd() {
  if (container_ && container_->parent()) container_->parent()->removeChild(container_.get());
}

void InGameAd::loadAndShowAd(int xPos, int yPos) {
  if (disposed_) return;
  double scaleX = 1;
  double scaleY = 1;
  if (mvgamewrapper::ALSettings::is("stg", "noScaleForced") && stage_) {
    // Positions are given for a 1024 by 600 layout, or 600 by 1024 upright, and each axis scales
    // by itself: a landscape stage of 2048 by 900 gives 2 and 1.5, so the point 100, 100 lands at
    // 200, 150.
    bool landscape = mvgamewrapper::MVGameWrapper::ORIENTATION == "landscape";
    scaleX = stage_->stageWidth() / (landscape ? 1024.0 : 600.0);
    scaleY = stage_->stageHeight() / (landscape ? 600.0 : 1024.0);
  }
  container_ = std::make_shared<rt::Sprite>();
  container_->setX(xPos * scaleX);
  container_->setY(yPos * scaleY);
  container_->setScaleX(scaleX);
  container_->setScaleY(scaleY);
  if (!context_) {
    textDebug("InGameAd: no store context, no adverts");
  } else if (!context_->useMoreGames) {
    askPackagedList();
  } else {
    askSelector();
  }
  // Nothing is on the stage yet; listArrived calls showAd when the list comes, unless hideAd has
  // cleared this flag meanwhile.
  visible_ = true;
}

void InGameAd::askSelector() {
  std::string address = context_->inGameAdURL + "&g=" + apis::encodeURIComponent(gameId_);
  textDebug("Loading Ad InGameAd: " + address);
  // The answer may come after this object is destroyed. The weak reference expires with alive_, so
  // the callback must test it before it touches any member.
  std::weak_ptr<bool> alive = alive_;
  apis::httpGet()(address, [this, alive](const apis::HttpOutcome& outcome) {
    if (alive.expired()) return;
    if (outcome.ok) {
      listArrived(outcome.body);
    } else {
      requestFailed(outcome.reason);
    }
  });
}

void InGameAd::askPackagedList() {
  // Set before loading, so that neither a failed load nor an empty packaged list asks for the same
  // file again.
  packagedAsked_ = true;
  std::string address = context_->localAdURL;
  textDebug("loading:" + address);
  log("loading:" + address, 0);
  auto loader = std::make_shared<rt::URLLoader>();
  packagedLoad_ = loader;
  std::weak_ptr<bool> alive = alive_;
  // The handler is stored in the loader itself, so a shared pointer here would make the loader
  // keep itself alive; packagedLoad_ is what holds it during the load.
  std::weak_ptr<rt::URLLoader> weak = loader;
  loader->addEventListener(rt::Event::COMPLETE, rt::Handler([this, alive, weak](rt::Event&) {
    auto self = weak.lock();
    if (!alive.expired() && self) listArrived(self->data());
  }));
  for (const char* failure : {rt::ErrorEvent::IO_ERROR, rt::ErrorEvent::SECURITY_ERROR})
    loader->addEventListener(failure, rt::Handler([this, alive](rt::Event& e) {
                               if (!alive.expired()) requestFailed(static_cast<rt::ErrorEvent&>(e).text());
                             }));
  loader->load(rt::URLRequest(address));
}

void InGameAd::listArrived(const std::string& text) {
  if (disposed_) return;
  log("Ad Loaded successfully.", 0);
  pugi::xml_document document;
  if (!document.load_string(text.c_str())) {
    // A broken list has no fall-back: the box stays empty.
    log("[ERROR] the ad list is not well-formed XML", 0);
    return;
  }
  // These nodes are only handles into the local document, so the rotator has to take what it needs
  // from them in its constructor.
  std::vector<pugi::xml_node> adverts;
  for (auto node : document.document_element().children("advert")) adverts.push_back(node);
  if (adverts.empty()) {
    // An empty selector list leads to the packaged one; an empty packaged list ends here and
    // leaves the box as it was.
    if (!packagedAsked_) askPackagedList();
    return;
  }
  log("Creating ad rotator..", 0);
  // Disposing takes the old rotator out of the container, so the new one does not end up on top of
  // it.
  if (adRotator_) adRotator_->dispose();
  adRotator_ = std::make_shared<AdvertRotator>(adverts, context_->urlHandler, gameId_);
  // The rotator goes in even while the box is hidden, so showing it later shows an advert.
  container_->addChild(adRotator_);
  apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_ADVERT_VIEW);
  if (visible_) showAd();
}

void InGameAd::requestFailed(const std::string& reason) {
  // Only a selector failure gets past this test; when the packaged load fails, the flag is already
  // set and the box stays empty.
  if (packagedAsked_ || disposed_) return;
  log("[ERROR] could not load ad from server. We will load local version.:" + reason, 0);
  askPackagedList();
}

// The child index leaves out the box itself if it is already on the stage: with the game module
// alone it is min(1, 1) = 1, with module and box min(1, 2 - 1) = 1, and on an empty stage 0.
void InGameAd::showAd() {
  if (disposed_) return;
  visible_ = true;
  if (!container_ || !stage_) return;
  log("showingAd", 0);
  // Just above the game module or picker, which the host keeps at the bottom.
  stage_->addChildAt(container_, std::min(1, stage_->numChildren() - (container_->parent() == stage_ ? 1 : 0)));
}

void InGameAd::hideAd() {
  if (disposed_) return;
  // Cleared before the container is checked, so hiding also holds for a list that is still on its
  // way.
  visible_ = false;
  if (!container_) return;
  log("hidingAd", 0);
  if (container_->parent()) container_->parent()->removeChild(container_.get());
}

void InGameAd::showNextAd() {
  if (!disposed_ && adRotator_) adRotator_->nextAdvert();
}

void InGameAd::shutdownAd() {
  textDebug("shutting down ad");
  // A second call stops here, since the first one cleared both pointers.
  if (!stage_ || !container_) return;
  if (container_->parent()) container_->parent()->removeChild(container_.get());
  // listArrived and askPackagedList use the context without a null check, so disposed_ has to be
  // set in the same call that lets go of it.
  context_.reset();
  container_.reset();
  stage_ = nullptr;
  disposed_ = true;
  visible_ = false;
  if (adRotator_) adRotator_->dispose();
  packagedLoad_.reset();
}

}  // namespace morvane::advertising
