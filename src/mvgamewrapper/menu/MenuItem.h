#pragma once
// One item of a shown menu: holds its content (a static item or a button) at the item's
// position, with the item's visibility, name and pointer switch.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "rt/display/Sprite.h"

namespace morvane::mvgamewrapper::menu {

class MenuItemBase;

class MenuItem : public rt::Sprite {
 public:
  MenuItem(std::string overlayName, pugi::xml_node data);
  std::string className() const override { return "MenuItem"; }

  // Builds the content afresh; an item of another type stays empty and is not positioned.
  void createItem();
  void dispose();
  const std::shared_ptr<MenuItemBase>& content() const { return myItem_; }
  const pugi::xml_node& data() const { return myData_; }

 private:
  std::string overlayName_;
  pugi::xml_node myData_;
  std::shared_ptr<MenuItemBase> myItem_;
};

}  // namespace morvane::mvgamewrapper::menu
