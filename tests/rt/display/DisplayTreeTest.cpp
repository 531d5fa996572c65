/*
 * Checks the display tree: child order and look-ups, the errors for bad arguments, add and remove
 * events, bounds, coordinate conversion and named properties. Two tables run one operation per
 * case on a fresh parent and compare the resulting order or the thrown error. A longer randomized
 * run applies the same operations to a Sprite and to a plain vector of pointers and demands that
 * both agree after each step. The geometry tests use boxes whose turned corners can be worked out
 * by hand, and compare with a small tolerance where rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "rt/core/Random.h"
#include "rt/display/CaseName.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace rt {
namespace {

// One-letter names let order() show a container's whole sequence as a short string such as "abcd".
std::shared_ptr<Sprite> named(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  return s;
}

// Joins the names from index 0, the bottom, to the top; an empty container gives an empty string.
std::string order(const DisplayObjectContainer& c) {
  std::string out;
  for (int i = 0; i < c.numChildren(); ++i) out += c.getChildAt(i)->name();
  return out;
}

// Builds a container holding children "a" "b" "c" "d" and runs one operation on it.
struct IndexCase {
  // Also becomes the test's name through caseName, which turns characters other than letters and
  // digits into '_'. Two descriptions in one table must still differ after that.
  const char* what;
  // Receives the parent and its children in their original order, so k[0] is "a" and k[3] is "d"
  // whatever the operation does to the tree.
  std::function<void(Sprite&, std::vector<std::shared_ptr<Sprite>>&)> op;
  const char* expected;
};

class IndexOperations : public testing::TestWithParam<IndexCase> {};

TEST_P(IndexOperations, KeepOrderAndIndexesInStep) {
  Sprite parent;
  std::vector<std::shared_ptr<Sprite>> kids;
  // addChild returns the child as a display object; the downcast holds because named() creates
  // Sprites.
  for (const char* n : {"a", "b", "c", "d"}) kids.push_back(std::static_pointer_cast<Sprite>(parent.addChild(named(n))));
  GetParam().op(parent, kids);
  EXPECT_EQ(order(parent), GetParam().expected);
  // A move that updates the order but leaves an old index behind would pass the string comparison
  // and fail here.
  for (int i = 0; i < parent.numChildren(); ++i) EXPECT_EQ(parent.getChildIndex(parent.getChildAt(i).get()), i);
}

// An index names the final position, counted once the child has left its old place: moving "a" to
// 3 in "abcd" gives "bcda". addChildAt also accepts the current count, which appends.
// removeChildren takes both ends inclusively, so (1, 2) removes "b" and "c".
INSTANTIATE_TEST_SUITE_P(
    Table, IndexOperations,
    testing::Values(
        IndexCase{"addChildAt front", [](Sprite& p, auto&) { p.addChildAt(named("x"), 0); }, "xabcd"},
        IndexCase{"addChildAt middle", [](Sprite& p, auto&) { p.addChildAt(named("x"), 2); }, "abxcd"},
        IndexCase{"addChildAt end", [](Sprite& p, auto&) { p.addChildAt(named("x"), 4); }, "abcdx"},
        IndexCase{"re-add moves to top", [](Sprite& p, auto& k) { p.addChild(k[0]); }, "bcda"},
        IndexCase{"re-add at index", [](Sprite& p, auto& k) { p.addChildAt(k[3], 0); }, "dabc"},
        IndexCase{"setChildIndex down", [](Sprite& p, auto& k) { p.setChildIndex(k[3].get(), 1); }, "adbc"},
        IndexCase{"setChildIndex up", [](Sprite& p, auto& k) { p.setChildIndex(k[0].get(), 3); }, "bcda"},
        IndexCase{"removeChild", [](Sprite& p, auto& k) { p.removeChild(k[1]); }, "acd"},
        IndexCase{"removeChildAt", [](Sprite& p, auto&) { p.removeChildAt(0); }, "bcd"},
        IndexCase{"removeChildren range", [](Sprite& p, auto&) { p.removeChildren(1, 2); }, "ad"},
        IndexCase{"removeChildren all", [](Sprite& p, auto&) { p.removeChildren(); }, ""},
        IndexCase{"swapChildren", [](Sprite& p, auto& k) { p.swapChildren(k[0].get(), k[3].get()); }, "dbca"},
        IndexCase{"swapChildrenAt", [](Sprite& p, auto&) { p.swapChildrenAt(1, 2); }, "acbd"},
        IndexCase{"move to another parent",
                  [](Sprite&, auto& k) {
                    // This parent dies with the lambda, while the moved child lives on in kids.
                    // What counts is that adding it elsewhere took it out of the first parent.
                    auto other = std::make_shared<Sprite>();
                    other->addChild(k[2]);
                  },
                  "abd"}),
    caseName<IndexCase>);

// The expected message is compared as a whole, so a change in wording fails the case just as a
// wrong errorID does.
struct ErrorCase {
  const char* what;
  std::function<void(Sprite&, std::shared_ptr<Sprite>&)> op;
  int errorID;
  const char* message;
};

class DisplayErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(DisplayErrors, ThrowTheClassicErrors) {
  // Held by shared_ptr, unlike the stack Sprites in other tests, because two cases pass p.self()
  // to addChild as the child.
  auto parent = std::make_shared<Sprite>();
  auto child = std::static_pointer_cast<Sprite>(parent->addChild(named("a")));
  try {
    GetParam().op(*parent, child);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.errorID(), GetParam().errorID);
    EXPECT_EQ(e.message(), GetParam().message);
  }
}

// The parent holds a single child. Index 1 is therefore past the end for getChildAt and
// setChildIndex, while addChildAt would still take 1 as an append and first fails at 2.
INSTANTIATE_TEST_SUITE_P(
    Table, DisplayErrors,
    testing::Values(
        ErrorCase{"remove stranger", [](Sprite& p, auto&) { p.removeChild(named("x")); }, 2025,
                  "The supplied DisplayObject must be a child of the caller."},
        ErrorCase{"index of stranger", [](Sprite& p, auto&) { p.getChildIndex(named("x").get()); }, 2025,
                  "The supplied DisplayObject must be a child of the caller."},
        ErrorCase{"getChildAt past end", [](Sprite& p, auto&) { p.getChildAt(1); }, 2006,
                  "The supplied index is out of bounds."},
        ErrorCase{"removeChildAt negative", [](Sprite& p, auto&) { p.removeChildAt(-1); }, 2006,
                  "The supplied index is out of bounds."},
        ErrorCase{"addChildAt past end", [](Sprite& p, auto&) { p.addChildAt(named("x"), 2); }, 2006,
                  "The supplied index is out of bounds."},
        ErrorCase{"setChildIndex past end", [](Sprite& p, auto& c) { p.setChildIndex(c.get(), 1); }, 2006,
                  "The supplied index is out of bounds."},
        ErrorCase{"add itself", [](Sprite& p, auto&) { p.addChild(p.self()); }, 2024,
                  "An object cannot be added as a child of itself."},
        ErrorCase{"add an ancestor", [](Sprite& p, auto& c) { c->addChild(p.self()); }, 2150,
                  "An object cannot be added as a child to one of it's children (or children's children, etc.)."},
        ErrorCase{"add null", [](Sprite& p, auto&) { p.addChild(nullptr); }, 2007, "Parameter child must be non-null."}),
    caseName<ErrorCase>);

// Two children share a name on purpose. The look-up must follow the current order and the current
// names, so an answer kept from before a move, a rename or a removal would show up here.
TEST(DisplayTree, ChildByNameFollowsRenamesAndPrefersTheLowestIndex) {
  Sprite parent;
  auto a = parent.addChild(named("gun"));
  auto b = parent.addChild(named("gun"));
  EXPECT_EQ(parent.getChildByName("gun"), a);
  parent.setChildIndex(b.get(), 0);
  EXPECT_EQ(parent.getChildByName("gun"), b);
  b->setName("rocket");
  EXPECT_EQ(parent.getChildByName("gun"), a);
  EXPECT_EQ(parent.getChildByName("rocket"), b);
  parent.removeChild(a);
  EXPECT_EQ(parent.getChildByName("gun"), nullptr);
}

TEST(DisplayTree, ThousandsOfChildrenKeepIndexesRight) {
  Sprite parent;
  std::vector<std::shared_ptr<DisplayObject>> kids;
  for (int i = 0; i < 3000; ++i) kids.push_back(parent.addChild(std::make_shared<Shape>()));
  // i counts positions in the original list, not in the shrinking container. It takes 0, 3, ...
  // 2997, which is 1000 removals and leaves 2000 children.
  for (int i = 0; i < 3000; i += 3) parent.removeChild(kids[std::size_t(i)]);
  ASSERT_EQ(parent.numChildren(), 2000);
  for (int i = 0; i < 2000; ++i) EXPECT_EQ(parent.getChildIndex(parent.getChildAt(i).get()), i);
}

// Random runs of every index operation on a crowded container, checked after each step
// against a plain list: order, both look-ups, walks by index up and down and over children().
TEST(DisplayTree, MixedIndexOperationsMatchAPlainList) {
  struct Op {
    const char* what;
    // Must make the same change to the Sprite and to the model; the comparison after each step
    // relies on it.
    std::function<void(Sprite&, std::vector<std::shared_ptr<DisplayObject>>&, Random&)> apply;
  };
  // Gives an index in 0..size-1, so the list must not be empty.
  auto pick = [](const std::vector<std::shared_ptr<DisplayObject>>& list, Random& r) {
    return int(r.nextInt(std::int64_t(list.size())));
  };
  // Positions in this table have meaning: weights[] runs parallel to it, and the main loop refers
  // to 1 (add on top), 2 and 3 (the removals) by number.
  const Op ops[] = {
      {"put on top",
       [&](Sprite& p, auto& model, Random& r) {
         int i = pick(model, r);
         auto child = model[std::size_t(i)];
         // The child is already in the container, so the highest valid index is the count minus
         // one.
         p.setChildIndex(child.get(), p.numChildren() - 1);
         model.erase(model.begin() + i);
         model.push_back(child);
       }},
      {"add on top",
       [](Sprite& p, auto& model, Random&) { model.push_back(p.addChild(std::make_shared<Shape>())); }},
      {"remove any",
       [&](Sprite& p, auto& model, Random& r) {
         int i = pick(model, r);
         p.removeChild(model[std::size_t(i)]);
         model.erase(model.begin() + i);
       }},
      {"remove at an index",
       [&](Sprite& p, auto& model, Random& r) {
         int i = pick(model, r);
         p.removeChildAt(i);
         model.erase(model.begin() + i);
       }},
      {"add at an index",
       [](Sprite& p, auto& model, Random& r) {
         // One more than the size, so that the end of the list can be drawn as an insertion point
         // too.
         int i = int(r.nextInt(std::int64_t(model.size()) + 1));
         model.insert(model.begin() + i, p.addChildAt(std::make_shared<Shape>(), i));
       }},
      {"move anywhere",
       [&](Sprite& p, auto& model, Random& r) {
         int from = pick(model, r), to = pick(model, r);
         auto child = model[std::size_t(from)];
         // The model erases first and inserts second, which makes "to" a position in the shortened
         // list. With four children, from 0 to 3 leaves three and inserts behind them, matching
         // setChildIndex.
         p.setChildIndex(child.get(), to);
         model.erase(model.begin() + from);
         model.insert(model.begin() + to, child);
       }},
      {"re-add on top",
       [&](Sprite& p, auto& model, Random& r) {
         int i = pick(model, r);
         auto child = model[std::size_t(i)];
         // Adding a child that is already here must move it, not list it twice, so the model drops
         // the old entry before appending.
         p.addChild(child);
         model.erase(model.begin() + i);
         model.push_back(child);
       }},
      {"swap",
       [&](Sprite& p, auto& model, Random& r) {
         // Both picks may be equal; the swap must then change nothing.
         int a = pick(model, r), b = pick(model, r);
         p.swapChildrenAt(a, b);
         std::swap(model[std::size_t(a)], model[std::size_t(b)]);
       }},
  };
  // Weights lean on what play does most.
  const int weights[] = {6, 4, 3, 1, 1, 1, 1, 1};
  // A fixed seed repeats the same sequence on each run, so the step number in a failure message
  // leads back to the same state.
  Random random(20261229);
  Sprite parent;
  std::vector<std::shared_ptr<DisplayObject>> model;
  for (int i = 0; i < 150; ++i) model.push_back(parent.addChild(std::make_shared<Shape>()));
  for (int step = 0; step < 4000; ++step) {
    // 18 is the sum of the weights, and the two must change together or the loop below could run
    // past the table. Roll 11 loses 6 and then 4, and the remaining 1 is below 3, so entry 2 is
    // chosen.
    int roll = int(random.nextInt(18));
    std::size_t chosen = 0;
    while (roll >= weights[chosen]) roll -= weights[chosen++];
    // Phases that take the list down to empty and fill it again turn adds into removals and back.
    bool draining = (step / 500) % 2 == 0;
    // While draining, 8 of 18 rolls remove and 1 adds, a net loss of about 194 in 500 steps, more
    // than the 150 children at the start. While filling, removals turn into adds on top.
    if (draining && chosen == 1) chosen = 2;
    if (!draining && (chosen == 2 || chosen == 3)) chosen = 1;
    // Must come after the phase swaps: with nothing left, pick() has no index to give, so an add
    // overrides whatever was chosen.
    if (model.empty()) chosen = 1;
    const Op& op = ops[chosen];
    op.apply(parent, model, random);
    // Stops at the first difference, since later steps would only repeat the same mismatch.
    ASSERT_EQ(parent.numChildren(), int(model.size())) << op.what << " at step " << step;
    for (int i = 0; i < parent.numChildren(); ++i) {
      ASSERT_EQ(parent.getChildAt(i), model[std::size_t(i)]) << op.what << " at step " << step << ", index " << i;
      ASSERT_EQ(parent.getChildIndex(model[std::size_t(i)].get()), i) << op.what << " at step " << step;
    }
    // Going down as well as up tries both directions in case a look-up keeps state from the one
    // before it.
    for (int i = parent.numChildren() - 1; i >= 0; --i)
      ASSERT_EQ(parent.getChildAt(i), model[std::size_t(i)]) << op.what << " at step " << step << ", down at " << i;
    // Compares pointers, so the range must yield the very same children in the same order, with
    // none repeated.
    std::vector<std::shared_ptr<DisplayObject>> walked(parent.children().begin(), parent.children().end());
    ASSERT_EQ(walked, model) << op.what << " at step " << step;
  }
}

TEST(DisplayTree, AddAndRemoveEventsInClassicOrder) {
  auto stage = std::make_shared<Stage>(100, 100);
  auto holder = std::static_pointer_cast<Sprite>(stage->addChild(named("holder")));
  auto child = named("child");
  // Attached before the listeners exist, so this earlier add leaves no trace in the log.
  auto grandchild = child->addChild(named("grandchild"));
  std::vector<std::string> log;
  // The handler refers to the local log and keeps the pointer to the name, which is a string
  // literal and outlives it.
  auto record = [&log](const char* who) {
    return Handler([&log, who](Event& e) { log.push_back(std::string(who) + ":" + e.type()); });
  };
  for (const char* type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
    child->addEventListener(type, record("child"));
    grandchild->addEventListener(type, record("grandchild"));
  }
  // holder listens to see the child's events bubble up to it.
  holder->addEventListener(Event::ADDED, record("holder"));
  holder->addEventListener(Event::REMOVED, [&](Event&) {
    // Still a child while "removed" runs.
    log.push_back("holder:removed, index " + std::to_string(holder->getChildIndex(child.get())));
  });

  holder->addChild(child);
  // "added" goes to the child and bubbles to its parent; the grandchild gets none, since its own
  // parent did not change. "addedToStage" reaches the whole subtree, parent before child.
  EXPECT_EQ(log, (std::vector<std::string>{"child:added", "holder:added", "child:addedToStage",
                                           "grandchild:addedToStage"}));
  log.clear();
  holder->removeChild(child);
  EXPECT_EQ(log, (std::vector<std::string>{"child:removed", "holder:removed, index 0", "child:removedFromStage",
                                           "grandchild:removedFromStage"}));
  // Parent and stage are gone once removeChild returns, although "removed" still ran with the
  // child in place.
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayTree, BoundsOfRotatedAndScaledChildren) {
  Sprite parent;
  auto box = std::make_shared<Shape>();
  box->graphics().beginFill(0xFF0000);
  box->graphics().drawRect(0, 0, 10, 20);
  parent.addChild(box);
  box->setX(5);
  // Scaling happens around the box's own origin, so x stays 5 and the right edge moves from 15 to
  // 25.
  box->setScaleX(2);
  EXPECT_EQ(box->getBounds(&parent), (Rectangle{5, 0, 20, 20}));
  EXPECT_DOUBLE_EQ(box->width(), 20);
  box->setRotation(90);  // clockwise: the 20-wide box now hangs left of x = 5
  Rectangle r = box->getBounds(&parent);
  // A quarter turn sends local (x, y) to (-y, x). The box, 20 wide after scaling and 20 high, then
  // covers -20..0 by 0..20, and x = 5 shifts that to -15..5.
  EXPECT_NEAR(r.x, -15, 1e-9);
  EXPECT_NEAR(r.y, 0, 1e-9);
  EXPECT_NEAR(r.width, 20, 1e-9);
  EXPECT_NEAR(r.height, 20, 1e-9);
  EXPECT_EQ(box->getBounds(box.get()), (Rectangle{0, 0, 10, 20}));
  parent.setScaleY(3);
  EXPECT_NEAR(parent.getBounds(nullptr).height, 20, 1e-9);  // own space ignores own scale
  EXPECT_NEAR(parent.height(), 60, 1e-9);                   // height is in the parent's space, parent or not
  // Setting the height works through the scale: content 20 high in its own space needs scaleY = 20
  // / 20 = 1.
  parent.setHeight(20);
  EXPECT_NEAR(parent.scaleY(), 1, 1e-9);

  box->setRotation(0);
  box->setScaleX(1);
  box->setWidth(30);
  EXPECT_DOUBLE_EQ(box->scaleX(), 3);
}

// A 10x20 box placed in its parent: the parent sees the box around all four turned corners.
TEST(DisplayTree, BoundsEncloseEveryTransformedCorner) {
  // At 45 degrees the corners (10, 0), (0, 20) and (10, 20) land on (10h, 10h), (-20h, 20h) and
  // (-10h, 30h). The box therefore spans -20h..10h by 0..30h.
  const double h = std::numbers::sqrt2 / 2;
  const double c30 = std::numbers::sqrt3 / 2;
  struct Case {
    const char* what;
    // Scale is applied before rotation: in the 30-degree case the box first becomes 20x20, and its
    // corner (20, 20) then turns to y = 10 + 20 * c30.
    double x, rotation, scaleX, scaleY;
    Rectangle expected;
  } cases[] = {
      {"45 degrees", 0, 45, 1, 1, {-20 * h, 0, 30 * h, 30 * h}},
      {"30 degrees, twice as wide", 0, 30, 2, 1, {-10, 0, 20 * c30 + 10, 10 + 20 * c30}},
      {"mirrored", 30, 0, -1, 1, {20, 0, 10, 20}},
      {"upside down, half height", 0, 180, 1, 0.5, {-10, -10, 10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite parent;
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 20);
    parent.addChild(box);
    box->setX(c.x);
    box->setRotation(c.rotation);
    box->setScaleX(c.scaleX);
    box->setScaleY(c.scaleY);
    Rectangle r = box->getBounds(&parent);
    EXPECT_NEAR(r.x, c.expected.x, 1e-9);
    EXPECT_NEAR(r.y, c.expected.y, 1e-9);
    EXPECT_NEAR(r.width, c.expected.width, 1e-9);
    EXPECT_NEAR(r.height, c.expected.height, 1e-9);
    Rectangle own = parent.getBounds(&parent);  // the parent's own bounds are its children's union
    EXPECT_NEAR(own.width, c.expected.width, 1e-9);
    EXPECT_NEAR(own.height, c.expected.height, 1e-9);
  }
}

TEST(DisplayTree, BoundsOfAParentJoinItsTurnedChildrenInAnyAncestorsSpace) {
  Sprite outer;
  auto parent = std::static_pointer_cast<Sprite>(outer.addChild(std::make_shared<Sprite>()));
  auto wide = std::make_shared<Shape>(), turned = std::make_shared<Shape>();
  for (auto& box : {wide, turned}) {
    box->graphics().beginFill(0x00FF00);
    box->graphics().drawRect(0, 0, 10, 20);
    parent->addChild(box);
  }
  wide->setX(5);
  wide->setScaleX(2);  // 5..25 x 0..20
  turned->setX(50);
  turned->setRotation(45);  // 50 - 20h .. 50 + 10h x 0 .. 30h
  const double h = std::numbers::sqrt2 / 2;
  // The union starts at the wide box's left edge, 5, and ends at the turned box's right edge, 50 +
  // 10h. Its height is 30h, about 21.2, which just exceeds the wide box's 20.
  Rectangle joined = parent->getBounds(parent.get());
  EXPECT_NEAR(joined.x, 5, 1e-9);
  EXPECT_NEAR(joined.width, 45 + 10 * h, 1e-9);
  EXPECT_NEAR(joined.height, 30 * h, 1e-9);
  // Turned once more by its parent, the 45-degree box stands upright: 20 wide, 10 high, left of x = 0.
  parent->setRotation(45);
  parent->removeChild(wide);
  turned->setX(0);
  // Measured two levels up, so both rotations add to 90 degrees. Enclosing the parent's already
  // enlarged 45-degree bounds a second time would give too large a box.
  Rectangle upright = turned->getBounds(&outer);
  EXPECT_NEAR(upright.x, -20, 1e-9);
  EXPECT_NEAR(upright.y, 0, 1e-9);
  EXPECT_NEAR(upright.width, 20, 1e-9);
  EXPECT_NEAR(upright.height, 10, 1e-9);
}

TEST(DisplayTree, StrokesWidenBoundsButNotRect) {
  Shape s;
  s.graphics().lineStyle(4, 0);
  s.graphics().drawRect(0, 0, 10, 10);
  EXPECT_EQ(s.getRect(&s), (Rectangle{0, 0, 10, 10}));
  // Half of the 4-wide line falls outside the path on each side, so the box grows by 2 per edge,
  // from 10 to 14.
  EXPECT_EQ(s.getBounds(&s), (Rectangle{-2, -2, 14, 14}));
}

TEST(DisplayTree, LocalToGlobalThroughNestedTransforms) {
  auto stage = std::make_shared<Stage>(200, 200);
  auto outer = std::static_pointer_cast<Sprite>(stage->addChild(std::make_shared<Sprite>()));
  auto inner = std::static_pointer_cast<Sprite>(outer->addChild(std::make_shared<Sprite>()));
  outer->setX(100);
  outer->setY(50);
  outer->setRotation(90);
  inner->setX(10);
  inner->setScaleX(2);
  inner->setScaleY(2);
  Point g = inner->localToGlobal({5, 0});  // inner: (20, 0) in outer, rotated to (0, 20), moved
  EXPECT_NEAR(g.x, 100, 1e-9);
  EXPECT_NEAR(g.y, 70, 1e-9);
  // The way back undoes the steps in reverse: (100, 70) less (100, 50) is (0, 20), turned back it
  // is (20, 0), less 10 is (10, 0), and halved it is (5, 0).
  Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayTree, NamedPropertiesReachFieldsAndProps) {
  Sprite s;
  s.setProperty("x", 12);
  s.setProperty("alpha", 0.25);
  s.setProperty("visible", false);
  // "speed" is no built-in property, so it ends up in props, while the three names above reach the
  // fields behind x(), alpha() and visible().
  s.setProperty("speed", 7);
  EXPECT_EQ(s.x(), 12);
  EXPECT_EQ(s.alpha(), 0.25);
  EXPECT_FALSE(s.visible());
  EXPECT_EQ(s.getProperty("speed").toInt(), 7);
  EXPECT_EQ(s.props()->at("speed").toInt(), 7);
  EXPECT_TRUE(s.hasProperty("rotation"));
  // Reading an unknown name gives an empty value instead of throwing; writing the read-only
  // "parent" below does throw.
  EXPECT_TRUE(s.getProperty("nothing").isNone());
  EXPECT_THROW(s.setProperty("parent", 1), ReferenceError);
}

TEST(DisplayTree, RotationIsNormalisedAndMatrixRoundTrips) {
  Sprite s;
  s.setX(3);
  // NaN is ignored: x keeps the 3 set before, and alpha keeps its default of 1.
  s.setX(std::nan(""));
  s.setAlpha(std::nan(""));
  EXPECT_EQ(s.x(), 3);
  EXPECT_EQ(s.alpha(), 1);
  s.setRotation(270);
  // Rotation is kept within half a turn of zero, so 270 reads as 270 - 360 = -90.
  EXPECT_DOUBLE_EQ(s.rotation(), -90);
  s.setScaleX(2);
  Matrix m = s.matrix();
  Sprite t;
  // Rotation and scale have to be recovered from the matrix alone, hence the tolerance below.
  t.setMatrix(m);
  EXPECT_NEAR(t.rotation(), -90, 1e-9);
  EXPECT_NEAR(t.scaleX(), 2, 1e-9);
  EXPECT_NEAR(t.scaleY(), 1, 1e-9);
}

}  // namespace
}  // namespace rt
