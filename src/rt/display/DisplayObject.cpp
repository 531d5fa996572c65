/*
 * Keeps a display object's transform, answers questions about its place in the tree and exposes
 * its properties by name. Rotation and scale exist both as fields and inside matrix_: their
 * setters rebuild the matrix, and setMatrix derives the fields again. Conversions between spaces
 * walk parent_ up to the root, and the bounds and hit tests build on them.
 */
#include "rt/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "rt/display/BitmapFilter.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"
#include "rt/render/RenderContent.h"

namespace rt {
namespace {

unsigned nextInstanceNumber() {
  static unsigned n = 0;
  return ++n;
}

// fmod keeps the sign, so 270 becomes -90 and -190 becomes 170, while 180 and -180 both stay.
double normalizedDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return r;
}

}  // namespace

DisplayObject::DisplayObject() : name_("instance" + std::to_string(nextInstanceNumber())), props_(makeRecord()) {}

DisplayObject::~DisplayObject() {
  // maskUsers_ counts the objects that use this one as their mask, so each user must take itself
  // off again.
  if (mask_) --mask_->maskUsers_;
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

// Leaves the translation alone. A skew given through setMatrix is lost here, since c and d are
// rebuilt from the rotation and scaleY. Example: scaleX 2 at 90 degrees gives a 0 and b 2.
void DisplayObject::updateMatrixFromFields() {
  double rad = rotation_ * std::numbers::pi / 180.0;
  double cs = std::cos(rad), sn = std::sin(rad);
  matrix_.a = scaleX_ * cs;
  matrix_.b = scaleX_ * sn;
  matrix_.c = -scaleY_ * sn;
  matrix_.d = scaleY_ * cs;
}

void DisplayObject::setRotation(double degrees) {
  if (!std::isfinite(degrees)) return;
  rotation_ = normalizedDegrees(degrees);
  updateMatrixFromFields();
}

void DisplayObject::setScaleX(double v) {
  if (std::isnan(v)) return;
  scaleX_ = v;
  updateMatrixFromFields();
}

void DisplayObject::setScaleY(double v) {
  if (std::isnan(v)) return;
  scaleY_ = v;
  updateMatrixFromFields();
}

void DisplayObject::setMatrix(const Matrix& m) {
  matrix_ = m;
  double rad = std::atan2(m.b, m.a);
  rotation_ = rad * 180.0 / std::numbers::pi;
  scaleX_ = std::hypot(m.a, m.b);
  // Measures the y axis against the perpendicular of the x axis; a negative value means the matrix
  // mirrors. scaleX is never negative, so a horizontal flip (a -1, d 1) reads back as rotation 180
  // with scaleY -1.
  double along = m.d * std::cos(rad) - m.c * std::sin(rad);
  scaleY_ = std::copysign(std::hypot(m.c, m.d), along);
}

// The object's own transform counts whether or not it has a parent.
double DisplayObject::width() const { return matrix_.transformRect(localBounds(true)).width; }
double DisplayObject::height() const { return matrix_.transformRect(localBounds(true)).height; }

void DisplayObject::setWidth(double v) {
  double w = localBounds(true).width;
  // The scale is relative to the unscaled content: 100 on content 50 wide gives 2. Without any
  // width no scale could reach the value, so the call is ignored.
  if (w > 0 && std::isfinite(v)) setScaleX(v / w);
}

void DisplayObject::setHeight(double v) {
  double h = localBounds(true).height;
  if (h > 0 && std::isfinite(v)) setScaleY(v / h);
}

void DisplayObject::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::exchange(name_, std::move(name));
  // The new name is already in place when the parent is told.
  if (parent_) parent_->onChildRenamed(this, old);
}

void DisplayObject::setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& filters) {
  filters_.clear();
  // Clones are stored and null entries dropped, so the list may be shorter than the one passed in.
  for (const auto& f : filters)
    if (f) filters_.push_back(f->clone());
  ++filtersGeneration_;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask.get() == this) return;
  // The old mask is released before the new one is counted, so setting the same mask again leaves
  // its count unchanged.
  if (mask_) --mask_->maskUsers_;
  mask_ = std::move(mask);
  if (mask_) ++mask_->maskUsers_;
}

void DisplayObject::setScrollRect(const Rectangle* r) {
  hasScrollRect_ = r != nullptr;
  scrollRect_ = r ? *r : Rectangle{};
}

Matrix DisplayObject::placementMatrix() const {
  if (!hasScrollRect_) return matrix_;
  // The shift comes before the object's own matrix, so the scroll rectangle's corner lands on the
  // object's origin: with a corner at (30, 40), content at (30, 40) moves to (0, 0).
  return Matrix{1, 0, 0, 1, -scrollRect_.x, -scrollRect_.y} * matrix_;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = placementMatrix();
  // The left matrix applies first, so the walk goes from the object outwards.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = m * p->placementMatrix();
  return m;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
  ColorTransform ct = colorTransform_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    ColorTransform outer = p->colorTransform_;
    // The parent's transform takes the accumulated inner one, so the result runs from child to
    // ancestor.
    outer.concat(ct);
    ct = outer;
  }
  return ct;
}

// Null unless the topmost ancestor is a Stage.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(root()); }

DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<DisplayObject*>(o);
}

