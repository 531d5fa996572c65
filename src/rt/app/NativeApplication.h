#pragma once
// The application object: window focus as "activate"/"deactivate" (broadcast to it and to every
// display object listening, module roots included), key events after the stage, the request
// to exit, the system idle mode ("normal" or "keepAwake", recorded only), and invocations
// (InvokeEvent), by which some native libraries report to the program.
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/value/Value.h"

namespace rt {

class NativeApplication : public EventDispatcher {
 public:
  static constexpr const char* IDLE_NORMAL = "normal";
  static constexpr const char* IDLE_KEEP_AWAKE = "keepAwake";

  static NativeApplication& nativeApplication();
  std::string className() const override { return "NativeApplication"; }

  // Ends the run with this status once the current frame is done.
  void exit(int code = 0);
  bool exitRequested() const { return exitRequested_; }
  int exitCode() const { return exitCode_; }
  // Back to a running application (a harness starting anew).
  void clearExitRequest();

  const std::string& systemIdleMode() const { return systemIdleMode_; }
  // ArgumentError #2008 for anything but "normal" and "keepAwake".
  void setSystemIdleMode(const std::string& mode);

  static bool supportsOrientationChange() { return false; }

  // Dispatches an InvokeEvent with these arguments on the application (program thread).
  void invoke(Args arguments);

  bool active() const { return active_; }
  // The window gained or lost the focus: broadcasts "activate" or "deactivate" on a change.
  void setActive(bool active);

 private:
  NativeApplication() = default;
  bool exitRequested_ = false;
  int exitCode_ = 0;
  bool active_ = true;
  std::string systemIdleMode_ = IDLE_NORMAL;
};

// Milliseconds since 1970-01-01 UTC: the system clock in a window; headless a fixed moment
// (2024-01-01 00:00 UTC) plus the virtual clock, so runs repeat exactly.
double currentDateMs();

}  // namespace rt
