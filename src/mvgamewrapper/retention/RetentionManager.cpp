/*
 * Offers the newsletter sign-up by two routes that meet in sendEmail: the button on the main menu
 * and an opt-in screen loaded from a separate module. The constructor starts that load, and
 * onOptInLoaded later sizes the screen and binds its two buttons; until then showEmailSignUpAd
 * returns false. While the screen is up, touch input to the GPU root is off, and closeOptIn turns
 * it on again. Without the setting `eml`, useEmail stays false and neither button nor loader
 * exists, so the static entry points test it before using them.
 */
#include "mvgamewrapper/retention/RetentionManager.h"

#include <charconv>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/FileStorage.h"
#include "mvgamewrapper/GpuFrameworkInput.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/retention/RetentionPictures.h"
#include "mvgamewrapper/retention/SignUpMail.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "mvgamewrapper/urlHandlers/IURLHandler.h"
#include "rt/app/Application.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/module/Loader.h"
#include "ui/InlineCommand.h"
#include "ui/StageButtonAdapter.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::MVGameWrapper;
using mvgamewrapper::textDebug;
using mvgamewrapper::tracking::TrackingManager;

std::shared_ptr<RetentionManager>& current() {
  static std::shared_ptr<RetentionManager> instance;
  return instance;
}

rt::Stage* stage() {
  auto* app = rt::Application::current();
  return app ? &app->stage() : nullptr;
}

struct Factors {
  double x = 1, y = 1;
};

// Stage over design size with "noScaleForced", else 1 and 1.
Factors stageFactors(const rt::Stage& stage) {
  // Outside this mode the factors are 1, so positions and sizes multiplied by them stay as they
  // are.
  if (!ALSettings::is("stg", "noScaleForced")) return {};
  bool portrait = MVGameWrapper::ORIENTATION == "portrait";
  // The design size is 600 x 1024 in portrait and 1024 x 600 otherwise. A landscape stage of 1280
  // x 720 gives x = 1.25 and y = 1.2, so the two axes may stretch differently.
  return {stage.stageWidth() / (portrait ? 600.0 : 1024.0), stage.stageHeight() / (portrait ? 1024.0 : 600.0)};
}

// The e-mail button's y in design units, from the sub-setting yLocation, or 50 if that is no
// usable number.
double buttonY() {
  double y = 50;
  std::string text = ALSettings::getSubSetting("eml", "yLocation").value_or("");
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), y);
  // The whole text has to be a number: "72.5" gives 72.5, while "70px" stops the parser before the
  // end and gives 50, as does an empty text.
  return error == std::errc() && end == text.data() + text.size() ? y : 50;
}

void putOnTop(const std::shared_ptr<rt::DisplayObject>& object) {
  if (auto* s = stage()) s->addChild(object);
}

void takeOff(rt::DisplayObject& object) {
  if (auto* parent = object.parent()) parent->removeChild(&object);
}

}  // namespace

std::shared_ptr<RetentionManager> RetentionManager::make() {
  current() = std::make_shared<RetentionManager>();
  return current();
}

// Creating the manager on demand also starts loading the opt-in screen if `eml` is set.
RetentionManager& RetentionManager::instance() {
  if (!current()) make();
  return *current();
}

void RetentionManager::reset() { current().reset(); }

