/*
 * Passes the touchable flag to the GPU framework class held by the current host, or logs a line
 * and returns when host, framework or method is absent.
 */
#include "mvgamewrapper/GpuFrameworkInput.h"

#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "rt/module/ClassRegistry.h"

namespace morvane::mvgamewrapper {

void setGpuRootTouchable(bool touchable) {
  MVGameWrapper* host = MVGameWrapper::instance;
  // A null host also ends as a null class here.
  std::shared_ptr<rt::ClassDef> framework = host && host->usesGpuFramework ? host->gpuFrameworkClass : nullptr;
  if (!framework || !framework->hasMethod("setRootTouchable")) {
    textDebug("No GPU display framework found: the stage takes the taps.");
    return;
  }
  textDebug(std::string("GPU display framework root touchable: ") + (touchable ? "true" : "false"));
  framework->call("setRootTouchable", {rt::Value(touchable)});
}

}  // namespace morvane::mvgamewrapper
