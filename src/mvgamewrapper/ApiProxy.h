#pragma once
// The host's handle on a loaded module's MVGameAPI class, reached only by name.
#include <memory>
#include <string>

#include "rt/module/ClassRegistry.h"
#include "rt/value/Value.h"

namespace morvane::mvgamewrapper {

class ApiProxy {
 public:
  ApiProxy(std::shared_ptr<rt::ClassDef> apiClass, rt::Fn apiCallback);

  void tellGameAPIReady();
  void notifyGame(const std::string& notice);
  // __dispose, when the class has it.
  void dispose();

  rt::ClassDef& apiClass() { return *apiClass_; }

 private:
  std::shared_ptr<rt::ClassDef> apiClass_;
  rt::Fn apiCallback_;
};

}  // namespace morvane::mvgamewrapper
