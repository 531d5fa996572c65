/*
 * Loads one packaged scene per role, finds text fields and buttons in it by name, and scales it
 * and puts it on the stage. load starts the three loads; each completion returns through onLoaded,
 * which stores the scene, sizes it and lets search and take bind its children. Texts and scenes
 * may arrive in either order, because setTexts writes to the fields already found and take writes
 * the stored text to a new one. Load listeners and button commands carry a weak token, so they do
 * nothing once the object is gone.
 */
#include "mvgamewrapper/adservices/RewardOverlays.h"

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/FileStorage.h"
#include "mvgamewrapper/HostLog.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/module/Loader.h"
#include "rt/text/TextField.h"
#include "ui/InlineCommand.h"

namespace morvane::advertising {
namespace {

using mvgamewrapper::textDebug;
using Role = RewardOverlays::Role;

// In step with fields_ and texts_: slot 0 is the title, 1 the offer, 2 the confirmation.
// Reordering one of them alone would put texts into the wrong fields. The slots are not Role
// values, although there are three of both.
constexpr const char* kTextFields[] = {"achievementText", "rewardText", "finalRewardText"};

const char* loadedLine(Role role) {
  switch (role) {
    case Role::OptIn: return "optIn Overlay load complete";
    case Role::Success: return "reward successOverlay load complete";
    case Role::Failure: return "reward failure Overlay load complete";
  }
  return "";
}

}  // namespace

std::string RewardOverlays::moduleName(Role role) {
  switch (role) {
    case Role::OptIn: return "brandOptIn";
    case Role::Success: return "rewardSuccess";
    case Role::Failure: return "rewardFailure";
  }
  return "";
}

RewardOverlays::RewardOverlays(rt::Stage* stage, Buttons buttons) : stage_(stage), buttons_(std::move(buttons)) {}

RewardOverlays::~RewardOverlays() {
  *alive_ = false;
  // An overlay left on the stage would stay visible there while its buttons no longer answer.
  for (Role role : {Role::OptIn, Role::Success, Role::Failure}) remove(role);
}

void RewardOverlays::load(bool landscape) {
  // Kept because it picks the file suffix now and the design size in size later.
  landscape_ = landscape;
  for (Role role : {Role::Failure, Role::Success, Role::OptIn}) loadOne(role);
}

void RewardOverlays::loadOne(Role role) {
  // The opt-in module is "brandOptIn-l.dat" in landscape and "brandOptIn-p.dat" in portrait.
  std::string path =
      mvgamewrapper::FileStorage::getFilePath(moduleName(role) + (landscape_ ? "-l" : "-p") + ".dat");
  if (!landscape_ && role == Role::Failure) textDebug("Loading:" + path);
  auto loader = std::make_shared<rt::Loader>();
  // Keeps the loader beyond this function; onLoaded reads the scene from this slot.
  loaders_[index(role)] = loader;
  std::weak_ptr<bool> alive = alive_;
  loader->contentLoaderInfo().addEventListener(rt::Event::COMPLETE, rt::Handler([this, alive, role](rt::Event&) {
                                                 if (!alive.expired()) onLoaded(role);
                                               }));
  loader->contentLoaderInfo().addEventListener(rt::ErrorEvent::IO_ERROR, rt::Handler([alive](rt::Event&) {
                                                 if (!alive.expired()) textDebug("Error loading overlay");
                                               }));
  // Overlays are data: a code module in their place is refused.
  rt::LoaderContext context;
  context.domain = rt::CodeDomainChoice::Host;
  context.dataOnly = true;
  // An empty path counts as a failed load: the same line is logged and the role stays absent.
  if (path.empty()) {
    textDebug("Error loading overlay");
    return;
  }
  loader->load(path, context);
}

void RewardOverlays::onLoaded(Role role) {
  textDebug(loadedLine(role));
  auto document = loaders_[index(role)]->content();
  // A load can complete without content; the role then stays absent.
  if (!document) return;
  if (auto* parent = document->parent()) parent->removeChild(document.get());
  overlays_[index(role)] = document;
  // Needs overlays_ to be filled first, since size looks the scene up by role.
  size(role);
  if (auto* container = document->asContainer()) search(*container);
}

// The direct children, and through each first child the children below it, first child first.
void RewardOverlays::search(rt::DisplayObjectContainer& container) {
  textDebug("children in optInOverlay: " + std::to_string(container.numChildren()));
  for (int i = 0; i < container.numChildren(); ++i) {
    auto child = container.getChildAt(i);
    textDebug("child name: " + child->name());
    if (i == 0) {
      textDebug("We look deeper into initial levels, in case something is buried." + child->name());
      if (auto* inner = child->asContainer()) search(*inner);
    }
    // Comes after the descent, so where a text field's name occurs twice, the child met later
    // takes the slot from one buried in the first child.
    take(child);
  }
}

void RewardOverlays::take(const std::shared_ptr<rt::DisplayObject>& child) {
  const std::string& name = child->name();
  for (std::size_t role = 0; role < fields_.size(); ++role) {
    // `role` is a text slot here. A child with a text name is not tried as a button, even when it
    // turns out to be no TextField.
    if (name != kTextFields[role]) continue;
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) {
      fields_[role] = field;
      field->setText(texts_[role]);
    }
    return;
  }
  const std::pair<const char*, const std::function<void()>*> buttons[] = {
      {"btn_claimReward", &buttons_.claimReward},
      {"btn_cancel", &buttons_.cancel},
      {"btn_closeFailure", &buttons_.closeFailure},
      {"btn_closeConfirmation", &buttons_.closeConfirmation}};
  for (const auto& [button, action] : buttons) {
    // A button whose action is empty stays unwired.
    if (name != button || !*action) continue;
    std::weak_ptr<bool> alive = alive_;
    // The command gets its own copy of the action and does not reach into buttons_.
    auto run = *action;
    auto command = std::make_shared<ui::InlineCommand>(name, rt::Fn([alive, run](const rt::Args&) {
                                                         if (!alive.expired()) run();
                                                         return rt::Value();
                                                       }));
    // wired_ keeps the adapter after this function returns.
    wired_.push_back(std::make_unique<ui::StageButtonAdapter>(child, command));
    return;
  }
}

