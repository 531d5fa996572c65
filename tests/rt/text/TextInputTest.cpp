/*
 * Drives an editable TextField the way a user does: pointer events go through the InputRouter to
 * give it the focus, then text and keys edit it. Text reaches the focused field either through
 * deliverTextInput or as the text of a key event sent through the router. The field keeps a caret
 * and a selection anchor, and dispatches a change event when an edit really alters its text. The
 * fixture counts those events at the stage and records focus events at the field, so tests can
 * check both the result and what listeners were told.
 */
#include "rt/text/TextInput.h"

#include <gtest/gtest.h>

#include <cctype>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/FocusEvent.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/input/InputRouter.h"
#include "rt/text/TextField.h"

namespace rt {
namespace {

// An input field on a stage, driven through the same input router the shell uses.
struct TextInput : ::testing::Test {
  // Members are initialised in declaration order, so the stage exists before the reference and the
  // router that use it, and is destroyed after them.
  std::shared_ptr<Stage> stageOwner = std::make_shared<Stage>(400, 300);
  Stage& stage = *stageOwner;
  InputRouter router{stage};
  std::shared_ptr<TextField> field = std::make_shared<TextField>();
  int changes = 0;
  std::vector<std::string> focusEvents;

  void SetUp() override {
    stage.setWindowSize(400, 300);
    field->setType("input");
    field->setWidth(200);
    field->setHeight(40);
    field->setX(50);
    field->setY(50);
    stage.addChild(field);
    // Bubbling: the stage hears the field's change events.
    stage.addEventListener(Event::CHANGE, [this](Event& e) {
      EXPECT_EQ(e.target(), field.get());
      ++changes;
    });
    // These listeners have to be in place before the press below, or the first focusIn would go
    // unrecorded.
    for (const char* type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
      field->addEventListener(type, [this](Event& e) { focusEvents.push_back(e.type()); });
    // The field's box spans 50 to 250 across and 50 to 90 down, so (60, 60) hits it. Each test
    // therefore starts with the field focused.
    router.pointerDown({60, 60});
    router.pointerUp({60, 60});
  }

  // Sends a full press and release without any text, so a key sent this way can edit or move the
  // caret but types no character.
  void key(std::uint32_t code, bool shift = false) {
    InputEvent e;
    e.keyCode = code;
    e.shift = shift;
    for (auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
      e.kind = kind;
      router.deliver(e);
    }
  }
};

TEST_F(TextInput, PressingTheFieldFocusesIt) {
  EXPECT_EQ(stage.focus(), field.get());
  EXPECT_EQ(focusEvents, std::vector<std::string>{"focusIn"});
  router.pointerDown({350, 250});  // the stage: focus leaves the field
  EXPECT_EQ(stage.focus(), nullptr);
  EXPECT_EQ(focusEvents, (std::vector<std::string>{"focusIn", "focusOut"}));
  // Without a focused field the text is refused, and the return value tells the caller so.
  EXPECT_FALSE(deliverTextInput(stage, "lost"));
  EXPECT_EQ(field->text(), "");
}

TEST_F(TextInput, AFieldTakenOffTheStageLosesTheFocus) {
  // Taken off directly, or with a container that holds it.
  for (bool inContainer : {false, true}) {
    auto holder = std::make_shared<Sprite>();
    if (inContainer) {
      stage.addChild(holder);
      // Adding the field to the holder moves it off the stage's own child list. Removing the
      // holder then takes the field along without naming it.
      holder->addChild(field);
    }
    // Needed on both passes: the removal in the first one clears the focus, and putting the field
    // back does not restore it.
    stage.setFocus(field.get());
    ASSERT_EQ(stage.focus(), field.get());
    if (inContainer) stage.removeChild(holder);
    else stage.removeChild(field);
    EXPECT_EQ(stage.focus(), nullptr) << inContainer;
    EXPECT_FALSE(deliverTextInput(stage, "unseen"));
    EXPECT_EQ(field->text(), "");
    stage.addChild(field);
  }
  // Another object's removal leaves it alone.
  auto other = std::make_shared<Sprite>();
  stage.addChild(other);
  stage.setFocus(field.get());
  stage.removeChild(other);
  EXPECT_EQ(stage.focus(), field.get());
}

TEST_F(TextInput, EditingSequences) {
  struct Step {
    const char* typed;  // nullptr: press `key`
    std::uint32_t key;
    bool shift;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* text;
    int caret;
    int changes;
  };
  // Expected carets count characters, and changes count edits rather than characters: typing "abc"
  // is one. Moving the caret, or deleting where there is nothing to delete, adds none. In "shift
  // selects, typing replaces", Home and two shifted Rights select "he", and "J" takes its place:
  // "Jllo", caret 1, and two changes, one for each typed string.
  const Case cases[] = {
      {"type", {{"abc", 0, false}}, "abc", 3, 1},
      {"backspace", {{"abc", 0, false}, {nullptr, Keyboard::BACKSPACE, false}}, "ab", 2, 2},
      {"backspace at start", {{nullptr, Keyboard::BACKSPACE, false}}, "", 0, 0},
      {"left then insert", {{"ac", 0, false}, {nullptr, Keyboard::LEFT, false}, {"b", 0, false}}, "abc", 2, 2},
      {"home, delete", {{"xyz", 0, false}, {nullptr, EditKey::HOME, false}, {nullptr, Keyboard::DELETE, false}}, "yz", 0, 2},
      {"delete at end", {{"xyz", 0, false}, {nullptr, Keyboard::DELETE, false}}, "xyz", 3, 1},
      {"end", {{"abc", 0, false}, {nullptr, EditKey::HOME, false}, {nullptr, EditKey::END, false}, {"!", 0, false}}, "abc!", 4, 2},
      {"right stops at end", {{"ab", 0, false}, {nullptr, Keyboard::RIGHT, false}, {"c", 0, false}}, "abc", 3, 2},
      {"shift selects, typing replaces",
       {{"hello", 0, false}, {nullptr, EditKey::HOME, false}, {nullptr, Keyboard::RIGHT, true}, {nullptr, Keyboard::RIGHT, true}, {"J", 0, false}},
       "Jllo", 1, 2},
      {"backspace removes the selection",
       {{"hello", 0, false}, {nullptr, Keyboard::LEFT, true}, {nullptr, Keyboard::LEFT, true}, {nullptr, Keyboard::BACKSPACE, false}},
       "hel", 3, 2},
      {"enter in a single-line field", {{"a", 0, false}, {nullptr, Keyboard::ENTER, false}}, "a", 1, 1},
      {"control characters are dropped", {{"a\tb\x7f\n", 0, false}}, "ab", 2, 1},
      {"multi-byte text", {{"\xC3\xA9t\xC3\xA9", 0, false}, {nullptr, Keyboard::BACKSPACE, false}}, "\xC3\xA9t", 2, 2},
  };
  for (const auto& c : cases) {
    field->setText("");
    // Reset after setText, so the count covers only the steps that follow.
    changes = 0;
    for (const Step& s : c.steps) {
      if (s.typed) {
        // True means that a field took the input, even if some characters were dropped on the way.
        EXPECT_TRUE(deliverTextInput(stage, s.typed)) << c.name;
      }
      else key(s.key, s.shift);
    }
    EXPECT_EQ(field->text(), c.text) << c.name;
    EXPECT_EQ(field->caretIndex(), c.caret) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
  }
}

TEST_F(TextInput, KeysWithTextTypeThroughTheRouter) {
  field->setRestrict("a-z");
  for (const char* typed : {"o", "K", "k", "\r"}) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    // Key codes for letters are those of the capitals, so "k" and "K" arrive with the same code
    // and only the text tells them apart.
    e.keyCode = std::uint32_t(std::toupper(typed[0]));
    e.text = typed;
    router.deliver(e);
  }
  // "K" fails the restriction and "\r" adds no break in a single-line field, which leaves two
  // edits.
  EXPECT_EQ(field->text(), "ok");
  EXPECT_EQ(changes, 2);
}

TEST_F(TextInput, EnterBreaksLinesInMultilineFields) {
  field->setMultiline(true);
  deliverTextInput(stage, "one");
  key(Keyboard::ENTER);
  deliverTextInput(stage, "two");
  EXPECT_EQ(field->text(), "one\ntwo");
  EXPECT_EQ(field->numLines(), 2);
  // The line break is an edit of its own, between the two typed words.
  EXPECT_EQ(changes, 3);
}

TEST_F(TextInput, MaxCharsAndRestrictLimitTyping) {
  field->setMaxChars(5);
  field->setRestrict("a-z0-9");
  deliverTextInput(stage, "ab-C1");
  // "-" and "C" are filtered out before the length limit matters, leaving 3 of 5 places used. Of
  // "xyz" the first two then fit.
  EXPECT_EQ(field->text(), "ab1");
  deliverTextInput(stage, "xyz");
  EXPECT_EQ(field->text(), "ab1xy");
  deliverTextInput(stage, "q");
  EXPECT_EQ(field->text(), "ab1xy");
  // The refused "q" altered nothing, so it sends no change event.
  EXPECT_EQ(changes, 2);
  field->setText("program text is not limited");
  // Both limits apply to typing; setText passes the spaces and all 27 characters.
  EXPECT_EQ(field->length(), 27);
}

TEST(CharacterRestriction, Patterns) {
  struct Case {
    std::optional<std::string> pattern;
    const char* allowed;
    const char* refused;
  };
  // No pattern allows everything, while an empty one allows nothing. A leading "^" starts from
  // everything and takes away; a later one switches to taking away, so "a-z^q" is a to z without
  // q. A backslash makes the next character literal, as with "-" and "^" here.
  const Case cases[] = {
      {std::nullopt, "aZ9 -^", ""},
      {"", "", "a1 "},
      {"A-Z", "AMZ", "am1"},
      {"^0-9", "a -", "059"},
      {"a-z^q", "abz", "qA"},
      {"0-9\\-", "5-", "a"},
      {"\\^a", "^a", "b"},
  };
  for (const auto& c : cases) {
    CharacterRestriction r(c.pattern);
    for (const char* p = c.allowed; *p; ++p) EXPECT_TRUE(r.allows(char32_t(*p))) << c.pattern.value_or("(none)") << " " << *p;
    for (const char* p = c.refused; *p; ++p) EXPECT_FALSE(r.allows(char32_t(*p))) << c.pattern.value_or("(none)") << " " << *p;
  }
}

TEST_F(TextInput, PreventedKeysAndDynamicFieldsDoNotEdit) {
  deliverTextInput(stage, "abc");
  // The field's own key handling is a default action, so a listener that prevents it stops the
  // deletion.
  field->addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
  key(Keyboard::BACKSPACE);
  EXPECT_EQ(field->text(), "abc");

  auto dynamic = std::make_shared<TextField>();
  dynamic->setText("fixed");
  stage.addChild(dynamic);
  // A dynamic field can hold the focus, but it turns down typed text and edit keys alike.
  stage.setFocus(dynamic.get());
  EXPECT_FALSE(deliverTextInput(stage, "x"));
  EXPECT_FALSE(dynamic->pressEditKey(Keyboard::BACKSPACE));
  EXPECT_EQ(dynamic->text(), "fixed");
}

TEST_F(TextInput, ClickPlacesTheCaret) {
  deliverTextInput(stage, "abcdefgh");
  router.pointerDown({50 + 2 + 0.5, 60});  // just inside the gutter: before the first character
  EXPECT_EQ(field->caretIndex(), 0);
  // x = 240 is still within the box, which ends at 250, but lies to the right of the eight
  // letters.
  router.pointerDown({50 + 190, 60});  // past the text: after the last
  EXPECT_EQ(field->caretIndex(), 8);
}

TEST_F(TextInput, DraggingSelectsUpToThePointerUntilTheButtonComesUp) {
  deliverTextInput(stage, "abcdefgh");
  router.pointerDown({50 + 2 + 0.5, 60});
  // The press set the anchor at 0; the move carries the other end to 8.
  router.pointerMove({50 + 190, 60});
  EXPECT_EQ(field->selectionBeginIndex(), 0);
  EXPECT_EQ(field->selectionEndIndex(), 8);
  // The pointer has left the field, yet the drag goes on, because during a drag the field listens
  // on the stage. The caret returns to 0 and the selection is empty.
  router.pointerMove({20, 60});  // left of the field, over the bare stage
  EXPECT_EQ(field->selectionEndIndex(), 0);
  router.pointerMove({50 + 190, 60});
  router.pointerUp({50 + 190, 60});
  router.pointerMove({50 + 2 + 0.5, 60});  // the button is up: the selection stays
  EXPECT_EQ(field->selectionBeginIndex(), 0);
  EXPECT_EQ(field->selectionEndIndex(), 8);
  // Replacing all eight letters shows that the selection is live, not just reported.
  deliverTextInput(stage, "X");
  EXPECT_EQ(field->text(), "X");
}

TEST_F(TextInput, AFieldDestroyedDuringADragLeavesNoListenersOnTheStage) {
  router.pointerDown({60, 60});
  ASSERT_TRUE(stage.hasEventListener(MouseEvent::MOUSE_MOVE));
  stage.removeChild(field);
  // The stage has already let go of the field, so this drops the fixture's reference as well. The
  // events below must then find no listener that still points to it.
  field.reset();
  EXPECT_FALSE(stage.hasEventListener(MouseEvent::MOUSE_MOVE));
  EXPECT_FALSE(stage.hasEventListener(MouseEvent::MOUSE_UP));
  router.pointerMove({100, 60});
  router.pointerUp({100, 60});
}

TEST_F(TextInput, UpAndDownMoveBetweenLinesAtTheCaretsPlace) {
  field->setMultiline(true);
  field->setHeight(100);
  deliverTextInput(stage, "abc");
  key(Keyboard::ENTER);
  deliverTextInput(stage, "def");
  key(Keyboard::ENTER);
  deliverTextInput(stage, "ghi");
  struct Step {
    std::uint32_t key;
    bool shift;
    int caret, anchor;
  };
  // The text is "abc\ndef\nghi", with lines starting at 0, 4 and 8 and the caret at 11. Up keeps
  // the place at the line's end: 11, 7, 3. On the first line Up goes to the start, and on the last
  // line Down goes to the end. With shift the anchor stays at 4 while the caret moves to 8 and
  // then 11.
  const Step steps[] = {{Keyboard::UP, false, 7, 7},   {Keyboard::UP, false, 3, 3},  {Keyboard::UP, false, 0, 0},
                        {Keyboard::DOWN, false, 4, 4}, {Keyboard::DOWN, true, 8, 4}, {Keyboard::DOWN, true, 11, 4}};
  for (const auto& s : steps) {
    key(s.key, s.shift);
    EXPECT_EQ(field->caretIndex(), s.caret) << "after key " << s.key << " to " << s.caret;
    // Begin and end are reported in text order, whichever side the caret is on.
    EXPECT_EQ(field->selectionBeginIndex(), std::min(s.caret, s.anchor));
    EXPECT_EQ(field->selectionEndIndex(), std::max(s.caret, s.anchor));
  }
}

TEST_F(TextInput, LongSingleLineInputScrollsToTheCaret) {
  field->setWidth(60);
  deliverTextInput(stage, "a long line that does not fit in sixty pixels");
  Rectangle caret = field->layout().caretRect(field->caretIndex());
  EXPECT_GT(field->scrollH(), 0);
  // The caret's place is in layout coordinates, so the scroll offset is taken off before comparing
  // it with the visible width, 60 less the gutter.
  EXPECT_LE(caret.x - field->scrollH(), 60 - 4);
  key(EditKey::HOME);
  EXPECT_EQ(field->scrollH(), 0);
}

}  // namespace
}  // namespace rt
