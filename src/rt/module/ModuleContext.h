#pragma once
// One load of a module: its code domain, the registry its classes join, and the state its
// classes keep for the whole load. Class-wide ("static") state of module code lives here, not
// in C++ statics, so every load starts fresh even when the same library is mapped again.
//
//   struct ApiState { bool created = false; };
//   ModuleContext::current().state<ApiState>().created = true;
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "rt/module/ClassRegistry.h"
#include "rt/core/CodeDomain.h"

namespace rt {

class ModuleContext {
 public:
  ModuleContext(std::shared_ptr<CodeDomain> domain, std::shared_ptr<ClassRegistry> registry, std::string url);
  ~ModuleContext();
  ModuleContext(const ModuleContext&) = delete;
  ModuleContext& operator=(const ModuleContext&) = delete;

  // The context of the code running now: the current code domain's load, or the host's own
  // context when no module code runs (code linked statically into the host, unit tests).
  static ModuleContext& current();

  const std::shared_ptr<CodeDomain>& domain() const { return domain_; }
  ClassRegistry& registry() const { return *registry_; }
  // The address the module was loaded from.
  const std::string& url() const { return url_; }

  // The load's instance of T, made on first use.
  template <class T>
  T& state() {
    auto& slot = states_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *std::static_pointer_cast<T>(slot);
  }

 private:
  std::shared_ptr<CodeDomain> domain_;
  std::shared_ptr<ClassRegistry> registry_;
  std::string url_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

}  // namespace rt
