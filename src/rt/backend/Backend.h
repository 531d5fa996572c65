#pragma once
// What the frame loop needs of the platform: windows to present frames in, the user's input,
// the screen's size and which clock to run on. One backend per process: SDL (a window) or
// headless (nothing shown, virtual clock).
#include <memory>
#include <string>
#include <vector>

#include "rt/core/RuntimeOptions.h"
#include "rt/input/InputEvent.h"
#include "rt/render/Surface.h"

namespace rt {

// Window 0 is the main window; others come from openWindow.
using WindowId = int;

struct WindowInput {
  WindowId window = 0;
  InputEvent event;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // A window runs on the real clock with frame pacing; headless on the virtual clock.
  virtual bool realTime() const = 0;
  virtual void openMainWindow(const std::string& title, int width, int height) = 0;
  virtual void resizeWindow(WindowId window, int width, int height) = 0;
  // Appends the input that arrived since the last call, in order.
  virtual void pollInput(std::vector<WindowInput>& out) = 0;
  // Shows a rendered frame (premultiplied ARGB32) in the window.
  virtual void present(WindowId window, const SurfaceRef& frame) = 0;
  virtual WindowSize screenSize() const = 0;
  virtual bool hasAccelerometer() const = 0;

  // More native windows (the desktop test console); unsupported headless.
  virtual bool supportsWindows() const = 0;
  virtual WindowId openWindow(const std::string& title, int width, int height, bool resizable) = 0;
  virtual void closeWindow(WindowId window) = 0;
  // The hand cursor over buttons.
  virtual void setHandCursor(bool hand) = 0;
};

std::unique_ptr<Backend> makeHeadlessBackend();
// Throws std::runtime_error when no window can be opened.
std::unique_ptr<Backend> makeSdlBackend();

}  // namespace rt
