#pragma once
// Runs a command when a display object designed elsewhere is clicked. It binds only when the
// object has no click handler yet; otherwise it does nothing at all.
#include <memory>

#include "rt/event/EventDispatcher.h"
#include "ui/ICommand.h"

namespace rt {
class DisplayObject;
}

namespace morvane::ui {

class StageButtonAdapter {
 public:
  StageButtonAdapter(std::shared_ptr<rt::DisplayObject> button, std::shared_ptr<ICommand> command);
  ~StageButtonAdapter();
  bool bound() const { return button_ != nullptr; }
  // Unbinds, forgets the command and takes the button out of its container.
  void dispose();

 private:
  std::shared_ptr<rt::DisplayObject> button_;
  std::shared_ptr<ICommand> command_;
  rt::Handler click_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::ui