Rectangle DisplayObject::localBounds(bool withStrokes) const {
  // A scroll rectangle replaces the content's bounds, even where the content is smaller or larger.
  return hasScrollRect_ ? scrollRect_ : subtreeBounds(withStrokes);
}

Rectangle DisplayObject::boundsIn(const DisplayObject* target, bool withStrokes) const {
  Rectangle local = localBounds(withStrokes);
  if (target == this) return local;
  Matrix toTarget = concatenatedMatrix();
  // Goes through global space and back down into the target's. A null target leaves the result in
  // global space.
  if (target) toTarget = toTarget * target->concatenatedMatrix().inverted();
  // A zero-size rectangle is moved as a point, so it keeps its position and stays zero-size.
  if (local.isEmpty() && local.width == 0 && local.height == 0) {
    Point p = toTarget.transformPoint(local.topLeft());
    return {p.x, p.y, 0, 0};
  }
  return toTarget.transformRect(local);
}

// Null here means the object's own space, unlike in boundsIn.
Rectangle DisplayObject::getBounds(const DisplayObject* target) const { return boundsIn(target ? target : this, true); }
Rectangle DisplayObject::getRect(const DisplayObject* target) const { return boundsIn(target ? target : this, false); }

Point DisplayObject::localToGlobal(const Point& local) const { return concatenatedMatrix().transformPoint(local); }
Point DisplayObject::globalToLocal(const Point& global) const {
  return concatenatedMatrix().inverted().transformPoint(global);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  // Without the shape flag the point is tested against the bounding box in the root's space; with
  // it, the point is brought into local space and tested against the subtree.
  if (!shapeFlag) return getBounds(root()).contains(stageX, stageY);
  return hitsSubtree(globalToLocal({stageX, stageY}), true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  // Both boxes are measured in this object's root space so that they can be compared.
  const DisplayObject* space = root();
  return getBounds(space).intersects(other.getBounds(space));
}

bool DisplayObject::hitTestContent(const Point& local, bool) const {
  return contentBounds(true).containsPoint(local);
}

bool DisplayObject::renderContent(const RenderRequest&, ContentRaster&) { return false; }

void DisplayObject::releaseRenderCaches() {
  tintCache_.reset();
  layerCache_.reset();
  releaseContentRaster();
  // Recurses, so the whole subtree gives up its caches.
  if (auto* container = asContainer())
    for (const auto& child : container->children()) child->releaseRenderCaches();
}

double DisplayObject::mouseX() const {
  Stage* s = stage();
  // Gives 0 while the object is not on a stage.
  return s ? globalToLocal(s->pointer()).x : 0;
}

double DisplayObject::mouseY() const {
  Stage* s = stage();
  return s ? globalToLocal(s->pointer()).y : 0;
}

Value DisplayObject::getProperty(const std::string& n) const {
  if (n == "x") return x();
  if (n == "y") return y();
  if (n == "alpha") return alpha();
  if (n == "visible") return visible();
  if (n == "name") return name();
  if (n == "rotation") return rotation();
  if (n == "scaleX") return scaleX();
  if (n == "scaleY") return scaleY();
  if (n == "width") return width();
  if (n == "height") return height();
  if (n == "mouseX") return mouseX();
  if (n == "mouseY") return mouseY();
  if (n == "cacheAsBitmap") return cacheAsBitmap();
  if (n == "parent") return parent_ ? Value(parent_->self()) : Value();
  if (n == "stage") {
    Stage* s = stage();
    return s ? Value(s->self()) : Value();
  }
  if (n == "root") return Value(root()->self());
  if (n == "mask") return Value(mask_);
  // Built-in names are matched first; others come from the object's own record, and an unknown
  // name gives an empty Value.
  auto it = props_->find(n);
  return it == props_->end() ? Value() : it->second;
}

void DisplayObject::setProperty(const std::string& n, const Value& v) {
  if (n == "x") return setX(v.toNumber());
  if (n == "y") return setY(v.toNumber());
  if (n == "alpha") return setAlpha(v.toNumber());
  if (n == "visible") return setVisible(v.truthy());
  if (n == "name") return setName(v.toString());
  if (n == "rotation") return setRotation(v.toNumber());
  if (n == "scaleX") return setScaleX(v.toNumber());
  if (n == "scaleY") return setScaleY(v.toNumber());
  if (n == "width") return setWidth(v.toNumber());
  if (n == "height") return setHeight(v.toNumber());
  if (n == "cacheAsBitmap") return setCacheAsBitmap(v.truthy());
  if (n == "mask") return setMask(v.as<DisplayObject>());
  // Stands before the record is written, so these names never end up as dynamic properties.
  if (n == "mouseX" || n == "mouseY" || n == "parent" || n == "stage" || n == "root")
    throw ReferenceError("Cannot assign to a read-only property " + n + ".", 1074);
  (*props_)[n] = v;
}

bool DisplayObject::hasProperty(const std::string& n) const {
  // Must list the names getProperty answers itself, or a built-in property would be reported as
  // absent.
  static const char* const kFields[] = {"x",      "y",      "alpha",  "visible", "name",          "rotation",
                                        "scaleX", "scaleY", "width",  "height",  "mouseX",        "mouseY",
                                        "parent", "stage",  "root",   "mask",    "cacheAsBitmap"};
  for (const char* f : kFields)
    if (n == f) return true;
  return props_->count(n) > 0;
}

}  // namespace rt
