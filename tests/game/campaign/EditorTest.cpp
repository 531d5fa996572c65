// The level editor on a game set up for real, opened as the slot grid opens it (editor mode and
// the slot's level): its screen, panels, press modes and labels, its two lists, and the writer
// with the ways out to a test flight and to the title.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../flight/FlightWorld.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/Boot.h"
#include "game/campaign/Editor.h"
#include "game/campaign/SlotGrid.h"
#include "game/flight/FlyingObject.h"
#include "game/tables/Missions.h"
#include "rt/app/ImageCompare.h"
#include "rt/display/Stage.h"
#include "rt/app/Application.h"
#include "rt/media/Sound.h"
#include "rt/store/SharedObject.h"
#include "rt/text/TextField.h"

namespace skyrend {
namespace {

// Compared whole with STORY, and as the source of a prefix with the text on screen, which appears
// bit by bit.
constexpr const char* kOpeningHint =
    "Click the tab on the left of your screen to start editing. Click and drag the stage and menus to cycle "
    "through them. Click and drag airplanes to move them.";

// One aircraft of a slot's table before table() turns it into a list of link id, PLAYER or
// COMPUTER, x and y.
struct Row {
  std::string lnk;
  bool player = false;
  double x = 0, y = 0;
};

// The world is built once for the suite and the same GameRoot serves each test, so whatever a test
// changes there would reach the next one; SetUp() and leave() put back what these tests depend on.
class EditorTest : public FlightWorld {
 protected:
  static void SetUpTestSuite() { setUpWorld(true); }
  void SetUp() override {
    GameRoot& g = game();
    // Also run here and not just after a test, so that a world left by whatever ran earlier in the
    // process is gone before the title is closed and the stage resized.
    leave();
    CLOSE_TITLE(g);
    harness().stage().setScaleMode("noScale");
    harness().stage().setAlign("TL");
    resize(1024, 600);
    // The lists are built from this when the editor opens, so a test that wants more or fewer
    // entries changes it before open(). BALLOON and DUNKIRK_3 are unlocked too, yet the expected
    // lists name neither.
    g.UNLOCKED_ITEMS = rt::makeList({"FK51", "BALLOON", "THE_NETHERLANDS", "DUNKIRK_3", "DXXI", "HE_100", "JU_52"});
    g.RETURN_TO_EDITOR = false;
    // Buttons ignore a press once this counter is high enough, so a count left by an earlier drag
    // would make the first press of a test do nothing.
    g.DRAG_TIME = 0;
    // Taken last, so that lines written while the previous screen was being cleared are not
    // counted.
    logFrom_ = log().size();
  }
  void TearDown() override { leave(); }

  // Drops the world without saving it. The frame listener goes first, so that no later frame runs
  // the editor's loop on a world that DESTROY_ALL has taken down, and the flags go last. STAGE is
  // empty when no level stands, hence the guard.
  void leave() {
    GameRoot& g = game();
    if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::ENTER_FRAME, EDITOR_LOOP_HANDLER(g));
    if (g.STAGE) DESTROY_ALL(g);
    g.EDITOR_MODE = false;
    g.RETURN_TO_EDITOR = false;
  }
  // A new stage size, as turning a device gives it.
  void resize(int w, int h) {
    // The frame after the change lets the game react to it; an open editor rebuilds its screen, so
    // pointers to its panels and marker taken earlier are out of date.
    harness().app().setMainWindowSize(w, h);
    step();
  }
  // Entry 0 is the header with location, weather and time of day; the aircraft follow from entry
  // 1. With no rows the result is a header alone, which opens an empty world.
  static rt::List table(const std::vector<Row>& rows, const std::string& location = "THE_NETHERLANDS") {
    rt::List t = rt::makeList({rt::makeList({location, "clouds1.png", "MIDDAY"})});
    for (const Row& r : rows) t->push_back(rt::makeList({r.lnk, r.player ? "PLAYER" : "COMPUTER", r.x, r.y}));
    return t;
  }
  // The editor of the slot, opened as the slot grid does it; with `settle` one frame passes.
  void open(int slot, const rt::List& slotTable, bool settle = true) {
    // The slot must hold its table and the mode must be on before CREATE_LEVEL runs, as the level
    // is named by the slot number alone. Without `settle` a test sees the positions as first laid
    // out, before a frame snaps them to the grid.
    GameRoot& g = game();
    g.setEditorSlot(slot, slotTable);
    g.EDITOR_MODE = true;
    CREATE_LEVEL(g, "_EDITOR" + std::to_string(slot));
    if (settle) step();
  }
  // Plain pointers in table order, owned by the game: take them anew after a deletion, a resize or
  // a rebuild.
  std::vector<FlyingObject*> planes() {
    std::vector<FlyingObject*> all;
    for (std::size_t i = 0; i < game().ALLPLANES->size(); ++i) all.push_back(editor::planeAt(game().ALLPLANES, i));
    return all;
  }
  // The first aircraft with this link id, or null. Tests that look one up use each id once, or
  // check for null to see that a deletion took place.
  FlyingObject* plane(const std::string& lnk) {
    for (FlyingObject* p : planes())
      if (p->LNK == lnk) return p;
    return nullptr;
  }
  // An aircraft that is missing or has no label gives an empty string, so a comparison fails with
  // a message instead of crashing.
  static std::string labelOf(const FlyingObject* p) { return p && p->SIGN ? p->SIGN->name() : ""; }
  std::shared_ptr<rt::DisplayObject> showing(const std::string& text) { return harness().findByText(text); }
  // A press at the point, `moves` slow pointer moves of (dx, dy) each, the release and a frame.
  void drag(rt::Point from, int moves, double dx, double dy) {
    // No frame passes between the moves, so they all reach the handlers as separate events within
    // one frame. The release is at the point of the last move and adds no travel; with `moves` 0
    // this is a plain click.
    harness().pointerMove(from.x, from.y);
    harness().pointerDown(from.x, from.y);
    for (int i = 1; i <= moves; ++i) harness().pointerMove(from.x + i * dx, from.y + i * dy);
    harness().pointerUp(from.x + moves * dx, from.y + moves * dy);
    step();
  }
  // Opens the left panel with its tab and lets it arrive.
  void openLeftPanel() {
    GameRoot& g = game();
    // The tab is the last child of the panel. It works as a toggle for the panel, so call this
    // with the panel shut; four frames bring it in and the fifth flips its state.
    harness().press(*g.MENU1->getChildAt(g.MENU1->numChildren() - 1));
    step(5);
  }
  // The names of the list's items in order, an aircraft by its link id.
  static std::vector<std::string> itemsOf(rt::DisplayObjectContainer& list) {
    std::vector<std::string> names;
    for (const auto& child : list.children()) {
      // Aircraft are told apart by type, not by name. Of the other children those without a name,
      // or with a default one beginning with "instance", are decoration and left out.
      if (auto* p = dynamic_cast<FlyingObject*>(child.get())) names.push_back(p->LNK.value_or(""));
      else if (!child->name().empty() && !child->name().starts_with("instance")) names.push_back(child->name());
    }
    return names;
  }
  // Counts occurrences since SetUp() by plain text search, so "screen editor 1" would also match a
  // line about slot 19; a test that opens a single slot is not affected.
  int logged(std::string_view text) const {
    int n = 0;
    std::string_view lines = std::string_view(log()).substr(logFrom_);
    for (std::size_t at = lines.find(text); at != std::string_view::npos; at = lines.find(text, at + 1)) ++n;
    return n;
  }
  // What has reached the save, as against slot(), which reads the table in memory. Tests compare
  // the two to tell a change that was made from one that was stored.
  static rt::Value stored(const std::string& key) {
    return rt::Value(rt::SharedObject::getLocal("skyrend_save")->data()).get(key);
  }
  rt::List slot(int n) { return game().editorSlot(n); }

