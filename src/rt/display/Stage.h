#pragma once
// The root of the display tree. It knows the authored content size, the window size the shell
// reports, the scale mode and alignment that map one onto the other, the quality, the frame
// rate and which object has the keyboard focus. The shell owns the window and the frame loop;
// it calls setWindowSize on every size change and contentMatrix() to place the rendering.
//
// Scale modes: "noScale" keeps stage pixels at window pixels and makes stageWidth/Height the
// window's size (a "resize" event follows each change); "showAll" fits the whole content with
// borders; "exactFit" stretches it; "noBorder" fills the window and crops. Align ("", "T", "B",
// "L", "R", "TL", "TR", "BL", "BR") places the content in the window ("" centres).
//
// What module code puts on the stage belongs to its code domain: when the domain unloads, each
// such object still on the stage is taken off it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/StageQuality.h"

namespace rt {

class Stage : public DisplayObjectContainer {
 public:
  Stage(int contentWidth = 1024, int contentHeight = 600);
  ~Stage() override;
  std::string className() const override { return "Stage"; }

  // The size the content was made for (a module's width and height).
  int contentWidth() const { return contentWidth_; }
  int contentHeight() const { return contentHeight_; }
  void setContentSize(int width, int height);

  // The window's drawable size in pixels (set by the shell).
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  void setWindowSize(int width, int height);

  // The window size under noScale, the content size otherwise.
  int stageWidth() const;
  int stageHeight() const;
  // Under noScale, setting these resizes the window through the shell's hook.
  void setStageWidth(int width);
  void setStageHeight(int height);
  std::function<void(int width, int height)> requestWindowSize;

  int fullScreenWidth() const { return fullScreenWidth_; }
  int fullScreenHeight() const { return fullScreenHeight_; }
  void setFullScreenSize(int width, int height) { fullScreenWidth_ = width, fullScreenHeight_ = height; }

  // "noScale", "showAll", "exactFit", "noBorder"; ArgumentError #2008 for anything else.
  const std::string& scaleMode() const { return scaleMode_; }
  void setScaleMode(const std::string& mode);
  // Upper-case letters T, B, L, R in the classic order ("TL", "BR", "" ...).
  const std::string& align() const { return align_; }
  void setAlign(const std::string& align);
  // Maps stage coordinates to window pixels for the current window size.
  Matrix contentMatrix() const { return contentMatrixFor(windowWidth_, windowHeight_); }
  // The same for a drawable of another size (screenshots at a chosen size).
  Matrix contentMatrixFor(int windowWidth, int windowHeight) const;
  // Maps window pixels to stage coordinates (pointer input).
  Point windowToStage(double windowX, double windowY) const;

  StageQuality qualityLevel() const { return quality_; }
  // "LOW", "MEDIUM", "HIGH", "BEST"; setting takes any case, ignores unknown names.
  std::string quality() const { return stageQualityName(quality_); }
  void setQuality(const std::string& name);
  void setQualityLevel(StageQuality q);

  double frameRate() const { return frameRate_; }
  // Clamped to 0.01..1000.
  void setFrameRate(double fps);

  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

  // The object with the keyboard focus, or nullptr. Setting calls the focus hook, which the
  // shell uses to dispatch the focus events.
  InteractiveObject* focus() const;
  void setFocus(InteractiveObject* object);
  std::function<void(InteractiveObject* previous, InteractiveObject* next)> onFocusChange;

  // "default", "rotatedLeft", "rotatedRight", "upsideDown" or "unknown".
  const std::string& orientation() const { return orientation_; }
  const std::string& deviceOrientation() const { return deviceOrientation_; }
  void setOrientation(std::string orientation) { orientation_ = std::move(orientation); }
  void setDeviceOrientation(std::string orientation) { deviceOrientation_ = std::move(orientation); }
  bool autoOrients() const { return autoOrients_; }
  void setAutoOrients(bool v) { autoOrients_ = v; }
  const std::string& displayState() const { return displayState_; }
  void setDisplayState(std::string state) { displayState_ = std::move(state); }

  // The pointer's last stage position (the shell updates it; mouseX/mouseY read it).
  Point pointer() const { return pointer_; }
  void setPointer(const Point& stagePoint) { pointer_ = stagePoint; }

  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;

 protected:
  void childAdded(const std::shared_ptr<DisplayObject>& child) override;

 private:
  void layoutChanged(int oldStageWidth, int oldStageHeight);
  struct DomainAdditions;
  std::vector<DomainAdditions> domainAdditions_;  // one entry for each live domain that added here

  int contentWidth_, contentHeight_;
  int windowWidth_, windowHeight_;
  int fullScreenWidth_ = 1920, fullScreenHeight_ = 1080;
  std::string scaleMode_ = "showAll";
  std::string align_;
  StageQuality quality_ = StageQuality::High;
  double frameRate_ = 30;
  std::uint32_t color_ = 0xFFFFFF;
  std::weak_ptr<DisplayObject> focus_;
  std::string orientation_ = "default", deviceOrientation_ = "default", displayState_ = "normal";
  bool autoOrients_ = false;
  Point pointer_;
};

}  // namespace rt