RetentionManager::RetentionManager() {
  if (!ALSettings::has("eml")) return;
  useEmail = true;
  emailButton_ = std::make_shared<rt::Sprite>();
  emailButton_->addChild(emailOverlayPicture());
  emailButton_->setY(50);
  emailButton_->setButtonMode(true);
  emailButton_->setMouseChildren(false);
  // Each handler that uses this checks the weak reference first. A load may finish, or a button be
  // tapped, after the manager is gone; by then alive_ is destroyed and the reference has expired.
  std::weak_ptr<bool> alive = alive_;
  emailButton_->addEventListener(rt::MouseEvent::CLICK, rt::Handler([this, alive](rt::Event&) {
                                   if (!alive.expired()) onEmailButton();
                                 }));
  // Both values replace the defaults of the fields even when a sub-setting is missing. An empty
  // source becomes "game" in sendEmail; an empty address is refused by mailtoLink, so no mail
  // opens.
  std::optional<std::string> name = ALSettings::getSubSetting("eml", "name"), list = ALSettings::getSubSetting("eml", "list");
  signUpSource = name.value_or("");
  listAddress = list.value_or("");
  optInLoader_ = std::make_shared<rt::Loader>();
  auto& info = optInLoader_->contentLoaderInfo();
  // Both listeners are added before load() is called, so neither outcome can be missed. On an
  // error optIn_ stays null and the screen is treated as unavailable.
  info.addEventListener(rt::Event::COMPLETE, rt::Handler([this, alive](rt::Event&) {
                          if (!alive.expired()) onOptInLoaded();
                        }));
  info.addEventListener(rt::ErrorEvent::IO_ERROR, rt::Handler([](rt::Event&) { textDebug("RetentionManager: Error loading overlay"); }));
  std::string module = MVGameWrapper::ORIENTATION == "portrait" ? "newsletterSignUp-p.dat" : "newsletterSignUp-l.dat";
  rt::LoaderContext context;
  context.domain = rt::CodeDomainChoice::Host;
  // The opt-in screen is a scene: a downloaded copy may replace it, but never as code.
  context.dataOnly = true;
  optInLoader_->load(mvgamewrapper::FileStorage::getFilePath(module), context);
}

RetentionManager::~RetentionManager() {
  *alive_ = false;
  if (emailButton_) takeOff(*emailButton_);
  if (optIn_) takeOff(*optIn_);
  // If the manager goes while the opt-in screen is up, closeOptIn can no longer run for it, and
  // the game would be left without touch input.
  if (inputStopped_) resumeInput();
}

void RetentionManager::onOptInLoaded() {
  textDebug("RetentionManager: optIn Overlay load complete");
  optIn_ = optInLoader_->content();
  if (!optIn_) return;
  sizeOptIn();
  auto* top = optIn_->asContainer();
  textDebug("children in optInOverlay: " + std::to_string(top ? top->numChildren() : 0));
  if (top) bindButtons(*top);
}

// The buttons may lie in the first child, its first child and so on.
void RetentionManager::bindButtons(rt::DisplayObjectContainer& level) {
  std::weak_ptr<bool> alive = alive_;
  // Wraps a member function as a command. The function pointer is captured by value, so both
  // buttons share this one helper.
  auto command = [this, alive](const char* label, void (RetentionManager::*run)()) {
    return std::make_shared<ui::InlineCommand>(label, rt::Fn([this, alive, run](const rt::Args&) {
                                                 if (!alive.expired()) (this->*run)();
                                                 return rt::Value();
                                               }));
  };
  for (int i = 0; i < level.numChildren(); ++i) {
    std::shared_ptr<rt::DisplayObject> child = level.getChildAt(i);
    textDebug("child name: " + child->name());
    std::shared_ptr<ui::ICommand> bound;
    if (child->name() == "btn_signUp") {
      textDebug("RetentionManager: Found user sign up button.");
      bound = command("userSignUp", &RetentionManager::signUpFromScreen);
    } else if (child->name() == "btn_noThanks") {
      bound = command("userNoThanks", &RetentionManager::cancelFromScreen);
    }
    if (bound) {
      auto adapter = std::make_unique<ui::StageButtonAdapter>(child, bound);
      // An adapter that could not bind is dropped here. The others live in adapters_ as long as
      // the manager does, which keeps the screen's buttons working each time it is shown again.
      if (adapter->bound()) adapters_.push_back(std::move(adapter));
    }
    // Only the first child of each level is searched further; a button nested under a later
    // sibling is not found.
    if (i == 0 && child->asContainer()) bindButtons(*child->asContainer());
  }
}

// Runs once after loading and again before each showing, so the scale follows the stage size of
// that moment.
void RetentionManager::sizeOptIn() {
  auto* s = stage();
  if (!optIn_ || !s || !ALSettings::is("stg", "noScaleForced")) return;
  Factors f = stageFactors(*s);
  optIn_->setScaleX(f.x);
  optIn_->setScaleY(f.y);
  textDebug("RetentionManager:  Scaling overlay.  Scale:" + rt::Value(f.x).toString());
}

