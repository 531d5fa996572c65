/*
 * Runs the UI commands and the widgets that trigger them, from a bare callback up to a button
 * pressed on a headless stage. Commands are checked through what they record: arguments, call
 * order or a shared counter. The adapter and button-row tests send presses through the harness, so
 * event dispatch is covered as well as the command behind it. The last test reads the sandbox
 * console's text and formatting back from its field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mvgamewrapper/TestHarness.h"
#include "rt/app/Harness.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"
#include "ui/InlineCommand.h"
#include "ui/StageButtonAdapter.h"
#include "ui/StartGameCommand.h"

namespace mw = morvane::mvgamewrapper;
namespace ui = morvane::ui;

namespace {

// The counter is captured by reference, so it must outlive the command and whatever holds that
// command.
std::shared_ptr<ui::InlineCommand> counting(const std::string& label, int& runs) {
  return std::make_shared<ui::InlineCommand>(label, rt::Fn([&runs](const rt::Args&) {
                                               ++runs;
                                               return rt::Value();
                                             }));
}

TEST(CommandsTest, InlineCommandPassesItsArgumentsInOrder) {
  std::vector<rt::Args> calls;
  rt::Fn record([&](const rt::Args& a) {
    calls.push_back(a);
    return rt::Value();
  });
  ui::InlineCommand none("None", record);
  ui::InlineCommand two("Two", record, {"a", 2});
  none.execute();
  two.execute();
  EXPECT_EQ(none.getLabel(), "None");
  // Stops the test on a wrong count, since the indexing below would otherwise read past the end.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].empty());
  EXPECT_EQ(calls[1][0].toString(), "a");
  EXPECT_EQ(calls[1][1].toInt(), 2);
}

// Both overrides append to one vector, so the comparison fixes the order of the calls as well as
// their content.
TEST(CommandsTest, StartGameCommandLoadsThenHidesThePicker) {
  struct Starter : ui::GameStarter {
    std::vector<std::string> calls;
    void loadGame(const std::string& a) override { calls.push_back("load " + a); }
    void hidePicker() override { calls.push_back("hide"); }
  } starter;
  ui::StartGameCommand command("app-storage:/daily.so", starter);
  EXPECT_EQ(command.getLabel(), "StartGameCommand: app-storage:/daily.so");
  command.execute();
  EXPECT_EQ(starter.calls, (std::vector<std::string>{"load app-storage:/daily.so", "hide"}));
}

TEST(CommandsTest, OnlyTheFirstAdapterOfAnObjectBindsAndAClickStopsThere) {
  rt::Harness harness;
  auto parent = std::make_shared<rt::Sprite>();
  auto button = std::make_shared<rt::Sprite>();
  button->graphics().beginFill(0, 1);
  button->graphics().drawRect(0, 0, 50, 50);
  parent->addChild(button);
  harness.stage().addChild(parent);
  int first = 0, second = 0, parentHeard = 0;
  // A click bubbles from the button to its parent, so a count of 0 here shows that the bound
  // adapter stopped the event.
  parent->addEventListener(rt::MouseEvent::CLICK, rt::Handler([&](rt::Event&) { ++parentHeard; }));
  ui::StageButtonAdapter one(button, counting("one", first));
  ui::StageButtonAdapter two(button, counting("two", second));
  EXPECT_TRUE(one.bound());
  EXPECT_FALSE(two.bound());
  harness.press(*button);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(parentHeard, 0);
  // The unbound adapter is disposed first; after the binding one is disposed too, the button has
  // left its parent.
  two.dispose();
  one.dispose();
  EXPECT_EQ(button->parent(), nullptr);
}

TEST(CommandsTest, ButtonRowPadsBeforeEachButton) {
  rt::Harness harness;
  int runs = 0;
  mw::ButtonLayout row(rt::Rectangle{0, 30, 1024, 90}, 4);
  std::vector<std::shared_ptr<mw::SimpleButton>> buttons;
  for (const char* label : {"One", "Two", "Three"}) {
    buttons.push_back(std::make_shared<mw::SimpleButton>(counting(label, runs)));
    row.addButton(buttons.back());
  }
  auto container = std::make_shared<rt::Sprite>();
  row.attach(*container);
  row.layout();
  EXPECT_EQ(container->numChildren(), 3);
  // Padding of 4 is added to the row's origin (0, 30), giving (4, 34). A later button starts one
  // padding after the right edge of its neighbour: with a width of 100, the second would be at 4 +
  // 100 + 4 = 108.
  EXPECT_DOUBLE_EQ(buttons[0]->x(), 4);
  EXPECT_DOUBLE_EQ(buttons[0]->y(), 34);
  EXPECT_DOUBLE_EQ(buttons[1]->x(), 4 + buttons[0]->width() + 4);
  EXPECT_DOUBLE_EQ(buttons[2]->x(), buttons[1]->x() + buttons[1]->width() + 4);
  harness.stage().addChild(container);
  harness.press(*buttons[1]);
  // All three buttons share the counter, so 1 means that the press ran a single command once.
  EXPECT_EQ(runs, 1);
}

TEST(CommandsTest, ConsoleLinesOfLevelTwoAreBoldRed) {
  rt::Harness harness;
  mw::TestHarness console;
  console.createConsole({});
  console.log("plain");
  console.log("broken", 2);
  auto& field = console.console();
  EXPECT_EQ(field.text(), "[Sandbox Start]\nplain\nbroken");
  // Formats are looked up by character offset. The start line and its line break take 16
  // characters, so "plain" begins at 16 and "broken" at 22; one character of each is sampled.
  int plainAt = int(field.text().find("plain"));
  int brokenAt = int(field.text().find("broken"));
  auto plain = field.getTextFormat(plainAt, plainAt + 1);
  auto error = field.getTextFormat(brokenAt, brokenAt + 1);
  EXPECT_EQ(plain.size, 10);
  EXPECT_EQ(error.size, 16);
  EXPECT_EQ(error.bold, true);
  EXPECT_EQ(error.color, 0xFF0000u);
  EXPECT_EQ(console.window(), nullptr);  // headless: no second window
}

}  // namespace
