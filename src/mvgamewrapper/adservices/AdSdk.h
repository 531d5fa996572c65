#pragma once
// An adapter's road to its network's SDK (the native extension "skyrend.adsdk." + network).
// Making it throws when the extension is missing from the build. Calls made after the SDK was
// started are guarded: a failing call answers nothing and logs once per SDK, so an unsupported
// or broken SDK never takes the host down. Status reports go to the adapter while it lives.
#include <functional>
#include <memory>
#include <string>

#include "rt/native/ExtensionContext.h"

namespace morvane::advertising {

class AdSdk {
 public:
  using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

  explicit AdSdk(const std::string& network);

  // Unguarded: its errors reach the caller (start-up, where a failure drops the adapter).
  rt::Value callOrThrow(const std::string& name, const rt::Args& args = {});
  // Guarded: none on failure, logged once.
  rt::Value call(const std::string& name, const rt::Args& args = {});
  // A guarded call answered yes or no (a question, a show that went up): false on failure.
  bool ask(const std::string& name, const rt::Args& args = {});
  // False on failure, as call() logs it.
  bool tryCall(const std::string& name, const rt::Args& args = {});
  void onStatus(StatusHandler handler);

 private:
  bool guarded(const std::string& name, const rt::Args& args, rt::Value& answer);
  std::string network_;
  std::shared_ptr<rt::ExtensionContext> context_;
  bool failureLogged_ = false;
};

}  // namespace morvane::advertising
