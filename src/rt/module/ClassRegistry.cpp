#include "rt/module/ClassRegistry.h"

#include "rt/log/Log.h"
#include "rt/value/Error.h"

namespace rt {

ClassDef::ClassDef(std::string fullName) : name_(std::move(fullName)), domain_(CodeDomain::current()) {}

ClassDef& ClassDef::staticField(const std::string& field, Getter getter, Setter setter) {
  fields_.insert_or_assign(field, Field{std::move(getter), std::move(setter)});
  return *this;
}

ClassDef& ClassDef::staticMethod(const std::string& method, Method fn) {
  methods_.insert_or_assign(method, std::move(fn));
  return *this;
}

bool ClassDef::usable() const {
  if (!domain_ || domain_->alive()) return true;
  log("[module] " + name_ + " belongs to the unloaded code domain " + domain_->name() + "; ignored");
  return false;
}

bool ClassDef::hasField(const std::string& field) const { return fields_.contains(field); }

bool ClassDef::hasMethod(const std::string& method) const { return methods_.contains(method); }

Value ClassDef::getStatic(const std::string& field) const {
  auto it = fields_.find(field);
  if (it == fields_.end())
    throw ReferenceError("Error #1069: Property " + field + " not found on " + name_ + " and there is no default value.", 1069);
  if (!usable()) return {};
  CodeDomain::Scope scope(domain_);
  return it->second.get();
}

void ClassDef::setStatic(const std::string& field, const Value& value) const {
  auto it = fields_.find(field);
  if (it == fields_.end() || !it->second.set)
    throw ReferenceError("Error #1056: Cannot create property " + field + " on " + name_ + ".", 1056);
  if (!usable()) return;
  CodeDomain::Scope scope(domain_);
  it->second.set(value);
}

Value ClassDef::call(const std::string& method, const Args& args) const {
  auto it = methods_.find(method);
  if (it == methods_.end()) throw TypeError("Error #1006: " + method + " is not a function.", 1006);
  if (!usable()) return {};
  CodeDomain::Scope scope(domain_);
  return it->second(args);
}

ClassRegistry::ClassRegistry(std::shared_ptr<ClassRegistry> parent) : parent_(std::move(parent)) {}

const std::shared_ptr<ClassRegistry>& ClassRegistry::host() {
  static const auto registry = std::make_shared<ClassRegistry>();
  return registry;
}

ClassDef& ClassRegistry::add(const std::string& fullName) {
  auto& slot = classes_[fullName];
  if (!slot) slot = std::make_shared<ClassDef>(fullName);
  if (slot->domain() == CodeDomain::current()) return *slot;
  // Another domain defined the name first: this definition is kept aside and never found.
  shadowed_.push_back(std::make_shared<ClassDef>(fullName));
  return *shadowed_.back();
}

std::shared_ptr<ClassDef> ClassRegistry::find(const std::string& fullName) const {
  if (auto it = classes_.find(fullName); it != classes_.end()) return it->second;
  return parent_ ? parent_->find(fullName) : nullptr;
}

ClassDef& ClassRegistry::get(const std::string& fullName) const {
  auto found = find(fullName);
  if (!found) throw ReferenceError("Error #1065: Variable " + fullName + " is not defined.", 1065);
  return *found;
}

void ClassRegistry::removeDomain(const CodeDomain* domain) {
  std::erase_if(classes_, [domain](const auto& entry) { return entry.second->domain().get() == domain; });
  std::erase_if(shadowed_, [domain](const auto& def) { return def->domain().get() == domain; });
}

}  // namespace rt