void RetentionManager::receiveGameState(const std::string& gameState) {
  textDebug("RetentionManager: received game state: " + gameState);
  RetentionManager& r = instance();
  // Must come before any use of emailButton_, which is null when the newsletter is off.
  if (!r.useEmail) return;
  if (gameState != "main_menu") {
    takeOff(*r.emailButton_);
    return;
  }
  textDebug("RetentionManager: Showing Email Button");
  auto* s = stage();
  if (!s) return;
  Factors f = stageFactors(*s);
  // The location is scaled like the button itself: 50 at a factor of 1.2 puts it at y = 60.
  r.emailButton_->setY(buttonY() * f.y);
  r.emailButton_->setScaleX(f.x);
  r.emailButton_->setScaleY(f.y);
  putOnTop(r.emailButton_);
}

bool RetentionManager::showEmailSignUpAd() {
  RetentionManager& r = instance();
  if (!r.useEmail) return false;
  // Only the exact text "false" switches the advert off; a missing sub-setting leaves it on.
  if (ALSettings::getSubSetting("eml", "showEmailAd") == "false") {
    textDebug("RetentiondManager: Email Ad Disabled");
    return false;
  }
  // Until the screen has loaded (or when it cannot), the advert goes ahead.
  if (!r.optIn_) {
    textDebug("RetentionManager: the opt-in screen is not available");
    return false;
  }
  textDebug("RetentiondManager: showEmailSignUpAd");
  r.showOptIn();
  return true;
}

void RetentionManager::showOptIn() {
  // A second request while the screen is showing changes nothing, and showEmailSignUpAd still
  // reports true.
  if (optIn_->stage()) return;
  sizeOptIn();
  stopInput();
  putOnTop(optIn_);
}

void RetentionManager::closeOptIn() {
  if (optIn_ && optIn_->parent()) takeOff(*optIn_);
  // Runs even if the screen was already taken off, so input comes back either way.
  resumeInput();
}

void RetentionManager::signUpFromScreen() {
  TrackingManager::trackCustomEvent("EmailOpenedFromAd");
  if (useEmail) sendEmail("fromAd");
  // Closing comes after the mail attempt and does not depend on it: sendEmail simply returns when
  // the address is refused, and the player still gets back to the game.
  closeOptIn();
}

void RetentionManager::cancelFromScreen() {
  TrackingManager::trackCustomEvent("EmailCancelledFromAd");
  closeOptIn();
}

// inputStopped_ records that touch is off, which is how the destructor knows whether to restore
// it.
void RetentionManager::stopInput() {
  textDebug("RetentiondManager: stopInput");
  inputStopped_ = true;
  mvgamewrapper::setGpuRootTouchable(false);
}

void RetentionManager::resumeInput() {
  textDebug("RetentionManager: resumeInput");
  inputStopped_ = false;
  mvgamewrapper::setGpuRootTouchable(true);
}

void RetentionManager::onEmailButton() {
  TrackingManager::trackCustomEvent("EmailOpenedFromMenu");
  if (useEmail) sendEmail("fromMenu");
}

void RetentionManager::sendEmail(const std::string& fromSource) {
  textDebug("RetentionManager: Opening Email");
  // With source "game", the route "fromMenu" gives the subject "Newsletter Sign Up From - game"
  // and "fromAd" gives "Newsletter Sign Up From : game".
  std::string source = signUpSource.empty() ? "game" : signUpSource;
  auto link = mailtoLink(listAddress, signUpSubject(fromSource, source), signUpBody());
  if (!link) {
    // The address is never logged: it is personal data and may be anything.
    textDebug("RetentionManager: the newsletter list address (eml, list) is not a plain e-mail address; no mail is composed");
    return;
  }
  mvgamewrapper::urlHandlers::systemLinkOpener()(*link);
  textDebug("RetentionManager: Email should have opened");
}

}  // namespace morvane::playerservices
