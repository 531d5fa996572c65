/*
 * Builds a second window with a log field above a row of command buttons, and appends messages to
 * that field. Creating the console makes the field first, then, where native windows exist, the
 * window, the buttons and their layout. Each button draws itself from its command's label and runs
 * that command on a click. Messages logged before the console is created are dropped.
 */
#include "mvgamewrapper/TestHarness.h"

#include "rt/app/NativeWindow.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace morvane::mvgamewrapper {
namespace {

rt::TextFormat arial(double size, std::uint32_t color = 0, bool bold = false) {
  rt::TextFormat format;
  format.font = "Arial";
  format.size = size;
  format.color = color;
  format.bold = bold;
  return format;
}

// The field neither selects text nor takes the mouse, and it sizes itself to its text, which the
// button measures to draw its background.
std::shared_ptr<rt::TextField> label(const std::string& text, std::uint32_t color) {
  auto field = std::make_shared<rt::TextField>();
  field->setDefaultTextFormat(arial(20, color));
  field->setSelectable(false);
  field->setMouseEnabled(false);
  field->setAutoSize("left");
  field->setText(text);
  return field;
}

}  // namespace

SimpleButton::SimpleButton(std::shared_ptr<ui::ICommand> command) : command_(std::move(command)) {
  auto white = label(command_->getLabel(), 0xFFFFFF);
  auto shadow = label(command_->getLabel(), 0x2D2D2D);
  double w = white->textWidth(), h = white->textHeight();
  rt::Matrix box;
  // Turning the gradient by a quarter circle makes the colours run from top to bottom.
  box.createGradientBox(w * 1.2, h * 1.2, 3.14159265358979 / 2);
  auto& g = graphics();
  g.lineStyle(2, 0x1C501B);
  g.beginGradientFill(rt::GradientType::Linear, {0x3DA745, 0xC6E8C4, 0xB4E1B3, 0x40913C, 0x276128}, {1, 1, 1, 1, 1},
                      {0, 15, 130, 135, 255}, box);
  g.drawRoundRect(0, 0, w * 1.2, h * 1.2, h * 0.4);
  g.endFill();
  // The background is 1.2 times the text size, so a tenth on each side centres the label: a text
  // 100 wide gets a 120 wide button and starts at 10.
  white->setX(w / 10);
  white->setY(h / 10);
  shadow->setX(white->x() - 2);
  shadow->setY(white->y() + 2);
  // The shadow goes in first so that the white label is drawn over it.
  addChild(shadow);
  addChild(white);
  setButtonMode(true);
  setMouseChildren(false);
  // The handler is kept as a member because removing the listener later needs the same handler; it
  // uses this button, which must therefore exist whenever it runs.
  click_ = rt::Handler([this](rt::Event&) { command_->execute(); });
  addEventListener(rt::MouseEvent::CLICK, click_);
}

void SimpleButton::dispose() { removeEventListener(rt::MouseEvent::CLICK, click_); }

ButtonLayout::ButtonLayout(rt::Rectangle rect, double padding) : rect_(rect), padding_(padding) {}

// Returns the number of buttons so far, so the first one gives 1.
int ButtonLayout::addButton(std::shared_ptr<SimpleButton> button) {
  buttons_.push_back(std::move(button));
  return int(buttons_.size());
}

void ButtonLayout::attach(rt::DisplayObjectContainer& parent) {
  for (auto& button : buttons_) parent.addChild(button);
}

// Only the rectangle's corner is used; its width and height do not limit the row. With x = 0,
// padding 4 and a first button 50 wide, the buttons start at 4 and 58.
void ButtonLayout::layout() {
  double x = rect_.x, y = rect_.y + padding_;
  for (auto& button : buttons_) {
    x += padding_;
    button->setX(x);
    button->setY(y);
    x += button->width();
  }
}

TestHarness::TestHarness() = default;
TestHarness::~TestHarness() {
  if (window_) window_->close();
}

void TestHarness::createConsole(const std::vector<std::shared_ptr<ui::ICommand>>& commands) {
  console_ = std::make_shared<rt::TextField>();
  console_->setDefaultTextFormat(arial(10));
  console_->setMultiline(true);
  console_->setBorder(true);
  console_->setWidth(570);
  console_->setHeight(570);
  console_->setX(10);
  console_->setY(10);
  console_->setText("[Sandbox Start]");
  // The field already exists here, so logging works without a window too; the buttons are not made
  // in that case.
  if (!rt::NativeWindow::isSupported()) return;
  rt::NativeWindowInitOptions options;
  options.type = "utility";
  options.resizable = false;
  window_ = std::make_unique<rt::NativeWindow>(options);
  window_->setTitle("Test console");
  window_->setSize(600, 800);
  window_->stage().setScaleMode("noScale");
  window_->stage().setAlign("TL");
  container_ = std::make_shared<rt::Sprite>();
  status_ = std::make_shared<rt::TextField>();
  status_->setDefaultTextFormat(arial(16, 0, true));
  status_->setText("Ready");
  status_->setWidth(1024);
  // The height is taken from the text, so the text and its format have to be set before this.
  status_->setHeight(status_->textHeight() + 4);
  container_->addChild(status_);
  double top = status_->y() + status_->height();
  ButtonLayout row(rt::Rectangle{0, top, 1024, 120 - status_->height()}, 4);
  for (const auto& command : commands) {
    auto button = std::make_shared<SimpleButton>(command);
    buttons_.push_back(button);
    row.addButton(button);
  }
  row.attach(*container_);
  row.layout();
  // Puts the status line and buttons directly below the log field, which starts at 10 and is 570
  // high.
  container_->setY(10 + 570);
  window_->stage().addChild(container_);
  window_->stage().addChild(console_);
  window_->activate();
}

void TestHarness::log(const std::string& message, int level) {
  if (!console_) return;
  // The old length marks where the new text begins, so only this message is reformatted: after the
  // 15 characters of the start line, "abc" covers 15 to 19 with its line break.
  int begin = console_->length();
  console_->appendText("\n" + message);
  if (level != 0) console_->setTextFormat(arial(16, 0xFF0000, true), begin, console_->length());
}

}  // namespace morvane::mvgamewrapper
