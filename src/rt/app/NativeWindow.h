#pragma once
// A second native window with its own stage, not scaled and aligned top-left (the desktop
// test console). Made before activate() it is not shown yet; activate() opens it. Windows
// exist only where the backend has them: isSupported() is false headless, and constructing
// one there is an IllegalOperationError.
#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/render/Surface.h"

namespace rt {

class Stage;
class InputRouter;
class Renderer;

struct NativeWindowInitOptions {
  std::string type = "normal";  // "normal", "utility" or "lightweight"
  bool resizable = true;
};

class NativeWindow : public EventDispatcher {
 public:
  static bool isSupported();

  explicit NativeWindow(const NativeWindowInitOptions& options = {});
  ~NativeWindow() override;
  std::string className() const override { return "NativeWindow"; }

  Stage& stage() { return *stage_; }
  const std::string& title() const { return title_; }
  // Takes effect when the window opens.
  void setTitle(std::string title) { title_ = std::move(title); }
  int width() const;
  int height() const;
  void setSize(int width, int height);

  // Opens the window (once) and brings it forward.
  void activate();
  bool active() const { return id_ >= 0; }
  // Closes the window and dispatches "close"; a closed window stays closed.
  void close();
  bool closed() const { return closed_; }

  // --- The frame loop's side ---
  InputRouter& input() { return *input_; }
  void windowResized(int width, int height);
  void renderAndPresent();

 private:
  void releaseWindow();

  NativeWindowInitOptions options_;
  std::string title_;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<InputRouter> input_;
  std::unique_ptr<Renderer> renderer_;
  SurfaceRef frame_;
  int id_ = -1;
  bool closed_ = false;
};

}  // namespace rt
