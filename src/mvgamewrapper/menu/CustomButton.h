#pragma once
// A menu item that runs its action string when the pointer is released over it; its shadows
// take their rollover overrides while the pointer is over it.
#include "mvgamewrapper/menu/MenuItemBase.h"

namespace morvane::mvgamewrapper::menu {

class CustomButton : public MenuItemBase {
 public:
  using MenuItemBase::MenuItemBase;
  std::string className() const override { return "CustomButton"; }

  bool mouseIsOver() const { return mouseIsOver_; }

 protected:
  void create() override;
  void applyFilters() override;

 private:
  void onRelease(rt::Event& event);

  bool mouseIsOver_ = false;
};

// Runs a button's action string: each segment gets the overlay name after its first
// "showMenu", then is split into fields whose placeholders are replaced one by one, so a
// variable's value is one argument whatever it holds.
void runButtonAction(const std::string& action, const std::string& overlayName);

}  // namespace morvane::mvgamewrapper::menu