void RewardOverlays::setTexts(const std::string& title, const std::string& offer, const std::string& confirmation) {
  texts_ = {title, offer, confirmation};
  for (std::size_t role = 0; role < fields_.size(); ++role)
    if (fields_[role]) fields_[role]->setText(texts_[role]);
}

bool RewardOverlays::onStage(Role role) const { return overlay(role) && overlay(role)->stage(); }

void RewardOverlays::size(Role role) {
  const auto& shown = overlay(role);
  if (!shown || !stage_ || !mvgamewrapper::ALSettings::is("stg", "noScaleForced")) return;
  // Doubles keep the divisions below from truncating. The axes scale separately, so the scene
  // fills the stage even when the proportions differ: landscape on 2048 x 900 gives 2 and 1.5.
  double designWidth = landscape_ ? 1024 : 600, designHeight = landscape_ ? 600 : 1024;
  shown->setScaleX(stage_->stageWidth() / designWidth);
  shown->setScaleY(stage_->stageHeight() / designHeight);
  textDebug("RewardAdManager: Scaling overlay.  Scale:" + rt::numberToString(shown->scaleX()));
}

void RewardOverlays::addOnTop(Role role) {
  if (overlay(role) && stage_) stage_->addChild(overlay(role));
}

// onStage has shown that there is a parent, so it is used without a test. The scene stays in
// overlays_ and can be added again.
bool RewardOverlays::remove(Role role) {
  if (!onStage(role)) return false;
  overlay(role)->parent()->removeChild(overlay(role).get());
  return true;
}

}  // namespace morvane::advertising
