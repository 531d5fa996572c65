/*
 * Keeps the application's exit request, idle mode and focus state for the whole process, and tells
 * listeners of focus changes and invocations through events. Asking to exit only records a flag
 * and a code here; nothing in these methods stops the run.
 */
#include "rt/app/NativeApplication.h"

#include <chrono>

#include "rt/event/InvokeEvent.h"
#include "rt/log/Log.h"
#include "rt/time/Clock.h"
#include "rt/value/Error.h"

namespace rt {

NativeApplication& NativeApplication::nativeApplication() {
  // Never destroyed: listeners may still be registered when the process ends.
  static NativeApplication* app = new NativeApplication();
  return *app;
}

void NativeApplication::exit(int code) {
  // Only the first request is logged, but the latest code wins: exit(0) and then exit(3) leaves 3.
  if (!exitRequested_) rt::log("application exit " + std::to_string(code));
  exitRequested_ = true;
  exitCode_ = code;
}

void NativeApplication::clearExitRequest() {
  exitRequested_ = false;
  exitCode_ = 0;
}

void NativeApplication::setSystemIdleMode(const std::string& mode) {
  if (mode != IDLE_NORMAL && mode != IDLE_KEEP_AWAKE)
    throw ArgumentError("Error #2008: Parameter systemIdleMode must be one of the accepted values.", 2008);
  systemIdleMode_ = mode;
}

void NativeApplication::setActive(bool active) {
  // active_ starts out true, so a first setActive(true) broadcasts nothing.
  if (active == active_) return;
  active_ = active;
  Event event(active ? Event::ACTIVATE : Event::DEACTIVATE);
  broadcast(event);
}

void NativeApplication::invoke(Args arguments) {
  InvokeEvent event(InvokeEvent::INVOKE, false, false, std::move(arguments));
  dispatchEvent(event);
}

double currentDateMs() {
  constexpr double kHeadlessEpochMs = 1704067200000.0;  // 2024-01-01T00:00:00Z
  // With the virtual clock at 1500 ms the result is 1704067201500, whatever the real date.
  if (Clock::mode() == Clock::Mode::Virtual) return kHeadlessEpochMs + Clock::nowMs();
  return double(std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count());
}

}  // namespace rt
