/*
 * Builds an item's content from its XML element: attributes are read first, then the medium
 * decides between text, picture and rectangle, and scale, shadows and alpha follow. Text passes
 * through placeholder replacement each time it is set, and the last result is remembered so that
 * an unchanged text is not set again. Shadows are made from the element's filter children on
 * request, which lets a subclass ask for the rollover form.
 */
#include "mvgamewrapper/menu/MenuItemBase.h"

#include "assets/AssetLibrary.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/menu/ItemAttributes.h"
#include "rt/display/Bitmap.h"
#include "rt/display/DropShadowFilter.h"
#include "rt/text/TextField.h"

namespace morvane::mvgamewrapper::menu {
namespace {

// Turns the two characters backslash and n, as written in an attribute, into one newline. The
// search goes on just after the inserted character.
std::string withLineBreaks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

// A filter attribute, replaced by the rollover child's when asked and present there.
double shadowValue(const pugi::xml_node& filter, const pugi::xml_node& rollover, const char* name, double fallback) {
  // The item's own value serves as the fallback for the rollover's. With distance 4 on the filter,
  // a rollover distance of 8 gives 8, and a rollover without a distance, or with one that is no
  // number, gives 4.
  double own = number(filter, name, fallback);
  return rollover ? number(rollover, name, own) : own;
}

}  // namespace

MenuItemBase::MenuItemBase(std::string overlayName, pugi::xml_node data)
    : overlayName_(std::move(overlayName)), data_(data) {}

void MenuItemBase::build() { create(); }

void MenuItemBase::readValues() {
  // These text defaults stand in for missing attributes only; one that is present but empty stays
  // empty.
  action_ = attribute(data_, "action").value_or("undefined");
  color_ = colour(attribute(data_, "color").value_or("0x000000"));
  text_ = attribute(data_, "text").value_or("default text");
  fontSize_ = number(data_, "fontsize", 10);
  align_ = attribute(data_, "align").value_or("left");
  medium_ = attribute(data_, "medium").value_or("");
}

void MenuItemBase::create() {
  readValues();
  double width = number(data_, "width"), height = number(data_, "height");
  if (medium_ == "text") {
    // Has to come before createText(), which turns mouse children on again for a selectable text.
    setMouseChildren(false);
    createText();
  } else if (medium_ == "bitmap") {
    // A picture no bundle carried shows nothing.
    if (auto picture = assets::AssetLibrary::getInstance(attribute(data_, "source").value_or("")).as<rt::Bitmap>()) {
      picture->setSmoothing(true);
      addChild(picture);
    }
  } else if (medium_ == "rect" || medium_ == "rectFilled") {
    // A "rect" is filled with alpha 0, so it has a shape for the pointer but shows nothing;
    // "rectFilled" is opaque.
    graphics().beginFill(color_, medium_ == "rect" ? 0 : 1);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
  }
  if (attribute(data_, "scaleX")) setScaleX(number(data_, "scaleX", 1));
  if (attribute(data_, "scaleY")) setScaleY(number(data_, "scaleY", 1));
  // A virtual call: for a button it reaches the override that takes the rollover state into
  // account.
  applyFilters();
  setAlpha(number(data_, "alpha", 1));
}

void MenuItemBase::createText() {
  if (textField_) removeChild(textField_);
  textField_ = std::make_shared<rt::TextField>();
  // A missing attribute also differs from "false", so embedded fonts are the default.
  textField_->setEmbedFonts(attribute(data_, "embedFont") != "false");
  readValues();
  rt::TextFormat format;
  format.font = kFont;
  format.size = fontSize_;
  format.color = color_;
  format.align = align_;
  format.bold = attribute(data_, "bold") == "true";
  if (attribute(data_, "leading")) format.leading = number(data_, "leading");
  bool selectable = attribute(data_, "selectable") == "true";
  textField_->setSelectable(selectable);
  if (selectable) setMouseChildren(true);
  textField_->setAntiAliasType("advanced");
  textField_->setMultiline(true);
  textField_->setWordWrap(true);
  textField_->setWidth(number(data_, "width"));
  textField_->setHeight(number(data_, "height"));
  try {
    textField_->setDefaultTextFormat(format);
  } catch (const std::exception&) {
    format.align = "left";  // an alignment the text system does not know
    textField_->setDefaultTextFormat(format);
  }
  // The remembered text belongs to the former field. Without the reset, setText() could find it
  // unchanged and leave the new field empty.
  shownText_.reset();
  setText();
  addChildAt(textField_, 0);
}

void MenuItemBase::setText() {
  // Placeholders are replaced first, so a backslash and n inside a variable's value become a line
  // break too.
  std::string text = withLineBreaks(GameConfig::replaceText(text_));
  if (text == shownText_) return;
  textField_->setText(text);
  shownText_ = text;
  // Centres the text vertically, one unit up, and must follow setText() because it measures the
  // new text. Height 40 with text 20 high gives 9; text taller than the box gives a negative
  // position, so it overflows at both ends.
  textField_->setY((number(data_, "height") - textField_->textHeight()) / 2 - 1);
}

void MenuItemBase::updateText() {
  if (textField_) setText();
}

std::vector<std::shared_ptr<rt::BitmapFilter>> MenuItemBase::shadows(bool rollover) const {
  std::vector<std::shared_ptr<rt::BitmapFilter>> list;
  for (auto filter : data_.children("filter")) {
    if (std::string(filter.attribute("type").value()) != "dropShadow") continue;
    // Without rollover this is an empty node, and the lookups below then fall back to the filter's
    // own values.
    pugi::xml_node over = rollover ? filter.child("rollover") : pugi::xml_node();
    std::uint32_t shadowColour = colour(over && over.attribute("color") ? over.attribute("color").value()
                                                                         : filter.attribute("color").as_string("0"));
    // The shadow is always outer and leaves the item visible.
    list.push_back(std::make_shared<rt::DropShadowFilter>(
        shadowValue(filter, over, "distance", 0), shadowValue(filter, over, "angle", 45), shadowColour,
        shadowValue(filter, over, "alpha", 1), shadowValue(filter, over, "blurX", 5), shadowValue(filter, over, "blurY", 5),
        shadowValue(filter, over, "strength", 2), int(shadowValue(filter, over, "quality", 3))));
  }
  return list;
}

void MenuItemBase::applyFilters() {
  // An item without a filter element keeps whatever filters it already has.
  if (data_.child("filter")) setFilters(shadows(false));
}

}  // namespace morvane::mvgamewrapper::menu
