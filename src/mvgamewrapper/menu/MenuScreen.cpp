/*
 * Creates one sprite for each item element of a menu and keeps them in a list, through which they
 * can be rebuilt or disposed of. Enter actions run last, when the items are all in place.
 */
#include "mvgamewrapper/menu/MenuScreen.h"

#include "mvgamewrapper/menu/MenuItem.h"
#include "ui/ActionManager.h"

namespace morvane::mvgamewrapper::menu {

MenuScreen::MenuScreen(pugi::xml_node menu, std::string overlayName)
    : parentMenuName_(std::move(overlayName)), renderData_(menu) {}

void MenuScreen::renderMenu() {
  active_ = true;
  // An empty menu still counts as active; it just has no items.
  if (!renderData_) return;
  for (auto item : renderData_.children("item")) {
    auto menuItem = std::make_shared<MenuItem>(parentMenuName_, item);
    menuList_.push_back(menuItem);
    addChild(menuItem);
  }
  for (auto enter : renderData_.children("enterAction")) ui::ActionManager::doAction(enter.attribute("action").value());
}

void MenuScreen::dispose() {
  active_ = false;
  for (auto it = menuList_.rbegin(); it != menuList_.rend(); ++it) {
    (*it)->dispose();
    removeChild(*it);
  }
  menuList_.clear();
}

}  // namespace morvane::mvgamewrapper::menu
