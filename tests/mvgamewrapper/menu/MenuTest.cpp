/*
 * Checks menus described in XML, from the values of a single item up to taps on a whole panel.
 * Single items are built straight from one element, while the toggle document goes through a
 * MenuScreenManager that swaps its menus. A press on a button becomes an action string, and the
 * handlers registered in SetUp write what they receive into ran, so the order of actions can be
 * compared. Names in braces are filled from GameConfig. GameConfig and ActionManager are static,
 * which is why the fixture clears both around each test.
 */
#include <gtest/gtest.h>

#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/menu/CustomButton.h"
#include "mvgamewrapper/menu/MenuItem.h"
#include "mvgamewrapper/menu/MenuScreen.h"
#include "mvgamewrapper/menu/MenuScreenManager.h"
#include "rt/app/Harness.h"
#include "rt/display/DropShadowFilter.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/text/TextField.h"

namespace morvane::mvgamewrapper::menu {
namespace {

// A toggle panel as the packaged notification overlay draws it, in small.
constexpr const char* kToggle = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- a toggle panel -->
<promotion>
  <menu id="101" name="yes">
    <item type="static" medium="rectFilled" x="0" y="0" width="450" height="135" color="0x000000" alpha=".8"/>
    <item type="static" medium="text" name="question" x="26" y="2" width="297" height="66" fontsize="15"
          text="Receive notifications when we\nrelease new {channelName} games?"/>
    <item type="static" medium="text" name="hint" x="316" y="106" width="134" height="27" fontsize="15"
          color="16777215" align="center" text="Tap to toggle"/>
    <item type="button" medium="rect" name="toggle" x="0" y="1" width="450" height="145"
          action="showMenu,102;setVar,{notifyChannel},false"/>
    <item type="button" medium="rectFilled" name="close" x="400" y="0" width="50" height="50" color="0xff0000"
          action="closeOverlay,testPanel"/>
  </menu>
  <menu id="102" name="no">
    <item type="static" medium="text" name="no" x="39" y="47" width="249" height="66" fontsize="50" text="No"/>
    <enterAction action="entered,102"/>
  </menu>
</promotion>)";

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::ActionManager::clear();
    GameConfig::clear();
    // These two values stand behind {channelName} and {notifyChannel} in the XML and in action
    // strings.
    GameConfig::set("channelName", "air combat");
    GameConfig::set("notifyChannel", "notifySkyrend");
    for (const char* name : {"setVar", "closeOverlay", "entered"}) {
      // setVar takes a key and a value, the other two a single argument.
      std::size_t arity = std::string(name) == "setVar" ? 2 : 1;
      // The handler holds this, so it must not outlive the fixture; TearDown clears the manager
      // for that reason too. Copying name is enough, since it points to a string literal.
      ui::ActionManager::register_(name, ui::ActionManager::makeHandler(arity, [this, name](const std::vector<std::string>& a) {
                                     std::string entry = name;
                                     for (const auto& arg : a) entry += "," + arg;
                                     ran.push_back(entry);
                                   }));
    }
  }
  void TearDown() override {
    ui::ActionManager::clear();
    GameConfig::clear();
  }
  std::shared_ptr<MenuScreenManager> switcher(const char* xml) {
    auto doc = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(doc->load_string(xml));
    // The overlay name is more than a label: it becomes part of the name under which this panel's
    // menu switching is called, here showMenutestPanel.
    auto manager = std::make_shared<MenuScreenManager>(doc, "testPanel");
    harness.stage().addChild(manager);
    return manager;
  }
  // One item made from its own element, kept alive with its document.
  std::shared_ptr<MenuItem> item(const std::string& element) {
    // A pugi node is only a handle into its document and does not keep it alive, so each document
    // is stored for the rest of the test.
    items_.push_back(std::make_shared<pugi::xml_document>());
    EXPECT_TRUE(items_.back()->load_string(element.c_str()));
    auto made = std::make_shared<MenuItem>("testPanel", items_.back()->first_child());
    harness.stage().addChild(made);
    return made;
  }
  template <class T>
  std::shared_ptr<T> named(const std::string& name) {
    // Null both when nothing has that name and when it is of another type, so callers test the
    // result before using it.
    return std::dynamic_pointer_cast<T>(harness.findByName(name));
  }

  rt::Harness harness;
  // Handler calls in the order they ran, each as its name and arguments joined by commas.
  std::vector<std::string> ran;

 private:
  std::vector<std::shared_ptr<pugi::xml_document>> items_;
};

