#pragma once
// One promotion overlay: a screen described by the XML document of its asset bundle, laid
// over the game when one of its locations is reported.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "rt/display/Sprite.h"

namespace morvane::mvgamewrapper::menu {
class MenuScreenManager;
}

namespace morvane::playerservices {

class XMLOverlay {
 public:
  // Queues the bundle "<name>.dat".
  explicit XMLOverlay(std::string name);
  ~XMLOverlay();

  std::string overlayName;
  bool closedByUser = false;

  // Vertical, then horizontal alignment; they replace the document's.
  void setAlign(const std::string& yAlign, const std::string& xAlign);
  void checkOverlay(const std::string& location);
  void close();

  bool loaded() const { return loaded_; }
  const std::shared_ptr<rt::Sprite>& container() const { return container_; }
  const std::shared_ptr<mvgamewrapper::menu::MenuScreenManager>& switcher() const { return switcher_; }

 private:
  void onLoaded();
  void show();
  std::string chooseMenu() const;
  void placeSwitcher(double width, double height);

  std::shared_ptr<rt::Sprite> container_ = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> background_ = std::make_shared<rt::Sprite>();
  std::shared_ptr<mvgamewrapper::menu::MenuScreenManager> switcher_;
  std::shared_ptr<pugi::xml_document> document_;
  pugi::xml_node config_;
  bool loaded_ = false;
  bool deferredCheck_ = false;
  std::string location_ = "notSetYet";
  std::string xAlign_ = "useDefault", yAlign_ = "useDefault";
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::playerservices
