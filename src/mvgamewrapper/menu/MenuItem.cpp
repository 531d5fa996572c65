/*
 * Creates the content that an item element's type asks for and places this outer sprite at the
 * element's position. Visibility, name and the pointer switch are set once in the constructor,
 * while createItem() can be called again to replace the content.
 */
#include "mvgamewrapper/menu/MenuItem.h"

#include "mvgamewrapper/menu/CustomButton.h"
#include "mvgamewrapper/menu/ItemAttributes.h"

namespace morvane::mvgamewrapper::menu {

MenuItem::MenuItem(std::string overlayName, pugi::xml_node data) : overlayName_(std::move(overlayName)), myData_(data) {
  createItem();
  if (auto visible = attribute(myData_, "visible")) setVisible(*visible == "true");
  if (auto name = attribute(myData_, "name")) setName(*name);
  // A missing attribute compares unequal to "false", so only that exact text switches the pointer
  // off.
  if (attribute(myData_, "mouseEnabled") == "false") {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (myItem_) {
      myItem_->setMouseEnabled(false);
      myItem_->setMouseChildren(false);
    }
  }
}

void MenuItem::createItem() {
  if (myItem_) removeChild(myItem_);
  myItem_ = nullptr;
  std::string type = attribute(myData_, "type").value_or("");
  if (type == "static") myItem_ = std::make_shared<MenuItemBase>(overlayName_, myData_);
  else if (type == "button") myItem_ = std::make_shared<CustomButton>(overlayName_, myData_);
  else return;
  // build() has to follow construction: create() is virtual, and a call from the base constructor
  // would not reach the button's override.
  myItem_->build();
  addChildAt(myItem_, 0);
  setX(number(myData_, "x"));
  setY(number(myData_, "y"));
}

void MenuItem::dispose() {
  if (myItem_) myItem_->dispose();
}

}  // namespace morvane::mvgamewrapper::menu
