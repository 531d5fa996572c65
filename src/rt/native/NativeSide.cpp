/*
 * Keeps the registry that maps extension ids to factories, and passes statuses from a side to
 * whatever sink its context has set. The registry has no lock of its own, while the sink is
 * guarded by a mutex because posts may come from other threads.
 */
#include "rt/native/NativeSide.h"

#include <map>

#include "rt/value/Error.h"

namespace rt {
namespace {

std::map<std::string, NativeSideFactory>& factories() {
  static std::map<std::string, NativeSideFactory> map;
  return map;
}

}  // namespace

void NativeSide::postStatus(std::string code, std::string level) {
  // Held while the sink runs, so setStatusSink cannot return with the old sink still in use. The
  // sink must not call back into either method of the same side, as the mutex is not recursive.
  std::lock_guard lock(sinkMutex_);
  if (sink_) sink_(std::move(code), std::move(level));
}

void NativeSide::setStatusSink(StatusSink sink) {
  std::lock_guard lock(sinkMutex_);
  sink_ = std::move(sink);
}

void NativeSide::unknownCall(const std::string& name) {
  throw ArgumentError("Error #3500: The extension context does not have a method with the name " + name + ".", 3500);
}

void registerNativeExtension(const std::string& extensionId, NativeSideFactory factory) {
  // Registering an id again replaces its factory for later contexts; sides already made are
  // unaffected.
  factories()[extensionId] = std::move(factory);
}

void unregisterNativeExtension(const std::string& extensionId) { factories().erase(extensionId); }

bool hasNativeExtension(const std::string& extensionId) { return factories().contains(extensionId); }

std::unique_ptr<NativeSide> makeNativeSide(const std::string& extensionId, const std::string& contextType) {
  auto it = factories().find(extensionId);
  if (it == factories().end())
    throw ArgumentError("The extension " + extensionId + " is not available on this device.");
  return it->second(contextType);
}

}  // namespace rt
