/*
 * Ties a stage, its input router and its renderer to one backend window. The stage exists from
 * construction and holds the size, while the backend window exists only between activate() and
 * close(), marked by a non-negative id_. Size changes asked for by the program go to both stage
 * and backend; those reported by the backend go to the stage only.
 */
#include "rt/app/NativeWindow.h"

#include "rt/app/Application.h"
#include "rt/core/DeviceInfo.h"
#include "rt/display/Stage.h"
#include "rt/input/InputRouter.h"
#include "rt/render/RenderStats.h"
#include "rt/render/Renderer.h"
#include "rt/value/Error.h"

namespace rt {
namespace {
constexpr int kDefaultWidth = 800, kDefaultHeight = 600;
}

bool NativeWindow::isSupported() { return deviceInfo().supportsNativeWindows && Application::current(); }

NativeWindow::NativeWindow(const NativeWindowInitOptions& options)
    : options_(options),
      stage_(std::make_shared<Stage>(kDefaultWidth, kDefaultHeight)),
      renderer_(std::make_unique<Renderer>()) {
  if (!isSupported()) throw IllegalOperationError("Native windows are not supported on this platform.", 3200);
  stage_->setScaleMode("noScale");
  stage_->setAlign("TL");
  stage_->setWindowSize(kDefaultWidth, kDefaultHeight);
  // The callback holds a bare this while the stage is shared and may live longer, so the
  // destructor has to clear it.
  stage_->requestWindowSize = [this](int w, int h) { setSize(w, h); };
  input_ = std::make_unique<InputRouter>(*stage_);
}

NativeWindow::~NativeWindow() {
  releaseWindow();
  stage_->requestWindowSize = nullptr;
}

void NativeWindow::releaseWindow() {
  // Makes a second release harmless, as when the destructor follows close().
  if (id_ < 0) return;
  if (Application* app = Application::current()) {
    app->removeWindow(id_);
    app->backend().closeWindow(id_);
  }
  id_ = -1;
}

int NativeWindow::width() const { return stage_->windowWidth(); }
int NativeWindow::height() const { return stage_->windowHeight(); }

void NativeWindow::setSize(int width, int height) {
  if (width < 1 || height < 1) return;
  stage_->setWindowSize(width, height);
  if (id_ >= 0)
    if (Application* app = Application::current()) app->backend().resizeWindow(id_, width, height);
}

void NativeWindow::activate() {
  if (closed_ || id_ >= 0) return;
  Application* app = Application::current();
  if (!app) return;
  id_ = app->backend().openWindow(title_, width(), height(), options_.resizable);
  // A failed open leaves id_ negative, so a later activate() can try again.
  if (id_ >= 0) app->addWindow(this, id_);
}

void NativeWindow::close() {
  if (closed_) return;
  // Set before the event goes out, so a listener that calls close() again returns at once.
  closed_ = true;
  releaseWindow();
  Event event(Event::CLOSE);
  dispatchEvent(event);
}

void NativeWindow::windowResized(int width, int height) { stage_->setWindowSize(width, height); }

void NativeWindow::renderAndPresent() {
  Application* app = Application::current();
  if (id_ < 0 || !app) return;
  int w = width(), h = height();
  // The frame surface is reused until the stage's size changes.
  if (!frame_ || frame_.width() != w || frame_.height() != h) frame_ = SurfaceRef::create(w, h);
  if (!renderer_->render(*stage_, frame_, Redraw::WhenChanged)) return;
  app->backend().present(id_, frame_);
  ++renderStats().framesPresented;
}

}  // namespace rt
