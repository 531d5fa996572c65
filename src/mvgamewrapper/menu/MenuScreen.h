#pragma once
// One menu of an overlay document as shown: its items in document order, later ones on top.
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "rt/display/Sprite.h"

namespace morvane::mvgamewrapper::menu {

class MenuItem;

class MenuScreen : public rt::Sprite {
 public:
  // `menu` may be empty: an empty screen.
  MenuScreen(pugi::xml_node menu, std::string overlayName);
  std::string className() const override { return "MenuScreen"; }

  // Makes the items, then runs the menu's enter actions as they stand.
  void renderMenu();
  void dispose();
  bool active() const { return active_; }
  const std::vector<std::shared_ptr<MenuItem>>& menuList() const { return menuList_; }

 private:
  std::string parentMenuName_;
  pugi::xml_node renderData_;
  std::vector<std::shared_ptr<MenuItem>> menuList_;
  bool active_ = false;
};

}  // namespace morvane::mvgamewrapper::menu
