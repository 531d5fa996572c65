/*
 * Gives a container its own drawing and lets it follow the pointer. Dragging runs on one
 * process-wide record: startDrag fills it, updateDrag moves the sprite from it, and stopDrag
 * clears it only when called on the sprite being dragged. The property methods handle the sprite's
 * own names and pass the rest to the container.
 */
#include "rt/display/Sprite.h"

#include <algorithm>

#include "rt/display/Stage.h"
#include "rt/render/VectorRaster.h"

namespace rt {
namespace {

struct Drag {
  std::weak_ptr<DisplayObject> sprite;
  bool lockCenter = false;
  bool bounded = false;
  Rectangle bounds;
  Point offset;  // origin minus pointer, in the parent's space
};

Drag& currentDrag() {
  static Drag d;
  return d;
}

}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

bool Sprite::hitTestContent(const Point& local, bool shapeFlag) const {
  return shapeFlag ? graphics_.hitTest(local.x, local.y) : graphics_.bounds(true).containsPoint(local);
}

bool Sprite::renderContent(const RenderRequest& request, ContentRaster& out) {
  return rasteriseGraphics(graphics_, request, cache_, out);
}

void Sprite::startDrag(bool lockCenter, const Rectangle* bounds) {
  Drag& d = currentDrag();
  // Held weakly, so a drag doesn't keep its sprite alive; starting another drag simply replaces
  // the record.
  d.sprite = self();
  d.lockCenter = lockCenter;
  d.bounded = bounds != nullptr;
  d.bounds = bounds ? *bounds : Rectangle{};
  d.offset = {};
  // Without lockCenter the grab distance is kept: x 50 with the pointer at 70 gives offset -20, so
  // moving the pointer to 100 puts x at 80.
  if (!lockCenter && parent()) {
    Stage* s = stage();
    Point pointer = parent()->globalToLocal(s ? s->pointer() : Point{});
    d.offset = {x() - pointer.x, y() - pointer.y};
  }
  // Applies the bounds and centre lock at once instead of waiting for the next pointer move.
  if (Stage* s = stage()) updateDrag(s->pointer().x, s->pointer().y);
}

void Sprite::stopDrag() {
  Drag& d = currentDrag();
  if (d.sprite.lock().get() == this) d.sprite.reset();
}

// The cast holds because only startDrag stores a sprite in the record.
Sprite* Sprite::dragged() { return static_cast<Sprite*>(currentDrag().sprite.lock().get()); }

void Sprite::updateDrag(double stageX, double stageY) {
  Drag& d = currentDrag();
  auto sprite = std::static_pointer_cast<Sprite>(d.sprite.lock());
  if (!sprite) return;
  Point p = sprite->parent() ? sprite->parent()->globalToLocal({stageX, stageY}) : Point{stageX, stageY};
  double nx = p.x + d.offset.x, ny = p.y + d.offset.y;
  if (d.bounded) {
    Rectangle b = d.bounds;
    // std::clamp needs low <= high, so negative sizes are flipped: x 100 with width -40 becomes 60
    // to 100.
    if (b.width < 0) b = Rectangle::fromEdges(b.right(), b.y, b.x, b.bottom());
    if (b.height < 0) b = Rectangle::fromEdges(b.x, b.bottom(), b.right(), b.y);
    nx = std::clamp(nx, b.left(), b.right());
    ny = std::clamp(ny, b.top(), b.bottom());
  }
  sprite->setX(nx);
  sprite->setY(ny);
  sprite->dropTarget_.reset();
  if (Stage* s = sprite->stage()) {
    // The object under the pointer, looking past the dragged sprite itself.
    bool wasVisible = sprite->visible();
    sprite->setVisible(false);
    for (auto& o : s->getObjectsUnderPoint(stageX, stageY)) {
      sprite->dropTarget_ = o;
      break;
    }
    // Puts back the earlier state, as a sprite that was already hidden must stay hidden.
    sprite->setVisible(wasVisible);
  }
}

Value Sprite::getProperty(const std::string& n) const {
  if (n == "buttonMode") return buttonMode_;
  if (n == "useHandCursor") return useHandCursor_;
  if (n == "dropTarget") {
    auto t = dropTarget_.lock();
    return t ? Value(t) : Value();
  }
  return DisplayObjectContainer::getProperty(n);
}

void Sprite::setProperty(const std::string& n, const Value& v) {
  if (n == "buttonMode") return setButtonMode(v.truthy());
  if (n == "useHandCursor") return setUseHandCursor(v.truthy());
  DisplayObjectContainer::setProperty(n, v);
}

bool Sprite::hasProperty(const std::string& n) const {
  return n == "buttonMode" || n == "useHandCursor" || n == "dropTarget" || DisplayObjectContainer::hasProperty(n);
}

}  // namespace rt
