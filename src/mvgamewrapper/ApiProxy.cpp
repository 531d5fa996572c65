/*
 * Calls a loaded game's API class by method name, handing over the host callback in the ready call
 * and sending each notice with a one-element list holding 0.
 */
#include "mvgamewrapper/ApiProxy.h"

namespace morvane::mvgamewrapper {

ApiProxy::ApiProxy(std::shared_ptr<rt::ClassDef> apiClass, rt::Fn apiCallback)
    : apiClass_(std::move(apiClass)), apiCallback_(std::move(apiCallback)) {}

void ApiProxy::tellGameAPIReady() { apiClass_->call("__containerReady", {apiCallback_}); }

void ApiProxy::notifyGame(const std::string& notice) {
  apiClass_->call("__onContainerMessage", {notice, rt::Value(rt::makeList({0}))});
}

void ApiProxy::dispose() {
  if (apiClass_->hasMethod("__dispose")) apiClass_->call("__dispose");
}

}  // namespace morvane::mvgamewrapper
