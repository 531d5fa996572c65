/*
 * Runs a headless Application inside a test and steers it from outside. Input methods only queue
 * events, and nothing reacts until step() runs a frame. The finders walk the live display tree,
 * and positions are converted to window pixels before they are fed back as input. Images are
 * rendered on demand, without advancing the clock.
 */
#include "rt/app/Harness.h"

#include <functional>

#include "rt/display/Stage.h"
#include "rt/time/Clock.h"

namespace rt {
namespace {

// Starts from the process's own options, then overrides what would make tests differ or write
// files: size and seed come from the harness, and screenshots and scripted input are dropped.
RuntimeOptions harnessRuntimeOptions(const HarnessOptions& o) {
  RuntimeOptions options = runtimeOptions();
  options.headless = true;
  options.size = WindowSize{o.width, o.height};
  options.seed = o.seed;
  options.frames.reset();
  options.screenshots.clear();
  options.inputPath.clear();
  return options;
}

// Tests an object before its children and stops at the first match, so a matching container hides
// matches inside it.
std::shared_ptr<DisplayObject> findFirst(DisplayObject& object, const std::function<bool(DisplayObject&)>& wanted) {
  if (wanted(object)) return object.self();
  if (DisplayObjectContainer* container = object.asContainer())
    for (const auto& child : container->children())
      if (auto found = findFirst(*child, wanted)) return found;
  return nullptr;
}

}  // namespace

Harness::Harness(const HarnessOptions& options)
    : app_(std::make_unique<Application>(makeHeadlessBackend(), harnessRuntimeOptions(options))) {}

Harness::~Harness() = default;

Stage& Harness::stage() { return app_->stage(); }
std::int64_t Harness::frame() const { return Clock::frame(); }

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) app_->runFrame();
}

void Harness::feed(const InputEvent& event) { app_->queueInput(event); }

void Harness::pointerDown(double x, double y) { feed({.kind = InputEvent::Kind::PointerDown, .x = x, .y = y}); }
void Harness::pointerMove(double x, double y) { feed({.kind = InputEvent::Kind::PointerMove, .x = x, .y = y}); }
void Harness::pointerUp(double x, double y) { feed({.kind = InputEvent::Kind::PointerUp, .x = x, .y = y}); }

void Harness::touch(InputEvent::Kind kind, int id, double x, double y) {
  feed({.kind = kind, .x = x, .y = y, .touchId = id});
}

void Harness::key(InputEvent::Kind kind, std::uint32_t keyCode, std::string text) {
  feed({.kind = kind, .keyCode = keyCode, .text = std::move(text)});
}

std::shared_ptr<DisplayObject> Harness::findByName(const std::string& name) const {
  return findFirst(app_->stage(), [&](DisplayObject& o) { return o.name() == name; });
}

std::shared_ptr<DisplayObject> Harness::findByText(const std::string& text) const {
  // The class is tested first, so the text property is read from text fields alone.
  return findFirst(app_->stage(), [&](DisplayObject& o) {
    return o.className() == "TextField" && o.getProperty("text").toString() == text;
  });
}

// Bounds at (100, 50) sized 40 by 20 give (120, 60) in stage coordinates; the content matrix then
// maps that point to window pixels, which is what the input methods expect.
Point Harness::centreOf(const DisplayObject& object) const {
  Stage& stage = app_->stage();
  Rectangle bounds = object.getBounds(&stage);
  Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  return stage.contentMatrix().transformPoint(centre);
}

// The three events are handled in order within the single frame that step() runs. The position is
// taken beforehand, so an object that moves in reaction to the pointer is not followed.
void Harness::press(const DisplayObject& object) {
  Point at = centreOf(object);
  pointerMove(at.x, at.y);
  pointerDown(at.x, at.y);
  pointerUp(at.x, at.y);
  step();
}

Value Harness::field(const DisplayObject& object, const std::string& name) const { return object.getProperty(name); }

const SurfaceRef& Harness::screenshot() { return app_->renderNow(); }

// The frame is written out only on a mismatch, so a passing comparison leaves no file.
ImageDifference Harness::compareWithPng(const std::string& path, int tolerance) {
  const SurfaceRef& frame = screenshot();
  ImageDifference d = compareImages(frame, loadPngSurface(path), tolerance);
  if (!d.matches()) writePngSurface(frame, path + ".actual.png");
  return d;
}

}  // namespace rt