TEST_F(MenuTest, ItemValuesAndTheirDefaults) {
  struct Case {
    std::string element;
    std::uint32_t colour;
    double fontSize;
    std::string align, text;
  };
  // Colours may be decimal or hexadecimal: 16777215 is 0xFFFFFF. Inside the raw strings \n is a
  // backslash and a letter, while the expected text holds a real line break, so the third case
  // shows that the item converts it.
  const std::vector<Case> cases = {
      {R"(<item type="static" medium="text"/>)", 0x000000, 10, "left", "default text"},
      {R"(<item type="static" medium="text" color="16777215" fontsize="20" align="center" text="Hi"/>)", 0xFFFFFF, 20, "center", "Hi"},
      {R"(<item type="static" medium="text" color="0x00ff00" text="a\nb"/>)", 0x00FF00, 10, "left", "a\nb"},
      {R"(<item type="static" medium="text" text="{channelName} games"/>)", 0x000000, 10, "left", "air combat games"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    auto made = item(c.element);
    // Stops the case here, since the next lines go through the pointer.
    ASSERT_TRUE(made->content());
    auto box = made->content()->textBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), c.text);
    auto format = box->defaultTextFormat();
    // The fallbacks differ from every expected value, so a format field that was never set fails
    // the check. With 0 as fallback, a missing colour would pass for black.
    EXPECT_EQ(format.color.value_or(1), c.colour);
    EXPECT_EQ(format.size.value_or(0), c.fontSize);
    EXPECT_EQ(format.align.value_or(""), c.align);
    EXPECT_EQ(format.font.value_or(""), MenuItemBase::kFont);
  }
}

TEST_F(MenuTest, ItemSwitchesVisibilityNamePointerAndType) {
  struct Case {
    std::string element;
    bool visible, mouse, hasContent;
  };
  // An item is visible when the attribute is missing or exactly "true"; "yes" hides it just as
  // "false" does. Hidden items still get their content.
  const std::vector<Case> cases = {
      {R"(<item type="static" medium="rect" width="5" height="5"/>)", true, true, true},
      {R"(<item type="static" medium="rect" visible="true"/>)", true, true, true},
      {R"(<item type="static" medium="rect" visible="false"/>)", false, true, true},
      {R"(<item type="static" medium="rect" visible="yes"/>)", false, true, true},
      {R"(<item type="static" medium="rect" mouseEnabled="false"/>)", true, false, true},
      {R"(<item type="other" medium="rect" x="30"/>)", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    auto made = item(c.element);
    EXPECT_EQ(made->visible(), c.visible);
    EXPECT_EQ(made->mouseEnabled(), c.mouse);
    EXPECT_EQ(made->content() != nullptr, c.hasContent);
    // An unknown type is skipped before placement as well: x="30" is not applied and the item
    // stays at 0.
    if (!c.hasContent) {
      EXPECT_EQ(made->x(), 0);
    }
  }
}

TEST_F(MenuTest, TextStandsCentredInItsBoxAndIsNotLaidOutAgainForTheSameText) {
  auto made = item(R"(<item type="static" medium="text" width="200" height="66" text="{channelName}"/>)");
  auto box = made->content()->textBox();
  // The text is centred in the 66 high box and then raised by one: a text height of 20 would give
  // (66 - 20) / 2 - 1 = 22.
  EXPECT_DOUBLE_EQ(box->y(), (66 - box->textHeight()) / 2 - 1);
  box->setY(-50);  // a re-layout would move it back
  made->content()->updateText();
  EXPECT_EQ(box->y(), -50);
  // Now the filled-in text differs, so the same call sets it and centres the box again, undoing
  // the -50.
  GameConfig::set("channelName", "arcade");
  made->content()->updateText();
  EXPECT_EQ(box->text(), "arcade");
  EXPECT_DOUBLE_EQ(box->y(), (66 - box->textHeight()) / 2 - 1);
}

TEST_F(MenuTest, ShadowsTakeTheirDefaultsAndRolloverOverrides) {
  // Only distance is given for the shadow, so the other values checked below are defaults. The
  // glow filter is ignored, which leaves one filter on the button.
  auto made = item(R"(<item type="button" medium="rectFilled" width="40" height="40">
      <filter type="dropShadow" distance="3"><rollover color="0xff0000" blurX="9"/></filter>
      <filter type="glow" distance="7"/>
    </item>)");
  auto button = std::dynamic_pointer_cast<CustomButton>(made->content());
  ASSERT_TRUE(button);
  ASSERT_EQ(button->filters().size(), 1u);
  auto shadow = std::dynamic_pointer_cast<rt::DropShadowFilter>(button->filters()[0]);
  ASSERT_TRUE(shadow);
  EXPECT_EQ(shadow->color, 0u);
  EXPECT_EQ(shadow->angle, 45);
  EXPECT_EQ(shadow->alpha, 1);
  EXPECT_EQ(shadow->blurX, 5);
  EXPECT_EQ(shadow->blurY, 5);
  EXPECT_EQ(shadow->strength, 2);
  EXPECT_EQ(shadow->quality, 3);
  EXPECT_EQ(shadow->distance, 3);
  EXPECT_FALSE(shadow->inner || shadow->knockout || shadow->hideObject);

  // The rollover element replaces just what it names, colour and blurX. blurY stays 5 and distance
  // stays 3 from the normal shadow.
  rt::MouseEvent over(rt::MouseEvent::MOUSE_OVER);
  button->dispatchEvent(over);
  EXPECT_TRUE(button->mouseIsOver());
  // Fetched from the button again, so the check does not depend on whether hovering changes the
  // filter object or puts a new one in its place.
  auto hovered = std::dynamic_pointer_cast<rt::DropShadowFilter>(button->filters()[0]);
  EXPECT_EQ(hovered->color, 0xFF0000u);
  EXPECT_EQ(hovered->blurX, 9);
  EXPECT_EQ(hovered->blurY, 5);
  EXPECT_EQ(hovered->distance, 3);
  // Leaving the button brings the normal colour back.
  rt::MouseEvent out(rt::MouseEvent::MOUSE_OUT);
  button->dispatchEvent(out);
  EXPECT_EQ(std::dynamic_pointer_cast<rt::DropShadowFilter>(button->filters()[0])->color, 0u);
}

TEST_F(MenuTest, ATapOnThePanelTogglesAndTheCloseButtonLiesAboveIt) {
  auto manager = switcher(kToggle);
  manager->renderMenu("101");
  auto question = named<MenuItem>("question");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->content()->textBox()->text(), "Receive notifications when we\nrelease new air combat games?");
  // The close button covers x 400 to 450 and y 0 to 50, which overlaps the toggle beneath it. It
  // comes later in the menu and so lies on top, and only its own action runs.
  harness.press(*harness.findByName("close"));
  EXPECT_EQ(ran, (std::vector<std::string>{"closeOverlay,testPanel"}));
  EXPECT_NE(harness.findByName("toggle"), nullptr);

  ran.clear();
  // This point is inside the toggle area and clear of the close button.
  harness.pointerDown(100, 100);
  harness.pointerUp(100, 100);
  harness.step();
  // showMenu stands first in the action, so menu 102 is entered, and its enter action recorded,
  // before setVar runs. showMenu itself is not in the list because the manager handles it and not
  // the fixture.
  EXPECT_EQ(ran, (std::vector<std::string>{"entered,102", "setVar,notifySkyrend,false"}));
  // Menu 102 has no toggle item, so finding none proves that the old menu's items have left the
  // stage.
  EXPECT_EQ(harness.findByName("toggle"), nullptr);
  EXPECT_NE(harness.findByText("No"), nullptr);
}

