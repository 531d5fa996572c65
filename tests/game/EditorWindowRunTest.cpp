// The level editor in a real window, dragged with the mouse as a player drags it: an aircraft
// dragged moves alone; the world follows a slow drag and stays where it is let go, glides on
// after a fling, and a fling toward the world's edge comes to rest short of the edge, pushed
// back; the right panel's aircraft and scenery lists scroll by a fling on a heading and glide on.
// Every move is measured from the window's pictures by likeness.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameWorld.h"
#include "UnlockedScreens.h"
#include "WindowRun.h"
#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/campaign/Editor.h"
#include "game/flight/FlyingObject.h"
#include "game/setup/Setup.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Missions.h"
#include "game/util/Geometry.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/store/SharedObject.h"
#include "support/XwdImage.h"

namespace skyrend {
namespace {

namespace fs = std::filesystem;
using testsupport::XwdImage;

constexpr int kWidth = 1024, kHeight = 600;
constexpr int kSlot = 1;
// Frames of the studio splash and of the pre-render pass, up to the title.
constexpr int kFramesToTitle = 200 + 85;

struct Placed {
  const char* lnk;
  double x, y;
};

// Three computer aircraft in view of the world's origin; the same three stand again 5000 px to
// their left, where the view of a world flung to its edge comes to rest.
const Placed kFormation[] = {{"JU_52", 600, 200}, {"HE_100", 560, 340}, {"DXXI", 800, 300}};
constexpr double kTwinOffset = -5000;

// The glide of a fling at `speed`: speed / 5 px in the first frame, 2 px less in each after.
double glideOf(double speed) {
  double way = 0;
  for (double s = speed; s > 0; s -= 10) way += s / 5;
  return way;
}

Area around(const rt::Rectangle& box, int margin = 4) {
  return {int(box.x) - margin, int(box.y) - margin, int(box.width) + 2 * margin, int(box.height) + 2 * margin};
}

Area unite(const std::vector<rt::Rectangle>& boxes) {
  rt::Rectangle all = boxes.front();
  for (const auto& box : boxes) all = all.unite(box);
  return around(all);
}

rt::Point centreOf(const rt::Rectangle& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

// A fling on one of the right panel's lists: the button of the left panel that shows it, and the
// heading pressed to fling it.
struct ListFling {
  rt::Point button;
  rt::Point heading;
  std::string headingName;
  double listHeight = 0;
};

// Where the editor's pieces stand in the window when slot 1 of the save opens: worked out by
// opening the same slot in a game of the test's own.
struct EditorLayout {
  std::vector<rt::Rectangle> planes;  // the formation near the world's origin
  rt::Rectangle radar, flyButton, tab, storyteller;
  Area rightList;  // the shown list, with the right panel open
  std::map<std::string, ListFling> lists;
};

// The save: every aircraft unlocked but all Dutch ones bar the first, and a single location, so
// that a second heading of each list stands inside the window.
rt::List unlocks(const GameRoot& g) {
  rt::List all = everyUnlock(g);
  bool first = true;
  for (const rt::Value& row : *g.AIRPLANES) {
    if (row.at(aircraft::NATION).toString() != "NL" || !in_array(row.at(aircraft::LNK), all)) continue;
    if (!first) std::erase(*all, row.at(aircraft::LNK));
    first = false;
  }
  for (int m = 1; m <= mission::kCount; ++m) {
    const rt::Value place = g.missionTable(std::to_string(m))->at(0).at(mission::LOCATION);
    if (place.toString() != "THE_NETHERLANDS") std::erase(*all, place);
  }
  return all;
}

// The slot: the formation and its twin, over the sea in fog, a quiet ground under the aircraft.
rt::List slotTable() {
  rt::List table = rt::makeList({rt::makeList({"ENGLISH_CHANNEL", "clouds4.png", "MIDDAY"})});
  for (double offset : {0.0, kTwinOffset})
    for (const Placed& p : kFormation) table->push_back(rt::makeList({p.lnk, "COMPUTER", p.x + offset, p.y}));
  return table;
}

// The first heading of the list whose centre leaves `room` above it in the window.
ListFling flingOn(const rt::DisplayObject* stage, rt::DisplayObjectContainer& list, rt::Point button, double room) {
  ListFling fling;
  fling.button = button;
  fling.listHeight = list.height();
  for (const auto& child : list.children()) {
    const std::string& name = child->name();
    if (!name.starts_with("SIGN_") || !name.ends_with("_LNK") || name == "SIGN_LOCATION_NAME_LNK") continue;
    const rt::Point centre = centreOf(child->getBounds(stage));
    if (centre.y < room || centre.y > kHeight - 40) continue;
    fling.heading = centre;
    fling.headingName = name;
    break;
  }
  return fling;
}

EditorLayout prepareSave(const fs::path& storage, double pull) {
  GameWorld world(kWidth, kHeight, storage);
  GameRoot& g = *world.g;
  GAME_SETUP(g);
  {
    auto store = rt::SharedObject::getLocal("skyrend_save");
    rt::RecordData& data = *store->data();
    data["UNLOCKED_ITEMS"] = unlocks(g);
    data["bEditorSaved"] = true;
    data["LEVEL_EDITOR" + std::to_string(kSlot)] = slotTable();
    store->flush();
  }
  world.harness().step(kFramesToTitle);
  CLOSE_TITLE(g);
  g.EDITOR_MODE = true;
  CREATE_LEVEL(g, "_EDITOR" + std::to_string(kSlot));
  world.harness().step();

  const rt::DisplayObject* stage = &world.harness().stage();
  EditorLayout layout;
  for (std::size_t i = 0; i < std::size(kFormation); ++i)
    layout.planes.push_back(g.ALLPLANES->at(i).as<FlyingObject>()->getBounds(stage));
  if (g.RADAR) layout.radar = g.RADAR->getBounds(stage);
  layout.flyButton = g.FLYBUTTON->getBounds(stage);
  layout.tab = g.MENU1->getChildByName("EDITOR_TAB")->getBounds(stage);
  // Both panels as they stand open.
  g.MENU1->setX(0);
  g.MENU2->setX(g.STAGEWIDTH - editor::kPanelWidth);
  const struct {
    const char* button;
    field::Layer& list;
  } shows[] = {{"NEW AIRCRAFT", g.SUBMENU2}, {"SELECT SCENERY", g.SUBMENU3}};
  for (const auto& show : shows) {
    const rt::Point button = centreOf(world.harness().findByText(show.button)->getBounds(stage));
    layout.lists[show.button] = flingOn(stage, *show.list, button, pull + 60);
  }
  layout.storyteller = g.STORYTELLER->getBounds(stage);
  layout.rightList = {int(g.SUBMENU2->getBounds(stage).x), 0, int(editor::kListWidth), kHeight};
  g.EDITOR_MODE = false;
  DESTROY_ALL(g);
  return layout;
}

class EditorWindowRun : public WindowRun {
 protected:
  // Opens slot 1 through the title's menu and the slot grid; `settled` is the editor once its
  // fade has lifted and `area` stands still.
  void openEditor(HostProcess& host, Area area, std::optional<XwdImage>& settled) {
    ASSERT_TRUE(host.waitForLog("API log:screen title", 120)) << host.log();
    // With no window manager the test console takes the keyboard focus when it opens, which
    // pauses the game; the pointer is captured during a press by the window holding the focus,
    // so a drag's release would reach the console. The game window takes the focus back first.
    ASSERT_TRUE(xdotool("Skyrend", "windowfocus %1"));
    if (host.log().find("GameDeactivate") != std::string::npos) {
      ASSERT_TRUE(host.waitForLog("notice mvwGameResumed", 30)) << host.log();
    }
    ASSERT_TRUE(clickUntilLogged(host, kWidth / 2, kHeight / 2, "API log:screen menu")) << host.log();
    const int editor = int(178.125 + 2 * 56.25 + 37.5);
    ASSERT_TRUE(clickUntilLogged(host, kWidth / 2, editor, "API log:screen slots 16")) << host.log();
    // The first slot of the 4 x 4 grid of 230 x 110 slots, spread evenly over the window.
    const double gapX = (kWidth - 4 * 230) / 5.0, gapY = (kHeight - 4 * 110) / 5.0;
    ASSERT_TRUE(clickUntilLogged(host, int(gapX + 115), int(gapY + 55), "API log:screen editor " + std::to_string(kSlot)))
        << host.log();
    // Building the editor holds the window a while; the black layer over it stays a second of
    // frames, then lifts: the editor stands once the area has changed, stood still a second and
    // is not the black layer's.
    settled = windowLook();
    ASSERT_TRUE(settled);
    do settled = watchMove(*settled, area, 60, 1).rest;
    while (settled && black(*settled, area));
    ASSERT_TRUE(settled) << "the editor never stood still";
  }

  // Whether every pixel of `area` in `shown` passes `test`.
  template <class Test>
  static bool everyPixel(const XwdImage& shown, Area area, Test test) {
    area = inside(area, shown);
    for (int y = area.top; y < area.top + area.height; ++y)
      for (int x = area.left; x < area.left + area.width; ++x)
        if (!test(x, y)) return false;
    return true;
  }
  static bool black(const XwdImage& shown, Area area) {
    return everyPixel(shown, area, [&](int x, int y) { return shown.at(x, y) == 0; });
  }

  // A look at the whole 1024 x 600 window.
  std::optional<XwdImage> windowLook() const {
    for (int attempt = 0; attempt < 10; ++attempt) {
      if (auto shown = look(); shown && shown->width == kWidth && shown->height == kHeight) return shown;
      ::usleep(100 * 1000);
    }
    return std::nullopt;
  }

  static bool sameIn(const XwdImage& a, const XwdImage& b, Area area) {
    return everyPixel(a, area, [&](int x, int y) { return a.at(x, y) == b.at(x, y); });
  }

  // Looks at the window as fast as it can until `area` has changed from `before` (when given) and
  // then stood still for `stillFor` seconds, within `seconds`: the first look and the one at rest,
  // none when it never came to rest.
  struct Move {
    std::optional<XwdImage> first, rest;
    int looks = 0;
  };
  Move watchMove(const XwdImage& before, Area area, double seconds = 20, double stillFor = 0.25) const {
    using Clock = std::chrono::steady_clock;
    struct Seen {
      XwdImage shown;
      Clock::time_point at;
    };
    std::deque<Seen> recent;
    Move move;
    bool changed = false;
    const auto end = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    const auto still = std::chrono::milliseconds(int(stillFor * 1000));
    while (Clock::now() < end) {
      auto shown = look();
      if (!shown || shown->width != kWidth || shown->height != kHeight) continue;
      const auto now = Clock::now();
      if (!move.first) move.first = shown;
      ++move.looks;
      changed = changed || !sameIn(before, *shown, area);
      if (!changed) continue;
      // The latest look old enough to compare with; older ones are not needed again.
      while (recent.size() > 1 && now - recent[1].at >= still) recent.pop_front();
      if (!recent.empty() && now - recent.front().at >= still &&
          sameIn(recent.front().shown, *shown, area)) {
        move.rest = shown;
        return move;
      }
      recent.push_back({*shown, now});
    }
    return move;
  }

  static std::string pointerTo(rt::Point at) {
    return "mousemove --window %1 " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y));
  }
  // A press at `from`, `steps` moves of (dx, dy) each 30 ms apart, and the release.
  bool drag(rt::Point from, int steps, int dx, int dy) const {
    std::string actions = pointerTo(from) + " mousedown 1";
    for (int i = 0; i < steps; ++i)
      actions += " sleep 0.03 mousemove_relative -- " + std::to_string(dx) + " " + std::to_string(dy);
    return xdotool("Skyrend", actions + " sleep 0.1 mouseup 1");
  }
  // A press at `from`, one jump of (dx, dy) and the release at once.
  bool fling(rt::Point from, int dx, int dy) const {
    return xdotool("Skyrend", pointerTo(from) + " mousedown 1 sleep 0.1 mousemove_relative -- " + std::to_string(dx) + " " +
                                  std::to_string(dy) + " mouseup 1");
  }
  // A click without a move during the press: captioned buttons take no drag.
  bool click(rt::Point at) const { return xdotool("Skyrend", pointerTo(at) + " sleep 0.1 click 1"); }

