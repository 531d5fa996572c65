// The arithmetic of dragging, stepped by hand: presses, moves, releases and frames on one object
// in a parent at the origin, unturned and unscaled, so that its own coordinates are the parent's
// less its position.
#include "game/campaign/DragMotion.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace skyrend {
namespace {

// One step of a script. Press and Move read `at`, Frames reads `frames`; the helpers below leave
// the unused member at zero, so run() can loop over `frames` after any action and does nothing for
// the other kinds.
struct Action {
  enum Kind { Press, Move, Release, Frames } kind;
  rt::Point at{};
  int frames = 0;
};
Action press(double x, double y) { return {Action::Press, {x, y}, 0}; }
Action move(double x, double y) { return {Action::Move, {x, y}, 0}; }
Action release() { return {Action::Release, {}, 0}; }
Action frames(int n) { return {Action::Frames, {}, n}; }

// The grid is 5 px unless a row asks for another; a 1 px grid lets the last small steps of a glide
// show up in the trace.
drag::Rules stage(double width, double height, bool editorView = false, double grid = 5) {
  return {.grid = grid, .stageWidth = width, .stageHeight = height, .inEditorView = editorView};
}

// Plays a script as the stage's handlers and the per-frame step do; the trace is the position
// after every move and every frame.
struct Play {
  drag::Body body{};
  drag::Rules rules{};
  rt::Point pointer{};
  bool dragged = false;
  std::vector<rt::Point> trace{};

