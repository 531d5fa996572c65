/*
 * Draws a labelled, rounded button with a badge text and passes clicks to the handler given at
 * construction. The button puts itself on the current application's stage and takes itself off
 * again, so its owner needs no access to the stage.
 */
#include "mvgamewrapper/gameservices/StoreButton.h"

#include "rt/app/Application.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace morvane::playerservices {
namespace {

// Gives both texts of the button the same white, centred style (16777215 is 0xFFFFFF). The format
// is set as the default before a caller puts text in.
std::shared_ptr<rt::TextField> textBox(double x, double y, double width, double height, double size) {
  auto box = std::make_shared<rt::TextField>();
  box->setX(x);
  box->setY(y);
  box->setWidth(width);
  box->setHeight(height);
  box->setSelectable(false);
  box->setEmbedFonts(true);
  rt::TextFormat format;
  format.font = "Cooper Black";
  format.size = size;
  format.color = 16777215;
  format.align = "center";
  box->setDefaultTextFormat(format);
  return box;
}

}  // namespace

StoreButton::StoreButton(const std::string& label, std::function<void()> onTap) {
  graphics().beginFill(0x1F4E79, 0.9);
  graphics().drawRoundRect(4, 4, 96, 88, 18);
  graphics().endFill();
  auto face = textBox(4, 22, 96, 40, 16);
  face->setText(label);
  addChild(face);
  badge_ = textBox(65, 70, 40, 30, 20);
  addChild(badge_);
  // The label and the badge take no pointer events of their own, so a tap on either counts as a
  // tap on the button.
  setMouseChildren(false);
  setButtonMode(true);
  addEventListener(rt::MouseEvent::CLICK, rt::Handler([onTap = std::move(onTap)](rt::Event&) { onTap(); }));
}

void StoreButton::setBadge(const std::string& text) { badge_->setText(text); }
std::string StoreButton::badge() const { return badge_->text(); }

void StoreButton::showOnTop() {
  auto* app = rt::Application::current();
  if (!app) return;
  // The stage takes a shared pointer, so the button must itself be owned by one, as with
  // make_shared.
  auto self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
  app->stage().addChild(self);
}

void StoreButton::takeOff() {
  // Without a parent this does nothing, so it may be called for a button that was never shown.
  if (auto* parent = this->parent()) parent->removeChild(this);
}

}  // namespace morvane::playerservices