 private:
  // Length of the log when the test began; logged() searches from here on.
  std::size_t logFrom_ = 0;
};

TEST_F(EditorTest, AFreshSlotOpensOnAnEmptyWorldWithTheOpeningHint) {
  GameRoot& g = game();
  // The default header alone, with no aircraft.
  open(3, rt::makeList({defaultMissionHeader()}));
  EXPECT_EQ(logged("screen editor 3"), 1);
  EXPECT_EQ(g.STAGE->x(), 0);
  EXPECT_EQ(g.STAGE->y(), 0);
  EXPECT_TRUE(g.ALLPLANES->empty());
  ASSERT_TRUE(g.FLYBUTTON && g.NO_PLAYER);
  // Dimmed and closed to the pointer, as there is nobody to fly. The notice about a missing player
  // stays hidden while the world is empty; it appears once aircraft stand there without a player.
  EXPECT_DOUBLE_EQ(g.FLYBUTTON->alpha(), 0.4);
  EXPECT_FALSE(g.FLYBUTTON->mouseChildren());
  EXPECT_FALSE(g.NO_PLAYER->visible());
  EXPECT_EQ(g.STORY, kOpeningHint);
  // Long enough for some of the hint to be written out but not relied on to finish it, so the line
  // is checked as a beginning of the hint.
  step(10);
  auto line = std::dynamic_pointer_cast<rt::TextField>(g.STORYTELLER->getChildByName("LINE"));
  ASSERT_TRUE(line);
  EXPECT_FALSE(line->text().empty());
  EXPECT_TRUE(std::string(kOpeningHint).starts_with(line->text())) << line->text();
  EXPECT_TRUE(g.EDITOR_MUSIC);
  // With no player in the table the side falls back to ALLIE, which decides how labels are
  // coloured later.
  EXPECT_EQ(g.PLAYER->ALIGNMENT, "ALLIE");
  EXPECT_FALSE(g.PLAYER->IS_PLAYER) << "the view marker is no aircraft";
}

TEST_F(EditorTest, ATableWithAPlayerOpensOnThatAircraftLabelledBySide) {
  GameRoot& g = game();
  // Opened without a frame, to see the exact placing before the grid takes hold.
  open(4, table({{"HE_100", false, 100, 100}, {"FK51", true, 403, 302}, {"DXXI", false, -200, 50}}), false);
  FlyingObject* you = plane("FK51");
  ASSERT_TRUE(you);
  rt::Point seen = you->localToGlobal({0, 0});
  EXPECT_EQ(seen.x, 512);
  EXPECT_EQ(seen.y, 300 + 120) << "20 % of the stage height below the centre";
  step();
  seen = you->localToGlobal({0, 0});
  // The world first stands at 512 - 403 = 109 and 420 - 302 = 118; snapped down to 105 and 115 it
  // carries the aircraft 4 px left and 3 px up.
  EXPECT_EQ(seen.x, 512 - 4) << "the world settles on the 5 px grid";
  EXPECT_EQ(seen.y, 420 - 3);
  EXPECT_EQ(labelOf(you), "YOU_LNK");
  // The label depends on the player's side and not on a fixed one: FK51 and DXXI are on the same
  // side, HE_100 is on the other.
  EXPECT_EQ(labelOf(plane("DXXI")), "CPU_LNK_GROEN");
  EXPECT_EQ(labelOf(plane("HE_100")), "CPU_LNK_ROOD");
  EXPECT_EQ(g.PLAYER->ALIGNMENT, "ALLIE");
  EXPECT_DOUBLE_EQ(g.FLYBUTTON->alpha(), 1);
  EXPECT_FALSE(g.NO_PLAYER->visible());
  // Each aircraft carries its own index in ALLPLANES, and the two must agree after opening.
  for (std::size_t i = 0; i < g.ALLPLANES->size(); ++i) EXPECT_EQ(planes()[i]->PLANE_I, double(i));
}

TEST_F(EditorTest, FortySevenAircraftDisableNewAircraftUntilOneIsDeleted) {
  GameRoot& g = game();
  std::vector<Row> rows{{"FK51", true, 0, 0}};
  // With the player's aircraft these 46 make 47, the number at which no more can be added.
  for (int i = 1; i < 47; ++i) rows.push_back({"DXXI", false, double(i * 100), 0});
  open(5, table(rows));
  ASSERT_EQ(g.ALLPLANES->size(), 47u);
  EXPECT_DOUBLE_EQ(g.NEWPLANEBUTTON->alpha(), 0.5);
  EXPECT_FALSE(g.NEWPLANEBUTTON->mouseChildren());
  openLeftPanel();
  harness().press(*showing("NEW AIRCRAFT"));
  EXPECT_FALSE(g.SUBMENU2->visible()) << "a press on the dead button opens nothing";
  EDITOR_DELETE(g);
  // The three calls stand for one press in the delete mode: choose the mode, act on the aircraft,
  // end the mode.
  EDITOR_MODE_PRESS(g, *planes().back());
  EDITOR_RESET(g);
  EXPECT_EQ(g.ALLPLANES->size(), 46u);
  // One free place is enough to bring the button back to full strength and open it to the pointer
  // again.
  EXPECT_DOUBLE_EQ(g.NEWPLANEBUTTON->alpha(), 1);
  EXPECT_TRUE(g.NEWPLANEBUTTON->mouseChildren());
}

TEST_F(EditorTest, DeletingThePlayerDisablesFlyMissionAndShowsTheNotice) {
  GameRoot& g = game();
  open(6, table({{"FK51", true, 0, 0}, {"DXXI", false, 200, 0}}));
  EDITOR_DELETE(g);
  EXPECT_EQ(g.EDITOR_Mode, "DELETE");
  EXPECT_EQ(g.STORY, "DELETE : Click the airplane to remove it.");
  EDITOR_MODE_PRESS(g, *plane("FK51"));
  EDITOR_RESET(g);
  EXPECT_EQ(g.EDITOR_Mode, "");
  // One aircraft is left, so the stage is not empty and the notice has a reason to show, unlike on
  // a fresh slot.
  EXPECT_EQ(g.ALLPLANES->size(), 1u);
  EXPECT_FALSE(plane("FK51"));
  EXPECT_DOUBLE_EQ(g.FLYBUTTON->alpha(), 0.4);
  EXPECT_FALSE(g.FLYBUTTON->mouseChildren());
  EXPECT_TRUE(g.NO_PLAYER->visible());
  // Called directly, past the button that is closed to the pointer, so the routine has to check
  // for a player by itself.
  EDITOR_GO_FLY(g);
  EXPECT_TRUE(g.EDITOR_MODE) << "no test flight without a player";
}

TEST_F(EditorTest, SelectingAPlayerOfTheOtherSideTurnsEveryLabelOver) {
  GameRoot& g = game();
  open(7, table({{"FK51", true, 0, 0}, {"DXXI", false, 200, 0}, {"HE_100", false, 400, 0}, {"JU_52", false, 600, 0}}));
  EDITOR_SELECT_PLAYER(g);
  EXPECT_EQ(g.STORY, "SELECT PLAYER : Click the airplane you wish to fly.");
  EXPECT_EQ(g.EDITOR_Mode, "MARK_AS_PLAYER");
  // HE_100 is on the other side from the earlier player, so the choice has to relabel aircraft
  // that were not pressed: JU_52 turns into a friend, FK51 and DXXI into opponents.
  EDITOR_MODE_PRESS(g, *plane("HE_100"));
  EDITOR_RESET(g);
  EXPECT_EQ(g.PLAYER->ALIGNMENT, "AXIS");
  EXPECT_EQ(labelOf(plane("HE_100")), "YOU_LNK");
  EXPECT_EQ(labelOf(plane("JU_52")), "CPU_LNK_GROEN");
  EXPECT_EQ(labelOf(plane("FK51")), "CPU_LNK_ROOD");
  EXPECT_EQ(labelOf(plane("DXXI")), "CPU_LNK_ROOD");
  // The mark moves, so that there is never a second player after the choice.
  EXPECT_FALSE(plane("FK51")->IS_PLAYER);
  EXPECT_EQ(g.STORY, "");
}

TEST_F(EditorTest, AResizeKeepsTheLabelsOnThePlayersSide) {
  GameRoot& g = game();
  open(8, table({{"HE_100", true, 0, 0}, {"JU_52", false, 200, 0}, {"FK51", false, 400, 0}}));
  // Held on to, so that after the resize it can be compared with the new marker and asked whether
  // it still has a parent.
  auto marker = g.PLAYER;
  resize(800, 500);
  step();
  ASSERT_TRUE(g.MENU1 && g.PLAYER);
  EXPECT_NE(g.PLAYER, marker) << "the screen is built anew";
  EXPECT_FALSE(marker->parent()) << "the earlier marker leaves the world";
  // The new marker has to take its side from the player's aircraft again; with the default ALLIE
  // the three labels below would come out the wrong way round.
  EXPECT_EQ(g.PLAYER->ALIGNMENT, "AXIS");
  EXPECT_EQ(labelOf(plane("HE_100")), "YOU_LNK");
  EXPECT_EQ(labelOf(plane("JU_52")), "CPU_LNK_GROEN");
  EXPECT_EQ(labelOf(plane("FK51")), "CPU_LNK_ROOD");
  EXPECT_EQ(g.ALLPLANES->size(), 3u);
  // A shut right panel starts at the stage's right edge, so it has to follow the new width.
  EXPECT_EQ(g.MENU2->x(), 800);
}

// A case of two: its name and whether it is the second kind.
struct TwoWays {
  const char* name;
  bool second;
};

std::string nameOf(const ::testing::TestParamInfo<TwoWays>& info) { return info.param.name; }

// A test name from the words of a case: letters and digits, the rest as "_".
std::string wordsOf(std::string text) {
  // isalnum is undefined for a negative char, hence the cast. Test names may hold letters, digits
  // and underscores, so a dot or a space in a caption or file name has to go.
  for (char& c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

class EditorSlides : public EditorTest, public ::testing::WithParamInterface<TwoWays> {};

// A panel is 230 px wide and moves 57.5 px a frame: the left one from -230 to 0, the right one
// from 1024 to 794. SLIDE says which way the next slide goes and changes on the frame after the
// fourth step.
TEST_P(EditorSlides, APanelSlidesAQuarterAFrameAndASecondRequestGoesOn) {
  GameRoot& g = game();
  open(9, table({}));
  const bool right = GetParam().second;
  auto& panel = right ? *g.MENU2 : *g.MENU1;
  const double from = panel.x(), step1 = right ? -57.5 : 57.5;
  EDITOR_SLIDEOUT(g, panel);
  for (int frame = 1; frame <= 4; ++frame) {
    step();
    EXPECT_DOUBLE_EQ(panel.x(), from + frame * step1) << frame;
    EXPECT_EQ(panel.getProperty("SLIDE").toString(), "OUT") << frame;
    // A second request halfway must neither turn the panel round nor start the distance over; the
    // positions for frames 3 and 4 show that it does not.
    if (frame == 2) EDITOR_SLIDEOUT(g, panel);
  }
  step();
  EXPECT_EQ(panel.getProperty("SLIDE").toString(), "IN") << "the state flips on the fifth frame";
  step(3);
  EXPECT_DOUBLE_EQ(panel.x(), from + 4 * step1) << "it stays open";
  // With the state now IN, the same call takes the panel back along the same four steps.
  EDITOR_SLIDEOUT(g, panel);
  step(5);
  EXPECT_DOUBLE_EQ(panel.x(), from);
  EXPECT_EQ(panel.getProperty("SLIDE").toString(), "OUT");
}

INSTANTIATE_TEST_SUITE_P(BothPanels, EditorSlides, ::testing::Values(TwoWays{"left", false}, TwoWays{"right", true}), nameOf);

class EditorMovedPress : public EditorTest, public ::testing::WithParamInterface<double> {};

TEST_P(EditorMovedPress, CaptionedButtonsDieAfterThreeMovesAndListEntriesAfterTwo) {
  GameRoot& g = game();
  open(10, table({}));
  const double moves = GetParam();
  openLeftPanel();
  // A press on the button that moves the pointer before its release drags the list.
  drag(harness().centreOf(*showing("SELECT PLAYER")), int(moves), 0, 1);
  // A press that moves the list is meant as a scroll, so the button gives up at three moves; below
  // that a slightly unsteady click still counts.
  EXPECT_EQ(g.EDITOR_Mode == "MARK_AS_PLAYER", moves < 3) << moves;
  // Set by hand because the release has already put the counter back to 0, and the entry routines
  // below read it directly.
  g.DRAG_TIME = moves;
  EDITOR_NEW_PLANE(g, "FK51");
  EXPECT_EQ(g.ALLPLANES->size(), moves < 2 ? 1u : 0u) << moves;
  NEW_SCENERY(g, "DUSK", mission::TIME_OF_DAY);
  // List entries give up one move earlier than captioned buttons, so at 2 the button still fires
  // while neither an aircraft nor a new time of day is accepted.
  EXPECT_EQ((*slot(10))[0].at(mission::TIME_OF_DAY).toString(), moves < 2 ? "DUSK" : "MIDDAY") << moves;
}

// The values lie on both sides of each limit: 1 and 2 for the entries, 2 and 3 for the buttons.
INSTANTIATE_TEST_SUITE_P(Moves, EditorMovedPress, ::testing::Values(0.0, 1.0, 2.0, 3.0));

struct PanelButtonCase {
  const char* caption;
  bool aircraftList;
};

class EditorListButtons : public EditorTest, public ::testing::WithParamInterface<PanelButtonCase> {};

// One press does two slides at once, the left panel out and the right one in, so five frames are
// enough for both. The two lists share the right panel, and exactly one of them may be visible.
TEST_P(EditorListButtons, NewAircraftAndSelectSceneryCloseTheLeftPanelAndOpenTheirList) {
  GameRoot& g = game();
  open(21, table({}));
  openLeftPanel();
  harness().press(*showing(GetParam().caption));
  step(5);
  EXPECT_EQ(g.MENU1->x(), -230);
  EXPECT_EQ(g.MENU2->x(), 1024 - 230);
  EXPECT_EQ(g.SUBMENU2->visible(), GetParam().aircraftList);
  EXPECT_EQ(g.SUBMENU3->visible(), !GetParam().aircraftList);
  EXPECT_TRUE(g.SCROLLBUTTONS_2->visible()) << "both lists are taller than the stage";
  // The way back by the same tab. It has to shut the right panel as well, or both would cover the
  // stage, and the scroll buttons must leave with it.
  harness().press(*g.MENU1->getChildAt(g.MENU1->numChildren() - 1));
  step(5);
  EXPECT_EQ(g.MENU1->x(), 0) << "the tab opens the left panel";
  EXPECT_EQ(g.MENU2->x(), 1024) << "and closes the right one";
  EXPECT_FALSE(g.SCROLLBUTTONS_2->visible());
}

INSTANTIATE_TEST_SUITE_P(Lists, EditorListButtons,
                         ::testing::Values(PanelButtonCase{"NEW AIRCRAFT", true}, PanelButtonCase{"SELECT SCENERY", false}),
                         [](const auto& info) { return wordsOf(info.param.caption); });

TEST_F(EditorTest, ScrollButtonsMoveTheirListWhileHeldDown) {
  GameRoot& g = game();
  open(22, table({}));
  // The buttons are created when the screen is built and just for a list that does not fit, so at
  // 600 px the field stays empty; the resize below builds them.
  EXPECT_FALSE(g.SCROLLBUTTONS_1) << "the left list fits a 600 px stage";
  resize(1024, 400);
  ASSERT_TRUE(g.SCROLLBUTTONS_1) << "the left list is taller than a 400 px stage";
  EXPECT_EQ(g.SCROLLBUTTONS_1->x(), 229);
  EXPECT_EQ(g.SCROLLBUTTONS_2->x(), 1024 - 219 - 90 - 10);
  EXPECT_FALSE(g.SCROLLBUTTONS_1->visible());
  openLeftPanel();
  EXPECT_TRUE(g.SCROLLBUTTONS_1->visible());
  struct Held {
    // The group and the list are held as addresses of the game's fields, so that one table can
    // name which field each button belongs to.
    field::Layer* group;
    int button;
    field::Layer* list;
    double speed;
  };
  // The right panel's buttons serve whichever of its lists is open. SUBMENU2 starts hidden, so
  // this makes SUBMENU3 the one expected to move.
  g.SUBMENU3->setVisible(true);
  for (const Held& h : {Held{&g.SCROLLBUTTONS_1, 0, &g.SUBMENU1, 2}, Held{&g.SCROLLBUTTONS_1, 1, &g.SUBMENU1, -2},
                        Held{&g.SCROLLBUTTONS_2, 0, &g.SUBMENU3, 2}, Held{&g.SCROLLBUTTONS_2, 1, &g.SUBMENU3, -2}}) {
    (*h.group)->setVisible(true);
    // The group is made visible first, as a hidden button would not receive the press.
    rt::Point at = harness().centreOf(*(*h.group)->getChildAt(h.button));
    harness().pointerMove(at.x, at.y);
    harness().pointerDown(at.x, at.y);
    step();
    // Holding gives the list a steady speed, applied on each frame: 2 moves it down toward its
    // start, -2 up toward its end. The release must set it to 0, or the list would run on by
    // itself.
    EXPECT_EQ((*h.list)->getProperty("PERM_SPD").toNumber(), h.speed);
    EXPECT_DOUBLE_EQ((*h.group)->getChildAt(h.button)->alpha(), 0.5);
    harness().pointerUp(at.x, at.y);
    step();
    EXPECT_EQ((*h.list)->getProperty("PERM_SPD").toNumber(), 0);
  }
  resize(1024, 600);
}

TEST_F(EditorTest, AStoredSlotOfBadRowsOpensWithItsGoodOnesAndWritesOnlyThem) {
  GameRoot& g = game();
  // Each entry fails in its own way: a header of unknown values, an unknown link id, a position
  // that is text, and a number where a row belongs. The DXXI row alone is usable.
  rt::List stored = rt::makeList({rt::makeList({"NOWHERE", 5, "NOON"}),
                                  rt::makeList({"NOPE", "COMPUTER", 0, 0}),
                                  rt::makeList({"FK51", "PLAYER", "here", 0}),
                                  rt::makeList({"DXXI", "COMPUTER", 10, 10}),
                                  7});
  open(23, stored);
  EXPECT_EQ(g.ALLPLANES->size(), 1u);
  EXPECT_TRUE(plane("DXXI"));
  // The choice is made on the bad header, so the routine has to cope with an unknown location and
  // still build both layers.
  NEW_SCENERY(g, "DUSK", mission::TIME_OF_DAY);
  EXPECT_TRUE(g.BACKGROUND && g.CLOUDS) << "the layers stand on the known scenery";
  EDITOR_GENERATE_LEVEL(g);
  rt::List written = slot(23);
  // The header and DXXI. The rows that could not be placed have no aircraft behind them and do not
  // come back when the slot is written.
  ASSERT_EQ(written->size(), 2u);
  EXPECT_EQ((*written)[0].at(mission::TIME_OF_DAY).toString(), "DUSK");
  EXPECT_EQ((*written)[1].at(mission::LNK).toString(), "DXXI");
}

TEST_F(EditorTest, ASlotWithoutAHeaderGetsTheDefaultOneOnAChoice) {
  GameRoot& g = game();
  // The first entry is no list, so there is no header in which the choice could be entered.
  open(24, rt::makeList({7}));
  NEW_SCENERY(g, "clouds2.png", mission::WEATHER);
  // A whole header now stands first; the two fields that were not chosen hold the default values.
  rt::List header = (*slot(24))[0].asList();
  ASSERT_EQ(header->size(), 3u);
  EXPECT_EQ((*header)[mission::LOCATION].toString(), "THE_NETHERLANDS");
  EXPECT_EQ((*header)[mission::WEATHER].toString(), "clouds2.png");
  EXPECT_EQ((*header)[mission::TIME_OF_DAY].toString(), "MIDDAY");
}

TEST_F(EditorTest, AFreshGameOffersItsFourAircraftAndTheNetherlands) {
  GameRoot& g = game();
  open(11, table({}));
  ASSERT_TRUE(g.SUBMENU2 && g.SUBMENU3);
  // The order is the order on screen: a heading for each country, then its aircraft. The notice
  // comes last among the children, though it is drawn at the top.
  EXPECT_EQ(itemsOf(*g.SUBMENU2), (std::vector<std::string>{"SIGN_NL_LNK", "FK51", "DXXI", "SIGN_DE_LNK", "HE_100",
                                                             "JU_52", "EDITOR_UNLOCK_MORE"}));
  std::vector<std::pair<std::string, int>> widths;
  for (const auto& child : g.SUBMENU2->children())
    if (auto* p = dynamic_cast<FlyingObject*>(child.get())) widths.emplace_back(p->LNK.value_or(""), p->W);
  // Widths keep the aircraft in proportion to one another, with the largest of the ordinary ones,
  // JU_52, at 199 px.
  EXPECT_EQ(widths, (std::vector<std::pair<std::string, int>>{{"FK51", 60}, {"DXXI", 74}, {"HE_100", 63}, {"JU_52", 199}}));
  EXPECT_EQ(itemsOf(*g.SUBMENU3),
            (std::vector<std::string>{"SIGN_LOCATION_LNK", "THE_NETHERLANDS", "SIGN_TIME_LNK", "DAWN", "MIDDAY", "DUSK",
                                      "NIGHT", "SIGN_WEATHER_LNK", "clouds1.png", "clouds2.png", "clouds3.png",
                                      "clouds4.png", "EDITOR_UNLOCK_MORE"}));
  auto notice = g.SUBMENU2->getChildByName("EDITOR_UNLOCK_MORE");
  EXPECT_EQ(notice->x(), 10);
  EXPECT_EQ(notice->y(), 10);
  EXPECT_EQ(g.SUBMENU2->getChildByName("SIGN_NL_LNK")->y(), 70) << "the list moves down under the notice";
  EXPECT_EQ(g.SUBMENU2->x(), 11);
  EXPECT_FALSE(g.SUBMENU2->visible());
}

TEST_F(EditorTest, AnUnlockedTowingBossIsListedAtTheLeftEdgeAndEndsTheNotice) {
  GameRoot& g = game();
  // Added before open(), since the lists are filled at that moment.
  g.UNLOCKED_ITEMS->push_back("HE_111Z");
  open(12, table({}));
  FlyingObject* boss = nullptr;
  for (const auto& child : g.SUBMENU2->children())
    if (auto* p = dynamic_cast<FlyingObject*>(child.get()); p && p->LNK == "HE_111Z") boss = p;
  ASSERT_TRUE(boss);
  // Measured against the same reference as the rest, it comes out wider than JU_52 and would run
  // out of the list if it were centred, so it is set by its left edge.
  EXPECT_GT(boss->W, 199);
  // An aircraft's x is its middle, so half the width is taken off to get the edge.
  EXPECT_DOUBLE_EQ(boss->x() - boss->W / 2.0, 10);
  EXPECT_FALSE(g.SUBMENU2->getChildByName("EDITOR_UNLOCK_MORE"));
  EXPECT_TRUE(g.SUBMENU3->getChildByName("EDITOR_UNLOCK_MORE")) << "locations are still locked";
}

// The scale normally comes from the ordinary aircraft. With none unlocked there is nothing to
// measure against, and the boss takes the 199 px itself.
TEST_F(EditorTest, ATowingBossUnlockedAloneIsItsOwnReference) {
  GameRoot& g = game();
  g.UNLOCKED_ITEMS = rt::makeList({"HE_111Z", "THE_NETHERLANDS"});
  open(28, table({}));
  std::vector<std::pair<std::string, int>> widths;
  for (const auto& child : g.SUBMENU2->children())
    if (auto* p = dynamic_cast<FlyingObject*>(child.get())) widths.emplace_back(p->LNK.value_or(""), p->W);
  EXPECT_EQ(widths, (std::vector<std::pair<std::string, int>>{{"HE_111Z", 199}}));
}

TEST_F(EditorTest, NewAircraftStandAtTheCentreOrClearOfTheOthers) {
  GameRoot& g = game();
  open(13, table({}));
  // The marker stands at the centre of the view, in the world's coordinates, which is where a new
  // aircraft goes.
  const rt::Point centre = {g.PLAYER->x(), g.PLAYER->y()};
  EDITOR_NEW_PLANE(g, "JU_52");
  EDITOR_NEW_PLANE(g, "DXXI");
  ASSERT_EQ(g.ALLPLANES->size(), 2u);
  FlyingObject *first = planes()[0], *second = planes()[1];
  // Rounded down to the 5 px grid, as a dragged aircraft would be.
  EXPECT_EQ(first->x(), std::floor(centre.x / 5) * 5);
  EXPECT_EQ(first->y(), std::floor(centre.y / 5) * 5);
  EXPECT_TRUE(first->IS_PLAYER) << "the first aircraft on an empty stage is the player's";
  // JU_52 brings its own side with it, so DXXI, added second, is labelled as an opponent.
  EXPECT_EQ(g.PLAYER->ALIGNMENT, "AXIS");
  EXPECT_EQ(labelOf(second), "CPU_LNK_ROOD");
  EXPECT_EQ(second->y(), first->y());
  const double moved = second->x() - first->x();
  EXPECT_GT(moved, 0);
  // The second aircraft would lie on the first, so it is moved right in steps of 10 px until it is
  // clear.
  EXPECT_EQ(std::fmod(moved, 10), 0);
  EXPECT_FALSE(EDITOR_HITTEST(g, *second));
  // One step back must overlap again, which shows that the search stopped at the first free place
  // and not somewhere beyond it. The position is restored afterwards.
  second->setX(second->x() - 10);
  EXPECT_TRUE(EDITOR_HITTEST(g, *second)) << "ten pixels less would overlap";
  second->setX(second->x() + 10);
  EXPECT_EQ(g.PICKUPS_FX->size(), 300u) << "150 sparkles for each";
  // Clearing the flag ends the search for a free place, so FK51 is put at the centre even though
  // JU_52 stands there.
  g.NEWPLN = false;  // as a drag of the world leaves it
  EDITOR_NEW_PLANE(g, "FK51");
  EXPECT_EQ(planes()[2]->x(), first->x()) << "after a drag the next one stands at the centre again";
}

TEST_F(EditorTest, FortySevenOnTheStageAddNothing) {
  GameRoot& g = game();
  std::vector<Row> rows;
  for (int i = 0; i < 47; ++i) rows.push_back({"FK51", i == 0, double(i * 100), 0});
  open(14, table(rows));
  // Called past the disabled button, so the limit has to hold in the routine too.
  EDITOR_NEW_PLANE(g, "DXXI");
  EXPECT_EQ(g.ALLPLANES->size(), 47u);
}

// `from` is the location the slot opens with, `value` the name of the entry pressed and `field`
// the place in the header where it must end up.
struct SceneryCase {
  const char* from;
  const char* value;
  int field;
  bool rebuilds;
};

class EditorScenery : public EditorTest, public ::testing::WithParamInterface<SceneryCase> {};

TEST_P(EditorScenery, OnlyAChangeOfStripesRebuildsTheEditor) {
  GameRoot& g = game();
  const SceneryCase c = GetParam();
  // A location has an entry to press only when it is unlocked; the starting location needs none.
  for (const char* location : {"NORMANDY", "GERMANY", "DUNKIRK"}) g.UNLOCKED_ITEMS->push_back(location);
  open(15, table({{"FK51", true, 300, 200}}, c.from));
  // An aircraft added from the open list, then the scenery list opened for the choice.
  EDITOR_SLIDEOUT(g, *g.MENU2);
  step(5);
  EDITOR_NEW_PLANE(g, "DXXI");
  step(5);
  openLeftPanel();
  harness().press(*showing("SELECT SCENERY"));
  step(5);
  ASSERT_EQ(g.MENU2->x(), 1024 - 230);
  // Taken before the choice, to tell afterwards what was replaced and what was kept.
  auto container = g.CONTAINER;
  auto ground = g.BACKGROUND, clouds = g.CLOUDS;
  auto music = g.EDITOR_MUSIC;
  // Emptied so that the opening hint can be back only if the editor was built again.
  g.STORY = "";
  auto entry = g.SUBMENU3->getChildByName(c.value);
  ASSERT_TRUE(entry);
  // An entry far down the list would lie below the stage, where a press cannot reach it; this puts
  // it at y = 100.
  g.SUBMENU3->setY(100 - entry->y());  // scrolled into view
  harness().press(*entry);
  step(5);
  EXPECT_EQ((*slot(15))[0].at(c.field).toString(), c.value);
  EXPECT_EQ(g.CONTAINER != container, c.rebuilds);
  EXPECT_EQ(g.EDITOR_MUSIC != music, c.rebuilds);
  EXPECT_EQ(g.STORY == kOpeningHint, c.rebuilds);
  // The ground and the clouds are made anew for any choice, with or without a rebuild. They must
  // go in at the bottom of the world, at 0 and 1, or they would cover the aircraft.
  EXPECT_NE(g.BACKGROUND, ground);
  EXPECT_NE(g.CLOUDS, clouds);
  EXPECT_EQ(g.STAGE->getChildIndex(g.BACKGROUND.get()), 0);
  EXPECT_EQ(g.STAGE->getChildIndex(g.CLOUDS.get()), 1);
  EXPECT_EQ(g.MENU2->x(), 1024) << "the right panel is closed";
  EXPECT_EQ(g.ALLPLANES->size(), 2u) << "the added aircraft stays either way";
  if (c.rebuilds) {
    // 420 is the centre at 300 plus 20 % of the 600 px stage, the same place as on opening.
    EXPECT_EQ(plane("FK51")->localToGlobal({0, 0}).y, 420) << "the view is back on the player";
  }
}

// By the expected results THE_NETHERLANDS and DUNKIRK share their stripes, as do FRANCE and
// GERMANY, so a change within a pair keeps the editor. A new time or weather keeps it as well.
INSTANTIATE_TEST_SUITE_P(
    Choices, EditorScenery,
    ::testing::Values(SceneryCase{"THE_NETHERLANDS", "NORMANDY", mission::LOCATION, true},
                      SceneryCase{"GERMANY", "THE_NETHERLANDS", mission::LOCATION, true},
                      SceneryCase{"FRANCE", "GERMANY", mission::LOCATION, false},
                      SceneryCase{"THE_NETHERLANDS", "DUNKIRK", mission::LOCATION, false},
                      SceneryCase{"NORMANDY", "NIGHT", mission::TIME_OF_DAY, false},
                      SceneryCase{"THE_NETHERLANDS", "clouds3.png", mission::WEATHER, false}),
    [](const auto& info) { return wordsOf(std::string(info.param.from) + " to " + info.param.value); });

// The player opens the table here but is written after the other rows read from it; JU_52, added
// in the editor, comes after the player. Code that reads a written slot cannot expect the player
// first.
TEST_F(EditorTest, TheWriterPutsThePlayerLastAmongTheTablesRowsAndAddedOnesAfter) {
  GameRoot& g = game();
  open(16, table({{"FK51", true, 10, 20}, {"DXXI", false, 30, 40}, {"HE_100", false, 50, 60}}));
  EDITOR_NEW_PLANE(g, "JU_52");
  const FlyingObject* added = planes().back();
  EDITOR_GENERATE_LEVEL(g);
  rt::List written = slot(16);
  ASSERT_EQ(written->size(), 5u);
  EXPECT_EQ((*written)[0].at(mission::LOCATION).toString(), "THE_NETHERLANDS");
  const std::vector<std::vector<rt::Value>> rows = {{"DXXI", "COMPUTER", 30, 40},
                                                    {"HE_100", "COMPUTER", 50, 60},
                                                    {"FK51", "PLAYER", 10, 20},
                                                    {"JU_52", "COMPUTER", added->x(), added->y()}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row 0 is the header, so aircraft i stands at i + 1.
    const rt::List row = (*written)[i + 1].asList();
    ASSERT_EQ(row->size(), 4u) << i;
    // Compared as text, which covers names and numbers alike.
    for (std::size_t f = 0; f < 4; ++f) EXPECT_EQ((*row)[f].toString(), rows[i][f].toString()) << i << " " << f;
  }
}

TEST_F(EditorTest, DeleteAllThenQuitSavesAHeaderOnlySlot) {
  GameRoot& g = game();
  open(17, table({{"FK51", true, 300, 300}, {"DXXI", false, 500, 300}}));
  openLeftPanel();
  harness().press(*showing("DELETE ALL"));
  // The button does nothing yet but ask; the deletion waits for YES.
  ASSERT_TRUE(showing("DELETE ALL AIRCRAFT FROM THE STAGE?"));
  harness().press(*showing("YES"));
  EXPECT_TRUE(g.ALLPLANES->empty());
  EXPECT_EQ(g.STAGE->x(), 0);
  EXPECT_EQ(g.STAGE->y(), 0);
  // The header and both aircraft are still in the slot: deleting clears the stage, and leaving is
  // what writes the table.
  EXPECT_EQ(slot(17)->size(), 3u) << "the table waits for the writer";
  openLeftPanel();
  harness().press(*showing("QUIT"));
  ASSERT_TRUE(showing("GO BACK TO THE TITLESCREEN?"));
  harness().press(*showing("YES"));
  // Leaving takes a number of frames before the title stands and the world is gone.
  step(25);
  EXPECT_GE(logged("screen title"), 1);
  EXPECT_FALSE(g.STAGE);
  rt::Value saved = stored("LEVEL_EDITOR17");
  ASSERT_TRUE(saved.isList());
  EXPECT_EQ(saved.asList()->size(), 1u);
  EXPECT_TRUE(stored("bEditorSaved").truthy());
  CLOSE_TITLE(g);
}

// A player's click on the tab is held for a few frames: the panel slides in under the pointer,
// and the release lands on whichever of its buttons came to lie there.
TEST_F(EditorTest, TheReleaseOfTheTabsPressFiresNoButtonOfThePanel) {
  GameRoot& g = game();
  open(21, table({{"FK51", true, 300, 300}, {"DXXI", false, 500, 300}}));
  // Measured with the panel shut and reused for each round; once the panel slides in, this same
  // point lies over the panel's buttons.
  const rt::Point tab = harness().centreOf(*g.MENU1->getChildByName("EDITOR_TAB"));
  // After 1 and 3 frames the panel is still moving, after 8 it has long arrived, so the release
  // falls on different parts of it.
  for (int held : {1, 3, 8}) {
    SCOPED_TRACE(held);
    harness().pointerMove(tab.x, tab.y);
    harness().pointerDown(tab.x, tab.y);
    step(held);
    harness().pointerUp(tab.x, tab.y);
    step(5);
    EXPECT_FALSE(showing("DELETE ALL AIRCRAFT FROM THE STAGE?"));
    EXPECT_EQ(g.ALLPLANES->size(), 2u);
    // Shut again for the next click.
    EDITOR_SLIDEOUT(g, *g.MENU1);
    step(6);
  }
  // The counterpart: without it the checks above would also pass if the button never worked.
  openLeftPanel();
  harness().press(*showing("DELETE ALL"));
  EXPECT_TRUE(showing("DELETE ALL AIRCRAFT FROM THE STAGE?")) << "a click of the panel's own still fires";
}

class EditorLeaves : public EditorTest, public ::testing::WithParamInterface<TwoWays> {};

TEST_P(EditorLeaves, GoFlyAndQuitSaveTheChosenSceneryAndEverySlot) {
  GameRoot& g = game();
  const bool flies = GetParam().second;
  // Read from the game and from the save, as a test flight could disturb either of them.
  const double position = g.CINEMATICS_CNT;
  const rt::Value storedPosition = stored("CINEMATICS_CNT");
  // This slot is filled in memory and never opened, so it reaches the save only if leaving stores
  // all slots and not just the current one.
  g.setEditorSlot(2, table({{"DXXI", true, 0, 0}}));
  open(18, table({{"FK51", true, 300, 300}}));
  NEW_SCENERY(g, "DUSK", mission::TIME_OF_DAY);
  if (flies) {
    harness().press(*showing("FLY MISSION"));
    EXPECT_FALSE(g.EDITOR_MODE);
    EXPECT_TRUE(g.RETURN_TO_EDITOR);
    ASSERT_TRUE(g.PLAYER);
    // PLAYER was the view marker while editing; in flight it has to be the aircraft marked in the
    // slot.
    EXPECT_EQ(g.PLAYER->LNK, "FK51") << "the slot flies";
    EXPECT_TRUE(g.PLAYER->IS_PLAYER);
    EXPECT_FALSE(g.MENU1);
  } else {
    EDITOR_QUIT(g);
    step(25);
    EXPECT_GE(logged("screen title"), 1);
  }
  for (int n : {2, 18}) {
    rt::Value saved = stored("LEVEL_EDITOR" + std::to_string(n));
    ASSERT_TRUE(saved.isList()) << n;
    // A header and one aircraft in each of the two.
    EXPECT_EQ(saved.asList()->size(), 2u) << n;
  }
  // DUSK was chosen after opening, so finding it in the save shows that the edited header is
  // stored and not the one the slot came with.
  EXPECT_EQ(stored("LEVEL_EDITOR18").at(0).at(mission::TIME_OF_DAY).toString(), "DUSK");
  EXPECT_TRUE(stored("bEditorSaved").truthy());
  EXPECT_EQ(g.CINEMATICS_CNT, position) << "a test flight never moves the campaign position";
  EXPECT_EQ(stored("CINEMATICS_CNT").toString(), storedPosition.toString());
  // A test flight never reaches the title, so there is nothing to close.
  if (!flies) CLOSE_TITLE(g);
}

INSTANTIATE_TEST_SUITE_P(BothWays, EditorLeaves, ::testing::Values(TwoWays{"quit", false}, TwoWays{"go_fly", true}), nameOf);

TEST_F(EditorTest, TheTestFlightsQuitGoesBackToTheEditorWithTheFlownLayout) {
  GameRoot& g = game();
  open(19, table({{"FK51", true, 300, 300}}));
  // This aircraft is in no table yet; finding it after the flight shows that the layout was
  // written before take-off.
  EDITOR_NEW_PLANE(g, "HE_100");
  EDITOR_GO_FLY(g);
  ASSERT_TRUE(g.RETURN_TO_EDITOR);
  BACK_TO_EDITOR(g);
  step(25);
  EXPECT_TRUE(g.EDITOR_MODE);
  // Once for open() and once for the way back.
  EXPECT_EQ(logged("screen editor 19"), 2);
  EXPECT_EQ(g.ALLPLANES->size(), 2u);
  EXPECT_TRUE(plane("HE_100"));
}

TEST_F(EditorTest, DraggingTheWorldMovesTheViewAndTheNextAircraftStandsAtItsCentre) {
  GameRoot& g = game();
  open(25, table({}));
  EDITOR_NEW_PLANE(g, "JU_52");
  EDITOR_NEW_PLANE(g, "DXXI");
  // While this is set, a new aircraft looks for free space beside the others; dragging the world
  // has to clear it.
  ASSERT_TRUE(g.NEWPLN);
  const double worldX = g.STAGE->x();
  // A point above both aircraft, so that the press falls on the world. Moves of 2 px are slow
  // enough for it to follow the pointer instead of taking up speed.
  drag({600, 150}, 4, -2, 0);
  EXPECT_LT(g.STAGE->x(), worldX) << "the world follows the pointer";
  EXPECT_FALSE(g.NEWPLN);
  // Gives the marker a frame to return to the centre of the view before it is used as the place
  // for the next aircraft.
  step();
  EDITOR_NEW_PLANE(g, "FK51");
  EXPECT_EQ(planes()[2]->x(), std::floor(g.PLAYER->x() / 5) * 5) << "at the centre of the moved view";
  EXPECT_EQ(planes()[2]->y(), std::floor(g.PLAYER->y() / 5) * 5);
}

TEST_F(EditorTest, APressOnAnAircraftDragsItOrActsInTheMode) {
  GameRoot& g = game();
  open(26, table({{"FK51", true, 0, 0}, {"DXXI", false, 200, 0}}));
  FlyingObject* other = plane("DXXI");
  const double worldX = g.STAGE->x(), x = other->x();
  // Aimed at the picture, since the centre of the whole object would also take in its label.
  drag(harness().centreOf(*other->PLANE_BMP), 4, 2, 0);
  EXPECT_GT(other->x(), x) << "the aircraft is dragged";
  EXPECT_EQ(g.STAGE->x(), worldX) << "not the world behind it";
  EDITOR_DELETE(g);
  // The same press that dragged the aircraft before must now delete it. From here on it is looked
  // up by name, not through `other`.
  harness().press(*other->PLANE_BMP);
  EXPECT_FALSE(plane("DXXI"));
  EXPECT_EQ(g.EDITOR_Mode, "") << "the press ends the mode";
  EXPECT_EQ(g.STAGE->x(), worldX);
}

TEST_F(EditorTest, ADragFromAnEntryAddsItsAircraftAndFromAHeadingScrollsTheList) {
  GameRoot& g = game();
  open(27, table({}));
  openLeftPanel();
  harness().press(*showing("NEW AIRCRAFT"));
  step(5);
  ASSERT_EQ(g.MENU2->x(), 1024 - 230);
  const double listY = g.SUBMENU2->y();
  // A heading has no action of its own, so the press goes to the list, which moves up while its x
  // stays locked at 11.
  drag(harness().centreOf(*g.SUBMENU2->getChildByName("SIGN_DE_LNK")), 4, 0, -3);
  step();
  EXPECT_LT(g.SUBMENU2->y(), listY) << "a drag from a heading scrolls the list";
  EXPECT_EQ(g.SUBMENU2->x(), 11);
  EXPECT_TRUE(g.ALLPLANES->empty());
  FlyingObject* entry = nullptr;
  for (const auto& child : g.SUBMENU2->children())
    if (auto* p = dynamic_cast<FlyingObject*>(child.get()); p && p->LNK == "HE_100") entry = p;
  ASSERT_TRUE(entry);
  // Four moves would be too many for an entry if they counted as a scroll of the list. A drag that
  // begins on an entry must still add the aircraft.
  drag(harness().centreOf(*entry), 4, 0, -3);
  step(5);
  ASSERT_EQ(g.ALLPLANES->size(), 1u);
  EXPECT_EQ(planes()[0]->LNK, "HE_100");
  EXPECT_EQ(g.MENU2->x(), 1024) << "the panel closes";
}

TEST_F(EditorTest, TheSlotGridOpensTheLayoutThatWasFlown) {
  GameRoot& g = game();
  open(1, table({{"FK51", true, 300, 300}}));
  EDITOR_NEW_PLANE(g, "HE_100");
  harness().press(*showing("FLY MISSION"));
  ASSERT_TRUE(g.RETURN_TO_EDITOR);
  // Closes the flight as it stands, so that what the slot grid shows next depends on what was
  // saved when the flight began.
  leave();
  g.setEditorSlot(1, nullptr);  // what the title finds comes from the save
  TITLE_SCREEN(g);
  TITLE_EDITOR(g);
  // Sixty frames let the grid arrive before its buttons are looked for and pressed.
  step(60);
  auto grid = g.CONTAINER2->getChildByName(kSlotGridName);
  ASSERT_TRUE(grid);
  std::shared_ptr<EditorSlotButton> first;
  for (const auto& child : std::static_pointer_cast<rt::DisplayObjectContainer>(grid)->children())
    if (auto button = std::dynamic_pointer_cast<EditorSlotButton>(child); button && button->LEVEL == 1) first = button;
  ASSERT_TRUE(first);
  harness().press(*first);
  step(60);
  // The first is from open(), the second from the grid's button; no other slot is opened here that
  // the text could match.
  EXPECT_EQ(logged("screen editor 1"), 2);
  ASSERT_TRUE(g.ALLPLANES);
  EXPECT_EQ(g.ALLPLANES->size(), 2u);
  EXPECT_TRUE(plane("FK51") && plane("FK51")->IS_PLAYER);
  EXPECT_TRUE(plane("HE_100"));
}

// Produces a picture to look at. The checks cover the two panel positions; the image itself is not
// compared with anything.
TEST_F(EditorTest, BothPanelsOpenAsAPlayerSeesThem) {
  GameRoot& g = game();
  open(20, table({{"FK51", true, 0, 0}, {"DXXI", false, 80, -40}, {"HE_100", false, -120, -160}, {"JU_52", false, 150, 120}}));
  openLeftPanel();
  g.SUBMENU2->setVisible(true);
  // Slid in by the routine, as the buttons that open the right panel shut the left one.
  EDITOR_SLIDEOUT(g, *g.MENU2);
  step(30);
  EXPECT_EQ(g.MENU1->x(), 0);
  EXPECT_EQ(g.MENU2->x(), 1024 - 230);
  // The variable names a folder for the picture; without it the system's temporary folder is used.
  const char* dir = std::getenv("SKYREND_EDITOR_SHOTS");
  const std::filesystem::path folder = dir ? dir : std::filesystem::temp_directory_path();
  rt::writePngSurface(harness().screenshot(), (folder / "editor-both-panels.png").string());
}

}  // namespace
}  // namespace skyrend
