/*
 * Keeps a map from code domain to live context: the constructor enters the context, the destructor
 * removes it, and current() looks up the running domain there.
 */
#include "rt/module/ModuleContext.h"

#include <unordered_map>

namespace rt {
namespace {

// The context of every live load, by its code domain.
std::unordered_map<const CodeDomain*, ModuleContext*>& contexts() {
  static std::unordered_map<const CodeDomain*, ModuleContext*> map;
  return map;
}

}  // namespace

ModuleContext::ModuleContext(std::shared_ptr<CodeDomain> domain, std::shared_ptr<ClassRegistry> registry, std::string url)
    : domain_(std::move(domain)), registry_(std::move(registry)), url_(std::move(url)) {
  if (domain_) contexts()[domain_.get()] = this;
}

ModuleContext::~ModuleContext() {
  if (domain_) contexts().erase(domain_.get());
}

ModuleContext& ModuleContext::current() {
  if (auto domain = CodeDomain::current()) {
    if (auto it = contexts().find(domain.get()); it != contexts().end()) return *it->second;
  }
  // Reached with no current domain, or one without a live context. Its null domain keeps it out of
  // the map.
  static ModuleContext host(nullptr, ClassRegistry::host(), "");
  return host;
}

}  // namespace rt
