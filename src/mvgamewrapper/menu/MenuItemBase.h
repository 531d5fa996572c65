#pragma once
// The content of one static item of an overlay menu: a text box in the host's embedded face,
// a picture from the asset library, a hit area or a filled rectangle, with optional shadows.
// Made in two steps (construct, then build) so that a button's overrides take part.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "rt/display/Sprite.h"

namespace rt {
class BitmapFilter;
class TextField;
}  // namespace rt

namespace morvane::mvgamewrapper::menu {

class MenuItemBase : public rt::Sprite {
 public:
  static constexpr const char* kFont = "Cooper Black";

  MenuItemBase(std::string overlayName, pugi::xml_node data);
  std::string className() const override { return "MenuItemBase"; }

  void build();
  // Shows the text again when its replaced form changed.
  void updateText();
  void updateFilters() { applyFilters(); }
  void dispose() {}

  const std::shared_ptr<rt::TextField>& textBox() const { return textField_; }
  const std::string& medium() const { return medium_; }

 protected:
  virtual void create();
  virtual void applyFilters();
  // One shadow per dropShadow filter child, with the rollover overrides when asked.
  std::vector<std::shared_ptr<rt::BitmapFilter>> shadows(bool rollover) const;

  std::string overlayName_;
  pugi::xml_node data_;
  std::string action_;
  std::uint32_t color_ = 0;

 private:
  void readValues();
  void createText();
  void setText();

  std::string text_, align_, medium_;
  double fontSize_ = 10;
  std::shared_ptr<rt::TextField> textField_;
  std::optional<std::string> shownText_;
};

}  // namespace morvane::mvgamewrapper::menu
