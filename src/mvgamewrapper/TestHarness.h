#pragma once
// The desktop test console: a second native window with a log area and one button per command.
// Without native windows the log still goes into the (unshown) console field.
#include <memory>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/geom/Rectangle.h"
#include "ui/ICommand.h"

namespace rt {
class NativeWindow;
class TextField;
}  // namespace rt

namespace morvane::mvgamewrapper {

// A green button drawing its command's label; a click executes the command.
class SimpleButton : public rt::Sprite {
 public:
  explicit SimpleButton(std::shared_ptr<ui::ICommand> command);
  ui::ICommand& command() { return *command_; }
  void dispose();

 private:
  std::shared_ptr<ui::ICommand> command_;
  rt::Handler click_;
};

// One row of buttons, padding before each, no wrapping.
class ButtonLayout {
 public:
  ButtonLayout(rt::Rectangle rect, double padding);
  int addButton(std::shared_ptr<SimpleButton> button);
  void attach(rt::DisplayObjectContainer& parent);
  void layout();

 private:
  std::vector<std::shared_ptr<SimpleButton>> buttons_;
  rt::Rectangle rect_;
  double padding_;
};

class TestHarness {
 public:
  TestHarness();
  ~TestHarness();
  void createConsole(const std::vector<std::shared_ptr<ui::ICommand>>& commands);
  // Level 0 keeps the field's format; any other level is set in bold red 16 px.
  void log(const std::string& message, int level = 0);
  void dispose() {}

  rt::TextField& console() { return *console_; }
  rt::NativeWindow* window() { return window_.get(); }
  const std::vector<std::shared_ptr<SimpleButton>>& buttons() const { return buttons_; }

 private:
  std::shared_ptr<rt::TextField> console_;
  std::shared_ptr<rt::TextField> status_;
  std::shared_ptr<rt::Sprite> container_;
  std::unique_ptr<rt::NativeWindow> window_;
  std::vector<std::shared_ptr<SimpleButton>> buttons_;
};

}  // namespace morvane::mvgamewrapper
