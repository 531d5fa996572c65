#pragma once
// A container with its own vector drawing, button mode and dragging.
#include <optional>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Graphics.h"

namespace rt {

struct VectorRasterCache;

class Sprite : public DisplayObjectContainer {
 public:
  Sprite();
  ~Sprite() override;
  std::string className() const override { return "Sprite"; }

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }
  bool showsHandCursor() const override { return buttonMode_ && useHandCursor_; }

  // Makes this sprite follow the pointer until stopDrag; lockCenter puts its origin on the
  // pointer, otherwise it keeps the offset from where the drag started. Bounds (in the parent's
  // space) limit where the origin may go. Only one sprite is dragged at a time.
  void startDrag(bool lockCenter = false, const Rectangle* bounds = nullptr);
  void stopDrag();
  // The sprite being dragged, or nullptr.
  static Sprite* dragged();
  // The shell calls this when the pointer moves (stage coordinates).
  static void updateDrag(double stageX, double stageY);
  // The object under the dragged sprite when the drag last moved, or nullptr.
  DisplayObject* dropTarget() const { return dropTarget_.lock().get(); }

  Rectangle contentBounds(bool withStrokes) const override { return graphics_.bounds(withStrokes); }
  bool hitTestContent(const Point& local, bool shapeFlag) const override;
  bool renderContent(const RenderRequest& request, ContentRaster& out) override;
  unsigned contentGeneration() const override { return graphics_.generation(); }
  void releaseContentRaster() override { cache_.reset(); }

  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;

 private:
  Graphics graphics_;
  std::shared_ptr<VectorRasterCache> cache_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
  std::weak_ptr<DisplayObject> dropTarget_;
};

}  // namespace rt
