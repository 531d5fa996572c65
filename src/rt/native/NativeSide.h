#pragma once
// The native half of an extension context, as a platform's extension library provides it.
// Sides are registered by extension id (the simulated ones live in src/sim); a context made
// for an id without a registered side cannot be created.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "rt/value/Value.h"

namespace rt {

class NativeSide {
 public:
  virtual ~NativeSide() = default;

  // Carries out a call by name; a name the side does not have throws ArgumentError #3500
  // (see unknownCall). Runs on the program thread.
  virtual Value call(const std::string& name, const Args& args) = 0;

  // Queues a status event for the context; may be called from any thread.
  void postStatus(std::string code, std::string level);
  // Set by the context that owns this side.
  using StatusSink = std::function<void(std::string code, std::string level)>;
  void setStatusSink(StatusSink sink);

 protected:
  [[noreturn]] static void unknownCall(const std::string& name);

 private:
  std::mutex sinkMutex_;
  StatusSink sink_;
};

// Makes the side of one context of the extension; nullptr when it has no such context type.
using NativeSideFactory = std::function<std::unique_ptr<NativeSide>(const std::string& contextType)>;

void registerNativeExtension(const std::string& extensionId, NativeSideFactory factory);
void unregisterNativeExtension(const std::string& extensionId);
bool hasNativeExtension(const std::string& extensionId);
// The side of a new context (ExtensionContext::create); ArgumentError for an id without one.
std::unique_ptr<NativeSide> makeNativeSide(const std::string& extensionId, const std::string& contextType);

}  // namespace rt