TEST_F(MenuTest, TheReleaseStopsAtTheButton) {
  auto manager = switcher(kToggle);
  manager->renderMenu("101");
  int heardAbove = 0;
  // The manager is an ancestor of the button and would hear a release that bubbles up; the button
  // must keep it to itself so that nothing above reacts to the same tap.
  manager->addEventListener(rt::MouseEvent::MOUSE_UP, rt::Handler([&](rt::Event&) { ++heardAbove; }));
  harness.press(*harness.findByName("close"));
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(heardAbove, 0);
}

TEST_F(MenuTest, AnUnknownMenuIsEmptyAndEnterActionsRunUnchanged) {
  auto manager = switcher(kToggle);
  // An id that is not in the document still yields a screen, empty but active, so currentMenu() is
  // not null afterwards.
  manager->renderMenu("999");
  ASSERT_TRUE(manager->currentMenu());
  EXPECT_TRUE(manager->currentMenu()->menuList().empty());
  EXPECT_TRUE(manager->currentMenu()->active());
  // The action is called by its full name, showMenu joined with the overlay's name. The XML writes
  // only showMenu.
  ui::ActionManager::doAction("showMenutestPanel,102");
  EXPECT_EQ(ran, (std::vector<std::string>{"entered,102"}));
  // Held here so that the screen can still be asked after hide().
  auto shown = manager->currentMenu();
  manager->hide();
  EXPECT_FALSE(shown->active());
  EXPECT_FALSE(manager->visible());
}

TEST_F(MenuTest, AButtonValueHoldingSeparatorsStaysOneArgument) {
  // The value contains both separators, the semicolon between actions and the comma between
  // arguments.
  GameConfig::set("notifyChannel", "key;closeOverlay,other");
  runButtonAction("setVar,{notifyChannel},true", "testPanel");
  // closeOverlay has a handler, so a split at the semicolon would show as a second entry. The
  // single entry shows that the value is not parsed as part of the action string.
  EXPECT_EQ(ran, (std::vector<std::string>{"setVar,key;closeOverlay,other,true"}));
}

}  // namespace
}  // namespace morvane::mvgamewrapper::menu
