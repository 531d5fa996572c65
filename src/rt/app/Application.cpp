/*
 * Drives one run frame by frame: input is gathered and delivered, the frame phases run in a fixed
 * order, and the stage is drawn last. The constructor sets up the clock, random source and device
 * description before it builds the stage, the input router and the main window. run() repeats
 * runFrame() and pace() until an exit request or the last frame. Window 0 is the main window;
 * other ids are looked up in a map that native windows fill and empty themselves. With a real-time
 * backend, drawing alternates between two surfaces, so one can be presented while the other is
 * filled.
 */
#include "rt/app/Application.h"

#include <chrono>
#include <random>
#include <thread>

#include "rt/core/DeviceInfo.h"
#include "rt/app/ImageCompare.h"
#include "rt/app/NativeApplication.h"
#include "rt/app/NativeWindow.h"
#include "rt/core/Random.h"
#include "rt/display/BitmapLimits.h"
#include "rt/display/Stage.h"
#include "rt/input/Accelerometer.h"
#include "rt/input/InputRouter.h"
#include "rt/log/Log.h"
#include "rt/native/ExtensionContext.h"
#include "rt/render/BandPool.h"
#include "rt/render/RenderStats.h"
#include "rt/render/Renderer.h"
#include "rt/time/Clock.h"
#include "rt/time/FramePump.h"
#include "rt/time/Timer.h"