  HostProcess start() {
    return HostProcess(server_.display(), dir_.path(), {"--descriptor", descriptorWithoutOverlays().string(), "--seed", "3"});
  }
};

// Where a box stands after a shift.
rt::Rectangle moved(rt::Rectangle box, Shift by) {
  box.x += by.dx;
  box.y += by.dy;
  return box;
}

bool clearOf(rt::Point at, const std::vector<rt::Rectangle>& boxes) {
  return std::none_of(boxes.begin(), boxes.end(), [&](const rt::Rectangle& box) {
    return at.x > box.x - 10 && at.x < box.right() + 10 && at.y > box.y - 10 && at.y < box.bottom() + 10;
  });
}

// A drag on an aircraft moves it, and the others stay: the world did not move. A slow drag on
// the world moves the view with the pointer, and it stays where it is let go; a fling glides on
// after the release, further than the pointer went, and stops; a fling far toward the world's
// edge comes to rest 110 px short of the edge: there the formation's twin stands where the
// formation stood at the start, moved back 110 px.
TEST_F(EditorWindowRun, TheWorldAndAnAircraftFollowDragsAndTheWorldGlidesAndBouncesOffItsEdge) {
  constexpr int kPull = 200, kSlowSteps = 30, kStep = 4;
  const EditorLayout layout = prepareSave(dir_.path() / "storage", kPull);
  // Presses on the world: left of the formation and right of it, clear of the HUD, and low on
  // the left, clear of the formation once it has been flung left.
  const rt::Point emptyLeft{100, 120}, emptyRight{kWidth - 150, 120}, emptyLow{100, 420};
  std::vector<rt::Rectangle> pieces = layout.planes;
  pieces.insert(pieces.end(), {layout.radar, layout.flyButton, layout.tab});
  for (const rt::Point& press : {emptyLeft, emptyRight, emptyLow}) ASSERT_TRUE(clearOf(press, pieces)) << press.x << " " << press.y;
  HostProcess host = start();
  std::vector<rt::Rectangle> planes = layout.planes;
  const Area formation = unite(planes);
  std::optional<XwdImage> start;
  openEditor(host, formation, start);
  if (HasFatalFailure()) return;
  keepLook(*start, "editor-start");

  // The first aircraft, dragged left slowly by its middle.
  ASSERT_TRUE(drag(centreOf(planes[0]), 25, -kStep, 0));
  const auto dragged = watchMove(*start, formation).rest;
  ASSERT_TRUE(dragged) << "the aircraft never came to rest";
  keepLook(*dragged, "editor-aircraft-dragged");
  // Over the sea and the fog, which stand still, only what changed tells where things went.
  const Mask moves = changed(*start, *dragged);
  const Shift plane = areaShift(*start, *dragged, around(planes[0]), 25 * kStep + 30, 20, 2, moves);
  EXPECT_NEAR(plane.dx, -25 * kStep, 5) << "the aircraft follows the pointer";
  EXPECT_EQ(plane.dy, 0);
  for (std::size_t i = 1; i < planes.size(); ++i) {
    const Shift other = areaShift(*start, *dragged, around(planes[i]), 20, 20, 2, moves);
    EXPECT_TRUE(other.dx == 0 && other.dy == 0) << i << ": only the pressed aircraft moves, not the world: " << other.dx
                                                << " " << other.dy;
  }
  planes[0] = moved(planes[0], plane);

  // The world, dragged slowly right, follows the pointer and stays where it is let go.
  ASSERT_TRUE(clearOf(emptyLeft, planes));
  ASSERT_TRUE(drag(emptyLeft, kSlowSteps, kStep, 0));
  const auto followed = watchMove(*dragged, unite(planes)).rest;
  ASSERT_TRUE(followed) << "the world never came to rest";
  keepLook(*followed, "editor-world-dragged");
  const Shift world =
      areaShift(*dragged, *followed, unite(planes), kSlowSteps * kStep + 40, 10, 2, changed(*dragged, *followed));
  EXPECT_NEAR(world.dx, kSlowSteps * kStep, 5) << "the world follows the pointer";
  EXPECT_EQ(world.dy, 0);
  // The aircraft's own pixels, before the world moved and after: a glide makes the sea and the
  // fog drift a little, so only these tell where the world went.
  const Mask aircraftBefore = movedBy(*dragged, *followed, world);
  const Mask aircraft = movedBy(*followed, *dragged, {-world.dx, -world.dy});
  for (auto& box : planes) box = moved(box, world);

  // A fling left: the world glides on after the release, further than the pointer went.
  const double flung = glideOf(kPull);
  ASSERT_TRUE(clearOf(emptyRight, planes));
  ASSERT_TRUE(fling(emptyRight, -kPull, 0));
  const Move glide = watchMove(*followed, unite(planes));
  ASSERT_TRUE(glide.rest) << "the world never came to rest after " << glide.looks << " looks";
  keepLook(*glide.first, "editor-world-gliding");
  keepLook(*glide.rest, "editor-world-glided");
  const int reach = int(flung) + 40;
  const Shift rest = areaShift(*followed, *glide.rest, unite(planes), reach, 10, 2, aircraft);
  EXPECT_NEAR(rest.dx, -flung, 10) << "the glide of a fling of " << kPull << " px";
  EXPECT_EQ(rest.dy, 0);
  const Shift early = areaShift(*followed, *glide.first, unite(planes), reach, 10, 2, aircraft);
  EXPECT_GT(early.dx, rest.dx) << "the world moved on after the first look, " << glide.looks << " looks in all";
  for (auto& box : planes) box = moved(box, rest);

  // A fling right as hard as the window allows would glide the world far past its edge. It
  // comes to rest where the formation's twin stands 110 px left of where the formation stood
  // before the world was first dragged: back inside from the edge by the glide of its bounce.
  // The first aircraft was dragged off its place in the formation, so the others tell it.
  constexpr int kHard = 800;
  ASSERT_GT(glideOf(kHard) + rest.dx + world.dx, -kTwinOffset);
  ASSERT_TRUE(clearOf(emptyLow, planes));
  ASSERT_TRUE(fling(emptyLow, kHard, 0));
  const auto edge = watchMove(*glide.rest, formation).rest;
  ASSERT_TRUE(edge) << "the world never came to rest at the edge";
  keepLook(*edge, "editor-world-at-the-edge");
  const Shift back = areaShift(*dragged, *edge, unite({layout.planes[1], layout.planes[2]}), 160, 10, 2, aircraftBefore);
  EXPECT_NEAR(back.dx, -glideOf(100), 5) << "pushed back inside from the edge";
  EXPECT_EQ(back.dy, 0);
}

// Each list of the right panel, shown by its button on the left panel, scrolls by a fling on one
// of its headings: up, further than the pointer went, gliding on after the release.
TEST_F(EditorWindowRun, BothListsOfTheRightPanelScrollByAFlingOnAHeadingAndGlide) {
  constexpr int kPull = 150;
  const EditorLayout layout = prepareSave(dir_.path() / "storage", kPull);
  const double glide = glideOf(kPull);
  const int reach = int(glide) + 40;
  // Where the panels show, between the radar and the storyteller, which types its hint until the
  // first press on a panel.
  const int top = int(layout.radar.bottom()) + 5, bottom = int(layout.storyteller.y) - 5;
  const Area leftPanel{0, top, int(editor::kPanelWidth), bottom - top};
  const Area rightPanel{layout.rightList.left, top, layout.rightList.width, bottom - top};
  // Where a list that moved up by up to `reach` still shows what it showed before.
  const Area staying{layout.rightList.left, reach, layout.rightList.width, kHeight - reach};
  HostProcess host = start();
  std::optional<XwdImage> before;
  openEditor(host, leftPanel, before);
  if (HasFatalFailure()) return;
  for (const char* button : {"NEW AIRCRAFT", "SELECT SCENERY"}) {
    SCOPED_TRACE(button);
    const ListFling& list = layout.lists.at(button);
    ASSERT_FALSE(list.headingName.empty()) << "no heading with room above it";
    ASSERT_GT(list.listHeight - kHeight, glide + 10) << "the list is too short to glide";
    // The tab opens the left panel (and shuts the right one); a click may come before the
    // editor takes it on a loaded machine.
    std::optional<XwdImage> open;
    for (int attempt = 0; attempt < 5 && !open; ++attempt) {
      ASSERT_TRUE(click(centreOf(layout.tab)));
      open = watchMove(*before, leftPanel, 5).rest;
    }
    ASSERT_TRUE(open) << "the tab opens the left panel";
    ASSERT_TRUE(click(list.button));
    const auto shown = watchMove(*open, rightPanel).rest;
    ASSERT_TRUE(shown) << "the button shows the list";
    keepLook(*shown, "editor-list-" + list.headingName);

    ASSERT_TRUE(fling(list.heading, 0, -kPull));
    const Move flung = watchMove(*shown, rightPanel);
    ASSERT_TRUE(flung.rest) << "the list never came to rest after " << flung.looks << " looks";
    keepLook(*flung.rest, "editor-list-" + list.headingName + "-flung");
    const Shift rest = areaShift(*shown, *flung.rest, staying, 0, reach);
    EXPECT_NEAR(rest.dy, -glide, 10) << "the glide of a fling of " << kPull << " px";
    const Shift early = areaShift(*shown, *flung.first, staying, 0, reach);
    EXPECT_GT(early.dy, rest.dy) << "the list moved on after the first look, " << flung.looks << " looks in all";
    before = flung.rest;
  }
}

}  // namespace
}  // namespace skyrend
