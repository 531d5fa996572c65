/*
 * Adds pointer handling to a menu item: rollover events switch its shadows, and a release runs its
 * action string. The handlers are attached in create(), after the base class has built the
 * content.
 */
#include "mvgamewrapper/menu/CustomButton.h"

#include "mvgamewrapper/GameConfig.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"
#include "ui/ActionManager.h"

namespace morvane::mvgamewrapper::menu {

void runButtonAction(const std::string& action, const std::string& overlayName) {
  for (std::string segment : ui::splitFields(action, ';')) {
    // With overlay name "promo", the segment "showMenu,offers" becomes "showMenupromo,offers",
    // which is the action that overlay's menu switcher registered.
    if (auto at = segment.find("showMenu"); at != std::string::npos) segment.insert(at + 8, overlayName);
    auto fields = ui::splitFields(segment, ',');
    for (auto& field : fields) field = GameConfig::replaceText(field);
    // A segment that reports failure ends the run; the segments after it are not tried.
    if (!ui::ActionManager::runFields(fields)) return;
  }
}

void CustomButton::create() {
  MenuItemBase::create();
  addEventListener(rt::MouseEvent::MOUSE_OVER, rt::Handler([this](rt::Event&) {
                     mouseIsOver_ = true;
                     setFilters(shadows(true));
                   }));
  addEventListener(rt::MouseEvent::MOUSE_OUT, rt::Handler([this](rt::Event&) {
                     // The flag has to be cleared before applyFilters(), which reads it to choose
                     // between the plain and the rollover shadows.
                     mouseIsOver_ = false;
                     if (auto box = textBox()) box->setTextColor(color_);
                     applyFilters();
                   }));
  addEventListener(rt::MouseEvent::MOUSE_UP, rt::Handler([this](rt::Event& e) { onRelease(e); }));
  setButtonMode(true);
  setUseHandCursor(true);
  setTabEnabled(false);
}

void CustomButton::applyFilters() {
  // Uses the current flag, so a call to updateFilters() while the pointer is over the button keeps
  // the rollover look.
  if (data_.child("filter")) setFilters(shadows(mouseIsOver_));
}

void CustomButton::onRelease(rt::Event& event) {
  // The action may replace the menu this button is part of.
  auto self = shared_from_this();
  std::string action = action_, overlay = overlayName_;
  runButtonAction(action, overlay);
  event.stopImmediatePropagation();
}

}  // namespace morvane::mvgamewrapper::menu
