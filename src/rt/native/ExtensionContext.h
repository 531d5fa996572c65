#pragma once
// A context of a native extension: calls by name with Values, and status events (StatusEvent)
// from the native side, delivered on the program thread in FramePhase::Native. A context made
// while a code domain is current is disposed when that domain unloads.
#include <memory>
#include <string>

#include "rt/event/EventDispatcher.h"
#include "rt/native/NativeSide.h"

namespace rt {

class ExtensionContext : public EventDispatcher {
 public:
  // Throws ArgumentError when no native side exists for the id, as the platform does for an
  // extension missing from the build; nullptr when the extension has no such context type.
  static std::shared_ptr<ExtensionContext> create(const std::string& extensionId, const std::string& contextType);

  ~ExtensionContext() override;
  std::string className() const override { return "ExtensionContext"; }

  const std::string& extensionId() const { return extensionId_; }
  const std::string& contextType() const { return contextType_; }

  // Calls the native side; its errors reach the caller. IllegalOperationError once disposed.
  Value call(const std::string& name, const Args& args);
  template <class... A>
    requires(!(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, Args> && ...)))
  Value call(const std::string& name, A&&... args) {
    return call(name, Args{Value(std::forward<A>(args))...});
  }
  // Queues a status event, as the native side would, for every live context of the extension
  // (a scripted device event of a headless run); how many contexts it reached.
  static int raiseStatus(const std::string& extensionId, const std::string& code, const std::string& level);

  // Frees the native side; no status event arrives afterwards.
  void dispose();
  bool disposed() const { return !side_; }

  ExtensionContext(std::string extensionId, std::string contextType, std::unique_ptr<NativeSide> side);

 private:
  std::string extensionId_;
  std::string contextType_;
  std::unique_ptr<NativeSide> side_;
};

}  // namespace rt
