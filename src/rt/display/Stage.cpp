/*
 * Maps authored content onto the window and holds the settings of the tree's root. The setters
 * that can change the stage size record the old size first and hand it to layoutChanged, which
 * decides whether a resize event is due. contentMatrixFor derives scale and placement, and
 * windowToStage inverts the result for pointer input. childAdded ties objects to the code domain
 * that is current at that moment, and the property methods expose the settings by name.
 */
#include "rt/display/Stage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "rt/core/CodeDomain.h"
#include "rt/value/Error.h"

namespace rt {

struct Stage::DomainAdditions {
  std::weak_ptr<CodeDomain> domain;
  // Shared with the domain's unload callback, so the callback still has the list after this entry
  // is erased.
  std::shared_ptr<std::vector<std::weak_ptr<DisplayObject>>> objects;
};

Stage::Stage(int contentWidth, int contentHeight)
    : contentWidth_(contentWidth), contentHeight_(contentHeight), windowWidth_(contentWidth),
      windowHeight_(contentHeight) {
  setName("");
}

Stage::~Stage() = default;

void Stage::childAdded(const std::shared_ptr<DisplayObject>& child) {
  auto domain = CodeDomain::current();
  std::erase_if(domainAdditions_, [](const DomainAdditions& d) {
    auto owner = d.domain.lock();
    return !owner || !owner->alive();
  });
  if (!domain || !domain->alive()) return;
  auto entry = std::find_if(domainAdditions_.begin(), domainAdditions_.end(),
                            [&](const DomainAdditions& d) { return d.domain.lock() == domain; });
  if (entry == domainAdditions_.end()) {
    auto objects = std::make_shared<std::vector<std::weak_ptr<DisplayObject>>>();
    // Registered once, on the domain's first addition here; later children join the same shared
    // list. The callback captures no stage pointer, so it does not depend on this stage still
    // existing.
    domain->onUnload([objects] {
      for (const auto& added : *objects) {
        auto object = added.lock();
        // Only direct children of a stage are removed; an object since moved into another
        // container, or off the display tree, is left alone.
        if (object && object->parent() && object->parent() == object->stage()) object->parent()->removeChild(object.get());
      }
    });
    entry = domainAdditions_.insert(domainAdditions_.end(), DomainAdditions{domain, std::move(objects)});
  }
  // Objects the module dropped or that are back on the stage are not kept twice.
  auto& objects = *entry->objects;
  std::erase_if(objects, [&](const std::weak_ptr<DisplayObject>& added) {
    auto object = added.lock();
    return !object || object == child;
  });
  objects.push_back(child);
}

void Stage::setContentSize(int width, int height) {
  int w = stageWidth(), h = stageHeight();
  // At least 1, as contentMatrixFor divides by these; the window may be 0 because it is only a
  // numerator there.
  contentWidth_ = std::max(1, width);
  contentHeight_ = std::max(1, height);
  layoutChanged(w, h);
}

void Stage::setWindowSize(int width, int height) {
  int w = stageWidth(), h = stageHeight();
  windowWidth_ = std::max(0, width);
  windowHeight_ = std::max(0, height);
  layoutChanged(w, h);
}

void Stage::layoutChanged(int oldStageWidth, int oldStageHeight) {
  // Under the other modes the stage size is the content size, and no event is sent.
  if (scaleMode_ != "noScale") return;
  if (oldStageWidth == stageWidth() && oldStageHeight == stageHeight()) return;
  Event resize(Event::RESIZE);
  dispatchEvent(resize);
}

int Stage::stageWidth() const { return scaleMode_ == "noScale" ? windowWidth_ : contentWidth_; }
int Stage::stageHeight() const { return scaleMode_ == "noScale" ? windowHeight_ : contentHeight_; }

void Stage::setStageWidth(int width) {
  if (scaleMode_ == "noScale" && requestWindowSize) requestWindowSize(width, windowHeight_);
}

void Stage::setStageHeight(int height) {
  if (scaleMode_ == "noScale" && requestWindowSize) requestWindowSize(windowWidth_, height);
}

void Stage::setScaleMode(const std::string& mode) {
  if (mode != "noScale" && mode != "showAll" && mode != "exactFit" && mode != "noBorder")
    throw ArgumentError("One of the parameters is invalid.", 2008);
  // Taken before the mode changes: with content 1024x600 and window 1280x720, going from showAll
  // to noScale turns 1024x600 into 1280x720 and sends resize. Leaving noScale sends none, as
  // layoutChanged sees the new mode.
  int w = stageWidth(), h = stageHeight();
  scaleMode_ = mode;
  layoutChanged(w, h);
}

void Stage::setAlign(const std::string& align) {
  std::string upper;
  for (char ch : align) upper += char(std::toupper(static_cast<unsigned char>(ch)));
  std::string a;
  // T beats B and L beats R, with the vertical letter first: "rb" becomes "BR" and "tb" becomes
  // "T". Other characters are dropped.
  if (upper.find('T') != std::string::npos) a += 'T';
  else if (upper.find('B') != std::string::npos) a += 'B';
  if (upper.find('L') != std::string::npos) a += 'L';
  else if (upper.find('R') != std::string::npos) a += 'R';
  align_ = a;
}

Matrix Stage::contentMatrixFor(int windowWidth, int windowHeight) const {
  double sx = 1, sy = 1;
  double cw = contentWidth_, ch = contentHeight_, ww = windowWidth, wh = windowHeight;
  if (scaleMode_ == "exactFit") {
    sx = ww / cw, sy = wh / ch;
  } else if (scaleMode_ == "showAll") {
    // Content 1024x600 in a 1280x720 window: the ratios are 1.25 and 1.2, so showAll takes 1.2 and
    // leaves 51.2 pixels of width, which centring turns into an offset of 26.
    sx = sy = std::min(ww / cw, wh / ch);
  } else if (scaleMode_ == "noBorder") {
    // The larger ratio, 1.25 in that example, makes the content 750 high, so extraY is -30 and
    // centring crops 15 pixels at the top and bottom.
    sx = sy = std::max(ww / cw, wh / ch);
  }
  if (scaleMode_ == "exactFit") return {sx, 0, 0, sy, 0, 0};
  // The content's box is placed by the alignment; under noScale the stage still fills the window.
  double extraX = ww - cw * sx, extraY = wh - ch * sy;
  double tx = align_.find('L') != std::string::npos   ? 0
              : align_.find('R') != std::string::npos ? extraX
                                                      : extraX / 2;
  double ty = align_.find('T') != std::string::npos   ? 0
              : align_.find('B') != std::string::npos ? extraY
                                                      : extraY / 2;
  return {sx, 0, 0, sy, std::round(tx), std::round(ty)};
}

Point Stage::windowToStage(double windowX, double windowY) const {
  return contentMatrix().inverted().transformPoint({windowX, windowY});
}

void Stage::setQuality(const std::string& name) {
  if (auto q = parseStageQuality(name)) setQualityLevel(*q);
}

void Stage::setQualityLevel(StageQuality q) {
  quality_ = q;
  // Also updates the process-wide default, so with several stages the last one set wins.
  setDefaultDrawQuality(q);
}

void Stage::setFrameRate(double fps) {
  // NaN would pass through std::clamp unchanged, since its comparisons are all false.
  if (std::isnan(fps)) return;
  frameRate_ = std::clamp(fps, 0.01, 1000.0);
}

InteractiveObject* Stage::focus() const {
  auto f = focus_.lock();
  return f ? f->asInteractive() : nullptr;
}

void Stage::setFocus(InteractiveObject* object) {
  InteractiveObject* previous = focus();
  if (previous == object) return;
  // Stored before the hook runs, so a hook that reads focus() sees the new object. The weak
  // reference makes a destroyed object read as no focus.
  focus_ = object ? object->self() : std::weak_ptr<DisplayObject>();
  if (onFocusChange) onFocusChange(previous, object);
}

Value Stage::getProperty(const std::string& n) const {
  if (n == "stageWidth") return stageWidth();
  if (n == "stageHeight") return stageHeight();
  if (n == "fullScreenWidth") return fullScreenWidth_;
  if (n == "fullScreenHeight") return fullScreenHeight_;
  if (n == "scaleMode") return scaleMode_;
  if (n == "align") return align_;
  if (n == "quality") return quality();
  if (n == "frameRate") return frameRate_;
  if (n == "color") return color_;
  if (n == "orientation") return orientation_;
  if (n == "deviceOrientation") return deviceOrientation_;
  if (n == "autoOrients") return autoOrients_;
  if (n == "displayState") return displayState_;
  if (n == "focus") {
    InteractiveObject* f = focus();
    return f ? Value(f->self()) : Value();
  }
  return DisplayObjectContainer::getProperty(n);
}

void Stage::setProperty(const std::string& n, const Value& v) {
  if (n == "stageWidth") return setStageWidth(v.toInt());
  if (n == "stageHeight") return setStageHeight(v.toInt());
  if (n == "scaleMode") return setScaleMode(v.toString());
  if (n == "align") return setAlign(v.toString());
  if (n == "quality") return setQuality(v.toString());
  if (n == "frameRate") return setFrameRate(v.toNumber());
  if (n == "color") return setColor(v.toUInt());
  if (n == "autoOrients") return setAutoOrients(v.truthy());
  if (n == "displayState") return setDisplayState(v.toString());
  if (n == "focus") {
    auto o = v.as<DisplayObject>();
    return setFocus(o ? o->asInteractive() : nullptr);
  }
  DisplayObjectContainer::setProperty(n, v);
}

bool Stage::hasProperty(const std::string& n) const {
  // Keep in step with the names getProperty handles; some of them, such as orientation, have no
  // branch in setProperty and go to the base class there.
  static const char* const kFields[] = {"stageWidth",  "stageHeight", "fullScreenWidth",   "fullScreenHeight",
                                        "scaleMode",   "align",       "quality",           "frameRate",
                                        "color",       "orientation", "deviceOrientation", "autoOrients",
                                        "displayState", "focus"};
  for (const char* f : kFields)
    if (n == f) return true;
  return DisplayObjectContainer::hasProperty(n);
}

}  // namespace rt
