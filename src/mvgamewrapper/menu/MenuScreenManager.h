#pragma once
// The menu switcher of one overlay: shows one menu of the overlay's document at a time and
// answers the overlay's own action "showMenu" + overlay name.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "rt/display/Sprite.h"
#include "ui/ActionManager.h"

namespace morvane::mvgamewrapper::menu {

class MenuScreen;

class MenuScreenManager : public rt::Sprite {
 public:
  MenuScreenManager(std::shared_ptr<const pugi::xml_document> document, std::string overlayName);
  ~MenuScreenManager() override;
  std::string className() const override { return "MenuScreenManager"; }

  // The first menu whose id matches; an unknown id shows an empty menu.
  void renderMenu(const std::string& id);
  // Makes every item of the current menu but its pictures anew.
  void update();
  void hide();
  void setXML(std::shared_ptr<const pugi::xml_document> document);
  const std::shared_ptr<MenuScreen>& currentMenu() const { return currentMenu_; }

 private:
  std::shared_ptr<const pugi::xml_document> document_;
  std::string myName_;
  std::shared_ptr<MenuScreen> currentMenu_;
  ui::ActionHandlerRef showMenu_;
};

}  // namespace morvane::mvgamewrapper::menu
