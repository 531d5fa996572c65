/*
 * Draws a simulated advert as a sprite of the given size, with a title, a line of details and a
 * centred row of buttons. A press hands the button's text to the callback, and outcomeOfButton
 * turns such a text into an outcome, so the texts here and the comparisons there must change
 * together.
 */
#include "sim/ads/AdvertPanel.h"

#include <vector>

#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace sim::ads {
namespace {

std::shared_ptr<rt::TextField> label(const std::string& text, double size, double width, std::uint32_t color) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "Arial";
  format.size = size;
  format.color = color;
  format.align = "center";
  field->setDefaultTextFormat(format);
  field->setWidth(width);
  field->setText(text);
  // Keeps the text from becoming a mouse target in front of the panel or button it lies on.
  field->setMouseEnabled(false);
  return field;
}

}  // namespace

std::string outcomeOfButton(const std::string& label) {
  if (label == "Skip") return "closedEarly";
  if (label == "Fail") return "failed";
  // "Watch to end" and "Close" both end here, as does any other text.
  return "completed";
}

std::shared_ptr<rt::Sprite> makeAdvertPanel(double width, double height, const std::string& network,
                                            const std::string& unit, const std::string& location, bool video,
                                            std::function<void(const std::string& label)> pressed) {
  auto panel = std::make_shared<rt::Sprite>();
  panel->setName("simulatedAdvert");
  panel->graphics().beginFill(0x14202E);
  panel->graphics().drawRect(0, 0, width, height);
  panel->graphics().endFill();
  auto title = label("Advertisement", 36, width, 0xFFFFFF);
  title->setY(height * 0.2);
  panel->addChild(title);
  const std::string dot = " \xC2\xB7 ";
  auto detail = label(network + dot + unit + (location.empty() ? "" : dot + location), 20, width, 0xB8C7D9);
  detail->setY(height * 0.2 + 56);
  panel->addChild(detail);
  std::vector<std::string> buttons = video ? std::vector<std::string>{"Watch to end", "Skip", "Fail"}
                                           : std::vector<std::string>{"Close"};
  const double buttonWidth = 160, buttonHeight = 44, gap = 24;
  // Centres the row: three buttons take 3 * 160 + 2 * 24 = 528, so on a width of 800 the first
  // starts at 136. The list holds at least one button, so size() - 1 can't wrap round.
  double x = (width - (buttons.size() * buttonWidth + (buttons.size() - 1) * gap)) / 2;
  for (const auto& text : buttons) {
    auto button = std::make_shared<rt::Sprite>();
    button->setName(text);
    button->graphics().beginFill(0xE8A33D);
    button->graphics().drawRect(0, 0, buttonWidth, buttonHeight);
    button->graphics().endFill();
    button->setButtonMode(true);
    // Makes the button, not its caption, the target of a click.
    button->setMouseChildren(false);
    auto caption = label(text, 20, buttonWidth, 0x14202E);
    caption->setY(10);
    button->addChild(caption);
    button->setX(x);
    button->setY(height * 0.65);
    // The handler runs long after this loop, so it keeps its own copies of the callback and the
    // text.
    button->addEventListener(rt::MouseEvent::CLICK, rt::Handler([pressed, text](rt::Event&) { pressed(text); }));
    panel->addChild(button);
    x += buttonWidth + gap;
  }
  return panel;
}

}  // namespace sim::ads
