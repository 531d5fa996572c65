#pragma once
// The reward programmes' store button: a badge over the top-left corner of the stage, shown
// at the main menu; a tap runs the programme's handler.
#include <functional>
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace rt {
class TextField;
}

namespace morvane::playerservices {

class StoreButton : public rt::Sprite {
 public:
  // `label` names the programme on the button's face.
  StoreButton(const std::string& label, std::function<void()> onTap);
  std::string className() const override { return "StoreButton"; }

  void setBadge(const std::string& text);
  std::string badge() const;
  // On top of every other child of the stage.
  void showOnTop();
  void takeOff();

 private:
  std::shared_ptr<rt::TextField> badge_;
};

}  // namespace morvane::playerservices
