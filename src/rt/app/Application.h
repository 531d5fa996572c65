#pragma once
// The frame loop of one run: a stage, its input router, the backend and the frame phases.
// A frame: queued input, due timers, network completions, native completions, the enterFrame
// broadcast (playing clips advance just before it), then render and present. In a window the
// clock is real and frames are paced at the stage's frame rate, and each frame is presented
// while the next one is drawn (one frame later); headless the clock is virtual and a frame is
// rendered only when a screenshot wants it. A window frame that would show what the window
// shows already is neither drawn nor presented.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/core/RuntimeOptions.h"
#include "rt/backend/Backend.h"
#include "rt/input/InputScript.h"
#include "rt/render/Surface.h"

namespace rt {

class Stage;
class InputRouter;
class Renderer;
class NativeWindow;

class Application {
 public:
  // Sets up the clock, the random source, the device description and the main window from
  // the options (size: --size, else 1024x600).
  Application(std::unique_ptr<Backend> backend, const RuntimeOptions& options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The running application, or nullptr.
  static Application* current();

  Stage& stage() { return *stage_; }
  InputRouter& input() { return *input_; }
  Backend& backend() { return *backend_; }
  bool headless() const { return !backend_->realTime(); }

  // Input handled at the start of the next frame, after the script's input for that frame.
  void queueInput(const InputEvent& event, WindowId window = 0);
  void setInputScript(InputScript script) { script_ = std::move(script); }
  // Writes the main stage as rendered at that frame.
  void requestScreenshot(std::int64_t frame, std::string path);

  // Runs one frame.
  void runFrame();
  // Runs frames until the application exits or the last frame (--frames) is done; returns
  // the exit status (1 when a screenshot could not be written).
  int run();

  // Renders the main stage now and returns the frame.
  const SurfaceRef& renderNow();
  const SurfaceRef& lastFrame() const { return frame_; }
  // Sets the main window's size (the stage size under noScale).
  void setMainWindowSize(int width, int height);

  // Native windows register themselves while open.
  void addWindow(NativeWindow* window, WindowId id);
  void removeWindow(WindowId id);

 private:
  void deliver(const WindowInput& input);
  void renderWindows();
  void pace();

  std::unique_ptr<Backend> backend_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<InputRouter> input_;
  std::unique_ptr<Renderer> renderer_;
  std::optional<std::int64_t> lastFrameNumber_;
  InputScript script_;
  std::vector<WindowInput> queued_;
  std::vector<WindowInput> polled_;
  std::multimap<std::int64_t, std::string> screenshots_;
  std::map<WindowId, NativeWindow*> windows_;
  SurfaceRef frame_;
  // In a window the last frame is presented while the next one's bands are drawn, so frames
  // alternate between two surfaces.
  SurfaceRef windowFrames_[2];
  int drawingFrame_ = 0;
  bool unpresented_ = false;  // the last frame drawn is still to be presented
  bool screenshotFailed_ = false;
  double nextFrameDueMs_ = 0;
};

}  // namespace rt
