/*
 * Switches between the menus of one overlay document. A registered action and direct calls both
 * end in renderMenu(), which looks up the menu, disposes of the current screen and builds a new
 * one.
 */
#include "mvgamewrapper/menu/MenuScreenManager.h"

#include "mvgamewrapper/menu/MenuItem.h"
#include "mvgamewrapper/menu/MenuScreen.h"

namespace morvane::mvgamewrapper::menu {

// pugi nodes are handles that do not own the tree, so the shared document has to outlive the items
// made from it.
MenuScreenManager::MenuScreenManager(std::shared_ptr<const pugi::xml_document> document, std::string overlayName)
    : document_(std::move(document)), myName_(std::move(overlayName)) {
  showMenu_ = ui::ActionManager::makeHandler(1, [this](const std::vector<std::string>& args) { renderMenu(args[0]); });
  // The overlay name makes the action distinct: for "promo" it is "showMenupromo", taking the menu
  // id as its one argument.
  ui::ActionManager::register_("showMenu" + myName_, showMenu_);
}

// The handler captures `this`, so it must not stay registered after the switcher is gone.
MenuScreenManager::~MenuScreenManager() { ui::ActionManager::unregister("showMenu" + myName_, showMenu_); }

void MenuScreenManager::renderMenu(const std::string& id) {
  pugi::xml_node menu;
  if (document_) {
    for (auto candidate : document_->document_element().children("menu")) {
      if (id == candidate.attribute("id").value()) {
        menu = candidate;
        break;
      }
    }
  }
  if (currentMenu_) {
    currentMenu_->dispose();
    removeChild(currentMenu_);
  }
  currentMenu_ = std::make_shared<MenuScreen>(menu, myName_);
  addChildAt(currentMenu_, 0);
  setVisible(true);
  // Runs last, so that the menu's enter actions find the new screen already in place and visible.
  currentMenu_->renderMenu();
}

void MenuScreenManager::update() {
  if (!currentMenu_) return;
  for (const auto& item : currentMenu_->menuList())
    if (std::string(item->data().attribute("medium").value()) != "bitmap") item->createItem();
}

void MenuScreenManager::hide() {
  setVisible(false);
  if (currentMenu_) {
    currentMenu_->dispose();
    removeChild(currentMenu_);
    currentMenu_ = nullptr;
  }
}

void MenuScreenManager::setXML(std::shared_ptr<const pugi::xml_document> document) { document_ = std::move(document); }

}  // namespace morvane::mvgamewrapper::menu