  // The pointer in the object's own coordinates. With no turn and no scale this is a subtraction:
  // a pointer at 94 over a world at -4995 lies at 5089.
  rt::Point own(rt::Point p) const { return {p.x - body.at.x, p.y - body.at.y}; }
  // A press and a release add nothing to the trace, so a row expects one point for each Move and
  // one for each frame, in script order.
  void run(const std::vector<Action>& script) {
    for (const Action& a : script) {
      if (a.kind == Action::Press) {
        pointer = a.at;
        // The grab point is kept in the object's own coordinates, which is what lets a later move
        // tell how far the object has to travel to bring it back under the pointer.
        body.point1 = own(pointer);
        dragged = true;
      } else if (a.kind == Action::Move) {
        // Stored whether or not a drag is on, as frames played after a release still read it to
        // renew the grab point.
        pointer = a.at;
        if (dragged && !drag::pointerMoved(body, own(pointer), pointer, rules)) dragged = false;
        trace.push_back(body.at);
      } else if (a.kind == Action::Release) {
        dragged = false;
      }
      for (int f = 0; f < a.frames; ++f) {
        // Glide comes before settle, so a step past a limit is pulled back within the same frame:
        // the desk at -228 would go 52 px on to -280 and is traced at -270. A glide moves the
        // object under a resting pointer, hence the new grab point.
        if (drag::glide(body)) body.point1 = own(pointer);
        if (drag::settle(body, rules) == drag::View::Bounced) dragged = false;
        trace.push_back(body.at);
      }
    }
  }
};

drag::Body world(double x, double y) { return {.at = {x, y}, .isWorld = true}; }
// The lock equals the starting x, so a row shows any sideways drift as something other than 11.
// Without a height the list has no vertical limit.
drag::Body locked(double y, std::optional<double> listHeight = std::nullopt) {
  return {.at = {11, y}, .lockX = 11, .limitHeight = listHeight};
}
// Larger than the 480 x 320 stage it is played on, which leaves it room from 0 down to 480 - 750 =
// -270 across and 320 - 570 = -250 up.
drag::Body desk() { return {.limitWidth = 750, .limitHeight = 570}; }
// On a 600 px stage a list of 1000 may stand between 600 - 1000 = -400 and 0, so from -393 at -2 a
// frame the fourth step, to -401, is held at -400.
drag::Body scrolled(double y, double scroll) {
  drag::Body body = locked(y, 1000);
  body.spd = 3;  // slow enough for the grid and still gliding: neither may run while it scrolls
  body.ang = 180;
  body.permSpd = scroll;
  return body;
}

// A jump of the pointer does not carry the object along at once but becomes speed: 100 px gives
// steps of 20, 18, 16 and so on down to 2, together 110. In the editor the bounds for an aircraft
// are 5000 plus half the stage, 5512 across and 5300 down, with -4700 as the upper one.
TEST(DragMotion, FollowGlideGridBoundsLocksAndLimits) {
  const struct Case {
    const char* what;
    drag::Body body;
    drag::Rules rules;
    std::vector<Action> script;
    std::vector<rt::Point> trace;
    // Left empty where the final speed is not the point of the row; the check is then skipped.
    std::optional<double> speedAfter = std::nullopt;
    bool draggedAfter = false;
  } cases[] = {
      {"a slow drag follows on the grid with the grab point under the pointer and stays after the release",
       {},
       stage(1024, 600),
       {press(12, 7), move(16, 7), move(19, 8), move(23, 13), release(), frames(2)},
       {{0, 0}, {5, 0}, {10, 5}, {10, 5}, {10, 5}}},
      {"released at 100 it glides 110 px in 10 frames",
       {},
       stage(1024, 600),
       {press(0, 0), move(100, 0), release(), frames(11)},
       {{0, 0}, {20, 0}, {38, 0}, {54, 0}, {68, 0}, {80, 0}, {90, 0}, {98, 0}, {104, 0}, {108, 0}, {110, 0}, {110, 0}},
       0},
      {"released at 25 it glides 5, 3 and 1 px and 1 back (seen on a 1 px grid)",
       {},
       stage(1024, 600, false, 1),
       {press(0, 0), move(25, 0), release(), frames(5)},
       {{0, 0}, {5, 0}, {8, 0}, {9, 0}, {8, 0}, {8, 0}},
       0},
      {"released at 25 it is on the 5 px grid from the second frame, snapped toward lower coordinates",
       {},
       stage(1024, 600),
       {press(0, 0), move(25, 0), release(), frames(5)},
       {{0, 0}, {5, 0}, {5, 0}, {5, 0}, {0, 0}, {0, 0}},
       0},
      {"the world dragged past 5000 stops on the bound at the next move, the drag ends, it glides 110 px back",
       world(-4995, 0),
       stage(1024, 600, true),
       {press(100, 100), move(94, 100), move(90, 100), frames(11)},
       {{-5005, 0}, {-5000, 0}, {-4980, 0}, {-4962, 0}, {-4946, 0}, {-4932, 0}, {-4920, 0}, {-4910, 0}, {-4902, 0},
        {-4896, 0}, {-4892, 0}, {-4890, 0}, {-4890, 0}}},
      {"a frame that finds the world past a bound does the same",
       world(0, 4998),
       stage(1024, 600, true),
       {press(100, 100), move(100, 108), frames(11)},
       {{0, 5005}, {0, 5000}, {0, 4980}, {0, 4962}, {0, 4946}, {0, 4932}, {0, 4920}, {0, 4910}, {0, 4902}, {0, 4896},
        {0, 4892}, {0, 4890}}},
      {"an aircraft in the editor stays where the centre of the view can reach",
       {.at = {6000, -6000}},
       stage(1024, 600, true),
       {frames(1)},
       {{5512, -4700}}},
      {"a list locked at 11 keeps it through follow and glide",
       locked(0),
       stage(1024, 600),
       {press(20, 20), move(24, 27), move(20, 125), release(), frames(3)},
       {{11, 5}, {11, 5}, {11, 25}, {11, 43}, {11, 59}}},
      {"a held scroll button moves the list 2 px a frame, neither gliding nor snapped, until the limit holds it",
       scrolled(-393, -2),
       stage(1024, 600),
       {frames(5)},
       {{11, -395}, {11, -397}, {11, -399}, {11, -400}, {11, -400}}},
      {"scrolled the other way the list stops at 0", scrolled(-3, 2), stage(1024, 600), {frames(3)},
       {{11, -1}, {11, 0}, {11, 0}}},
      {"a list shorter than the stage stands at 0 from below", locked(150, 300), stage(1024, 600), {frames(1)},
       {{11, 0}}},
      {"a list shorter than the stage stands at 0 from above", locked(-400, 300), stage(1024, 600), {frames(1)},
       {{11, 0}}},
      {"the desk on 480 x 320 flung left glides to -270 and stops dead",
       desk(),
       stage(480, 320),
       {press(400, 300), move(100, 300), release(), frames(6)},
       {{0, 0}, {-60, 0}, {-118, 0}, {-174, 0}, {-228, 0}, {-270, 0}, {-270, 0}},
       0},
      {"flung up it glides to -250 and stops dead",
       desk(),
       stage(480, 320),
       {press(200, 300), move(200, 0), release(), frames(6)},
       {{0, 0}, {0, -60}, {0, -118}, {0, -174}, {0, -228}, {0, -250}, {0, -250}},
       0},
      {"flung right and down it stays at 0",
       desk(),
       stage(480, 320),
       {press(100, 100), move(400, 400), release(), frames(2)},
       {{0, 0}, {0, 0}, {0, 0}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play play{.body = c.body, .rules = c.rules};
    play.run(c.script);
    // Fatal on a mismatch, since the loop below indexes both traces by the expected length.
    ASSERT_EQ(play.trace.size(), c.trace.size());
    for (std::size_t i = 0; i < c.trace.size(); ++i) {
      EXPECT_NEAR(play.trace[i].x, c.trace[i].x, 1e-9) << "x at " << i;
      EXPECT_NEAR(play.trace[i].y, c.trace[i].y, 1e-9) << "y at " << i;
    }
    if (c.speedAfter) {
      EXPECT_EQ(play.body.spd, c.speedAfter);
    }
    // The two world rows have no release in their script, so a drag that is over at their end was
    // ended by the bound itself.
    EXPECT_EQ(play.dragged, c.draggedAfter);
  }
}

// Snapping goes down, not toward zero: -1 lands on -5. A value a hair under a line, such as 110 -
// 1e-12, counts as on it, as plain flooring would throw it back a whole step to 105.
TEST(DragMotion, TheGridSnapTakesRoundingNoiseAsOnTheLine) {
  const struct {
    double c, snapped;
  } cases[] = {{7, 5}, {-1, -5}, {-5, -5}, {110 - 1e-12, 110}, {-1e-15, 0}, {4.99, 0}};
  for (const auto& c : cases) EXPECT_EQ(drag::snapDown(c.c, 5), c.snapped) << c.c;
}

}  // namespace
}  // namespace skyrend