namespace rt {
namespace {

Application*& currentApplication() {
  static Application* app = nullptr;
  return app;
}

constexpr WindowSize kDefaultSize{1024, 600};

}  // namespace

// The renderer is created before the body runs, while the stage and the router wait for the device
// description and size. The router keeps to the stage it is given, so the stage comes first.
Application::Application(std::unique_ptr<Backend> backend, const RuntimeOptions& options)
    : backend_(std::move(backend)), renderer_(std::make_unique<Renderer>()), lastFrameNumber_(options.frames) {
  currentApplication() = this;
  Clock::setMode(backend_->realTime() ? Clock::Mode::Real : Clock::Mode::Virtual);
  Clock::reset();
  // An explicit seed wins. Without one, a headless run uses 0 so that it repeats exactly, and a
  // windowed run takes a fresh seed from random_device.
  random().seed(options.seed ? *options.seed : headless() ? 0 : std::random_device{}());
  if (options.renderThreads) setRenderThreads(*options.renderThreads);

  NativeApplication& app = NativeApplication::nativeApplication();
  // The native application object is shared by the process, so an exit request left by an earlier
  // Application would end this run after its first frame.
  app.clearExitRequest();
  app.setActive(true);

  DeviceInfo& device = deviceInfo();
  device.hasAccelerometer = backend_->hasAccelerometer();
  WindowSize screen = backend_->screenSize();
  device.fullScreenWidth = screen.width;
  device.fullScreenHeight = screen.height;
  device.supportsNativeWindows = backend_->supportsWindows();

  WindowSize size = options.size.value_or(kDefaultSize);
  stage_ = std::make_shared<Stage>(size.width, size.height);
  stage_->setWindowSize(size.width, size.height);
  stage_->setFullScreenSize(screen.width, screen.height);
  // The callback captures this, so the destructor has to clear it.
  stage_->requestWindowSize = [this](int width, int height) { setMainWindowSize(width, height); };
  input_ = std::make_unique<InputRouter>(*stage_);

  for (const auto& shot : options.screenshots) requestScreenshot(shot.frame, shot.path);
  if (!options.inputPath.empty()) script_ = InputScript::load(options.inputPath);
  backend_->openMainWindow("Skyrend", size.width, size.height);
}

// Timers stop first, so none can fire into a half-dismantled application; the router goes before
// the stage it refers to.
Application::~Application() {
  Timer::stopAll();
  // Walks a copy of the map, because a window that unregisters through removeWindow() while
  // closing would invalidate an iterator into windows_.
  for (auto [id, window] : std::map<WindowId, NativeWindow*>(windows_)) window->close();
  input_.reset();
  // The stage is shared and may outlive this object, so it must not keep a callback into it.
  stage_->requestWindowSize = nullptr;
  // A newer Application may have taken the slot already; its pointer is left alone.
  if (currentApplication() == this) currentApplication() = nullptr;
}

Application* Application::current() { return currentApplication(); }

void Application::queueInput(const InputEvent& event, WindowId window) { queued_.push_back({window, event}); }

void Application::requestScreenshot(std::int64_t frame, std::string path) { screenshots_.emplace(frame, std::move(path)); }

// A size outside the bitmap limits is logged and dropped, leaving window and stage as they were.
// Otherwise both change together, so the next render creates a surface of the new size.
void Application::setMainWindowSize(int width, int height) {
  if (!fitsBitmapLimits(width, height)) {
    rt::log("window size " + std::to_string(width) + "x" + std::to_string(height) + " refused: " + bitmapSizeRule());
    return;
  }
  backend_->resizeWindow(0, width, height);
  stage_->setWindowSize(width, height);
}

void Application::addWindow(NativeWindow* window, WindowId id) { windows_[id] = window; }
void Application::removeWindow(WindowId id) { windows_.erase(id); }

// Routes one event by its kind. Tilt, activation and device status concern the whole application
// and ignore the window id. The rest goes to the registered native window with that id, or to the
// main stage for id 0; events for an id that is no longer registered are dropped.
void Application::deliver(const WindowInput& in) {
  using K = InputEvent::Kind;
  const InputEvent& e = in.event;
  auto window = windows_.find(in.window);
  NativeWindow* other = window == windows_.end() ? nullptr : window->second;
  switch (e.kind) {
    case K::Tilt: Accelerometer::setReadingX(e.x); return;
    case K::Activate:
    case K::Deactivate: NativeApplication::nativeApplication().setActive(e.kind == K::Activate); return;
    case K::DeviceStatus:
      if (ExtensionContext::raiseStatus(e.extension, e.statusCode, e.text) == 0)
        log("device " + e.extension + " " + e.statusCode + ": no context of that extension is open");
      return;
    case K::Resize:
      if (other) other->windowResized(e.width, e.height);
      else if (in.window == 0) stage_->setWindowSize(e.width, e.height);  // the window has that size already
      return;
    case K::WindowClose:
      if (other) other->close();
      else if (in.window == 0) NativeApplication::nativeApplication().exit(0);
      return;
    default:
      if (other) other->input().deliver(e);
      else if (in.window == 0) input_->deliver(e);
      return;
  }
}

// The clock must advance before input is read, since the script is looked up by the new frame
// number. Delivery runs script, then queued, then polled events, and the Input phase follows once
// they are all in.
void Application::runFrame() {
  // The stage's rate is the one the code sets; the clock follows it here and nowhere else.
  Clock::setFrameRate(stage_->frameRate());
  Clock::beginFrame();
  const std::int64_t frame = Clock::frame();
  stage_->setFullScreenSize(deviceInfo().fullScreenWidth, deviceInfo().fullScreenHeight);

  polled_.clear();
  backend_->pollInput(polled_);
  for (const InputEvent& e : script_.eventsAt(frame)) deliver({0, e});
  // Swapping the queue out first means an event queued by a handler during delivery lands in the
  // emptied queued_ and waits for the next frame, and the loop never walks a vector that is
  // growing.
  std::vector<WindowInput> queued;
  queued.swap(queued_);
  for (const auto& in : queued) deliver(in);
  for (const auto& in : polled_) deliver(in);
  runFramePhase(FramePhase::Input);

  runFramePhase(FramePhase::Timers);
  runFramePhase(FramePhase::Network);
  runFramePhase(FramePhase::Native);
  runFramePhase(FramePhase::EnterFrame);
  Event enterFrame(Event::ENTER_FRAME);
  EventDispatcher::broadcast(enterFrame);
  runFramePhase(FramePhase::Render);

  // Once an exit is requested the frame ends here: nothing is drawn, and a screenshot due at this
  // frame is not written.
  if (NativeApplication::nativeApplication().exitRequested()) return;
  // Several paths may be asked for at the same frame; each gets its own file from the one
  // rendering.
  auto shots = screenshots_.equal_range(frame);
  if (!headless() || shots.first != shots.second) renderWindows();
  for (auto it = shots.first; it != shots.second; ++it) {
    if (!writePngSurface(frame_, it->second)) {
      rt::log("cannot write the screenshot " + it->second);
      screenshotFailed_ = true;
    }
  }
}

// The surface is kept between calls and replaced only when the window size has changed. The
// returned reference is to frame_, so a later frame can change what it shows.
const SurfaceRef& Application::renderNow() {
  int w = stage_->windowWidth(), h = stage_->windowHeight();
  if (!frame_ || frame_.width() != w || frame_.height() != h) frame_ = SurfaceRef::create(w, h);
  renderer_->render(*stage_, frame_);
  return frame_;
}

// Say the first frame draws into surface 0: nothing is waiting, so nothing is presented, and
// drawing moves to surface 1. The second frame draws into 1 while 0 is presented. If the second is
// unchanged, 0 is still presented, but the index stays at 1 and nothing is left waiting.
void Application::renderWindows() {
  if (headless()) {
    renderNow();
    return;
  }
  int w = stage_->windowWidth(), h = stage_->windowHeight();
  SurfaceRef& target = windowFrames_[drawingFrame_];
  if (!target || target.width() != w || target.height() != h) target = SurfaceRef::create(w, h);
  bool drawing = renderer_->beginRender(*stage_, target, Redraw::WhenChanged);
  // The bands draw this frame on the other threads meanwhile. An unchanged frame is neither
  // drawn nor presented: the window shows its picture already (the backend repaints exposed
  // windows itself).
  if (unpresented_) {
    backend_->present(0, windowFrames_[1 - drawingFrame_]);
    ++renderStats().framesPresented;
    unpresented_ = false;
  }
  // Has to come before the target is adopted as frame_ or marked for presenting, because the other
  // threads may still be drawing into it.
  renderer_->finishRender();
  if (drawing) {
    frame_ = target;
    drawingFrame_ = 1 - drawingFrame_;
    unpresented_ = true;
  }
  backend_->setHandCursor(input_->overHandCursorObject());
  for (auto& [id, window] : windows_) window->renderAndPresent();
}

// Sleeps until the next due time, which moves on by whole periods so that small delays do not add
// up. At 50 frames a second the period is 20 ms: due at 1020 but reached at 1025, the next due
// time is 1040 and the wait 15 ms. Reached at 1070 instead, it is 50 ms late, so the schedule
// restarts and the next is due at 1090.
void Application::pace() {
  if (headless()) return;
  double period = 1000.0 / stage_->frameRate();
  double now = Clock::nowMs();
  // Fell more than a frame behind (a stall): start the schedule afresh instead of racing.
  if (nextFrameDueMs_ == 0 || now - nextFrameDueMs_ > period) nextFrameDueMs_ = now;
  nextFrameDueMs_ += period;
  double wait = nextFrameDueMs_ - now;
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
}

// Both end conditions are tested before pacing, so the last frame is not followed by a sleep. An
// exit code other than 0 is returned as it is; a failed screenshot turns only a status of 0 into
// 1.
int Application::run() {
  NativeApplication& app = NativeApplication::nativeApplication();
  for (;;) {
    runFrame();
    if (app.exitRequested()) break;
    if (lastFrameNumber_ && Clock::frame() >= *lastFrameNumber_) break;
    pace();
  }
  int status = app.exitRequested() ? app.exitCode() : 0;
  return status == 0 && screenshotFailed_ ? 1 : status;
}

}  // namespace rt
