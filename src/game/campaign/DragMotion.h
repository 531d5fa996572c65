#pragma once
// The arithmetic of a draggable object: following the pointer on the grid, the glide after a
// fling, the grid snap, the editor world's bounds and view clamp, and the locks and limits that
// hold it. Positions are in the object's parent's coordinates, anchors in its own; no display
// objects here, so every rule can be stepped through by hand.
#include <optional>

#include "rt/geom/Point.h"

namespace skyrend::drag {

// One draggable's keys as the steps use them.
struct Body {
  rt::Point at{};             // x, y
  double rotation = 0;        // its own rotation, which the glide's direction is added to
  rt::Point point1{}, point2{};  // POINT1, the anchor; POINT2, the pointer at the last counted move
  std::optional<double> spd{};  // SPD: absent until the object is first dragged
  double ang = 0;             // ANG: 0 up, clockwise
  bool slow = false;          // SLOW: it follows the pointer directly
  double permSpd = 0;         // PERM_SPD: a constant vertical scroll
  std::optional<double> lockX{}, lockY{};             // LOCK_X, LOCK_Y holding a number
  std::optional<double> limitWidth{}, limitHeight{};  // with LIMIT_X / LIMIT_Y: the size that must cover the stage
  bool isWorld = false;                           // IS_STAGE: the editor's world layer
};

// What the steps know of the game around the body.
struct Rules {
  double grid = 5;      // DRAG_DROP_PRECISE
  double bounds = 5000; // BOUNDARIES
  double stageWidth = 0, stageHeight = 0;
  // The editor's view marker exists and the body is not one of its menu lists.
  bool inEditorView = false;
};

// What the second half of a frame did about the editor's view.
enum class View { Apart, Followed, Bounced };

// floor(c / grid) x grid, where a coordinate a hair below a grid line (the glide's sine and
// cosine are not exact) counts as on it.
double snapDown(double c, double grid);

// A pointer move while the body is dragged. False when the world layer lay beyond a bound: it is
// put back on the bound and sent gliding inward, the drag is over and nothing else happens.
bool pointerMoved(Body& body, rt::Point pointerOwn, rt::Point pointerInParent, const Rules& rules);

// The first half of a frame: the constant scroll, or one step of the glide. True when the glide
// has just been spent, so the body is to be anchored at the pointer again.
bool glide(Body& body);

// The second half: the grid, the editor view's clamp or the world's bounds, then the locks and
// the limits. Bounced: the world layer crossed a bound and the drag of it ends.
View settle(Body& body, const Rules& rules);

}  // namespace skyrend::drag
