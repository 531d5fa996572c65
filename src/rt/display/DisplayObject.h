#pragma once
// A node of the display tree: placement (x, y, rotation, scale), alpha, visibility, colour
// transform, filters, mask, bounds, coordinate conversion and hit tests. Owned by
// std::shared_ptr (make it with std::make_shared); the parent is a raw back pointer that the
// parent clears when the child leaves. Events bubble to the parent.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"
#include "rt/geom/ColorTransform.h"
#include "rt/geom/Matrix.h"
#include "rt/geom/Rectangle.h"
#include "rt/value/Value.h"

namespace rt {

class DisplayObjectContainer;
class InteractiveObject;
class Stage;
class BitmapFilter;
struct RenderRequest;
struct ContentRaster;
struct TintCache;
struct LayerCache;

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::string className() const override { return "DisplayObject"; }
  EventDispatcher* eventParent() const override;

  // Placement. Rotation is in degrees, clockwise, kept in -180..180.
  double x() const { return matrix_.tx; }
  double y() const { return matrix_.ty; }
  // NaN leaves the placement as it was, so one bad value cannot poison the bounds and hits.
  void setX(double v) {
    if (!std::isnan(v)) matrix_.tx = v;
  }
  void setY(double v) {
    if (!std::isnan(v)) matrix_.ty = v;
  }
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  // Width and height of the bounds in the parent's space; setting one rescales the object.
  double width() const;
  double height() const;
  // Virtual so that objects whose size is a box (text fields) set the box instead of the scale.
  virtual void setWidth(double v);
  virtual void setHeight(double v);

  double alpha() const { return colorTransform_.alphaMultiplier; }
  void setAlpha(double v) {
    if (!std::isnan(v)) colorTransform_.alphaMultiplier = v;
  }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  const std::string& name() const { return name_; }
  void setName(std::string name);

  // The local-to-parent matrix; setting it also updates scale and rotation.
  const Matrix& matrix() const { return matrix_; }
  void setMatrix(const Matrix& m);
  // The local-to-parent matrix with the scroll rectangle's offset applied first.
  Matrix placementMatrix() const;
  // Local to stage (or to the top of the tree when off stage).
  Matrix concatenatedMatrix() const;
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
  // This transform concatenated with every ancestor's.
  ColorTransform concatenatedColorTransform() const;

  // Setting keeps copies, so a filter changed afterwards takes effect only when set again, as in
  // the classic runtime.
  const std::vector<std::shared_ptr<BitmapFilter>>& filters() const { return filters_; }
  void setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& filters);
  unsigned filtersGeneration() const { return filtersGeneration_; }
  // Only the parts of this object under the mask's filled area are drawn; the mask itself is not.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  bool isMask() const { return maskUsers_ > 0; }
  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }
  // Shown only through this rectangle of local space, placed at the origin.
  const Rectangle* scrollRect() const { return hasScrollRect_ ? &scrollRect_ : nullptr; }
  void setScrollRect(const Rectangle* r);

  DisplayObjectContainer* parent() const { return parent_; }
  // The stage this object is on, or nullptr.
  Stage* stage() const;
  // The top-most container above this object (itself when it has no parent).
  DisplayObject* root() const;
  // The shared pointer that owns this object, or nullptr when none does.
  std::shared_ptr<DisplayObject> self() const {
    return std::static_pointer_cast<DisplayObject>(std::const_pointer_cast<Object>(weak_from_this().lock()));
  }

  // Bounds in the target's coordinate space (nullptr: this object's own). getRect leaves strokes out.
  Rectangle getBounds(const DisplayObject* target) const;
  Rectangle getRect(const DisplayObject* target) const;
  Point localToGlobal(const Point& local) const;
  Point globalToLocal(const Point& global) const;
  // A stage point against the bounds, or with shapeFlag against the drawn shapes (transparent fills count).
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;

  // Named properties the program puts on this object.
  const Record& props() const { return props_; }
  // Reaches x, y, alpha, visible, name, rotation, scaleX, scaleY, width, height, mouseX,
  // mouseY, parent, stage, root and the props record.
  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;

  // The pointer position in local coordinates, from the stage's last known pointer position.
  double mouseX() const;
  double mouseY() const;

  // Bounds of content and children in local space (the scroll rectangle when there is one).
  Rectangle localBounds(bool withStrokes) const;

  // --- Content, for subclasses (see rt/render/RenderContent.h) ---
  // Bounds of this object's own drawing in local space, without children.
  virtual Rectangle contentBounds(bool withStrokes) const { return {}; }
  // Whether a local point hits this object's own drawing (shape-accurate when shapeFlag).
  virtual bool hitTestContent(const Point& local, bool shapeFlag) const;
  // Supplies this object's own pixels for one frame; false when it draws nothing.
  virtual bool renderContent(const RenderRequest& request, ContentRaster& out);
  // Counts changes to the drawn content, so raster caches know when to redo their work.
  virtual unsigned contentGeneration() const { return 0; }
  // Drops the raster renderContent keeps.
  virtual void releaseContentRaster() {}

  // The renderer's colour-transformed copy of this object's raster, and its filtered layer.
  std::shared_ptr<TintCache>& tintCache() { return tintCache_; }
  std::shared_ptr<LayerCache>& layerCache() { return layerCache_; }
  // Lets go of every raster the renderer keeps for this object and its subtree; they are made
  // again when next drawn. Called when the object leaves its parent.
  void releaseRenderCaches();

  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  const DisplayObjectContainer* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }
  virtual InteractiveObject* asInteractive() { return nullptr; }

 protected:
  // Bounds of content and children, without the scroll rectangle.
  virtual Rectangle subtreeBounds(bool withStrokes) const { return contentBounds(withStrokes); }
  // Whether a local point hits the content or any child's.
  virtual bool hitsSubtree(const Point& local, bool shapeFlag) const { return hitTestContent(local, shapeFlag); }

 private:
  friend class DisplayObjectContainer;
  friend class ChildList;
  void updateMatrixFromFields();
  Rectangle boundsIn(const DisplayObject* target, bool withStrokes) const;

  Matrix matrix_;
  double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  ColorTransform colorTransform_;
  bool visible_ = true;
  bool cacheAsBitmap_ = false;
  bool hasScrollRect_ = false;
  Rectangle scrollRect_;
  std::string name_;
  std::vector<std::shared_ptr<BitmapFilter>> filters_;
  std::shared_ptr<DisplayObject> mask_;
  DisplayObjectContainer* parent_ = nullptr;
  int childSlot_ = -1;           // where the parent's ChildList keeps this child
  int maskUsers_ = 0;            // how many objects use this one as their mask
  Record props_;
  std::shared_ptr<TintCache> tintCache_;
  std::shared_ptr<LayerCache> layerCache_;
  unsigned filtersGeneration_ = 0;
};

}  // namespace rt
