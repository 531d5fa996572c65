#pragma once
// Classes a module offers the host by full name ("com.morvane.mvgameapi.MVGameAPI"), with
// static fields and static methods reached by name with Values. Reaching a name the class
// does not have throws what the classic runtime throws, so callers can catch it:
//   reading a missing field   ReferenceError #1069
//   writing a missing field   ReferenceError #1056 (also a read-only field)
//   calling a missing method  TypeError #1006
//   looking up a missing class ReferenceError #1065
// A class belongs to the code domain current when it was added: it runs with that domain
// current, and once the domain unloads its members are logged no-ops and it leaves the registry.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/CodeDomain.h"
#include "rt/value/Value.h"

namespace rt {

class ClassDef {
 public:
  using Getter = std::function<Value()>;
  using Setter = std::function<void(const Value&)>;
  using Method = std::function<Value(const Args&)>;

  explicit ClassDef(std::string fullName);

  const std::string& name() const { return name_; }
  // The domain that added the class (null: the host).
  const std::shared_ptr<CodeDomain>& domain() const { return domain_; }

  // Registration; a null setter makes the field read-only.
  ClassDef& staticField(const std::string& field, Getter getter, Setter setter = {});
  ClassDef& staticMethod(const std::string& method, Method fn);

  bool hasField(const std::string& field) const;
  bool hasMethod(const std::string& method) const;
  Value getStatic(const std::string& field) const;
  void setStatic(const std::string& field, const Value& value) const;
  Value call(const std::string& method, const Args& args = {}) const;

 private:
  struct Field {
    Getter get;
    Setter set;
  };
  // False (with a log line) when the owning domain has unloaded.
  bool usable() const;

  std::string name_;
  std::shared_ptr<CodeDomain> domain_;
  std::map<std::string, Field, std::less<>> fields_;
  std::map<std::string, Method, std::less<>> methods_;
};

class ClassRegistry {
 public:
  // A registry whose lookups fall back to the parent's (a new code domain's registry over the host's).
  explicit ClassRegistry(std::shared_ptr<ClassRegistry> parent = nullptr);

  // The host's own registry, where modules loaded into the host's domain add their classes.
  static const std::shared_ptr<ClassRegistry>& host();

  // Adds a class, or returns it to extend when the current domain added it before. The first
  // domain to define a name wins: another domain's definition is accepted but never found.
  ClassDef& add(const std::string& fullName);
  // The class, looked up here and then in the parents; nullptr when absent.
  std::shared_ptr<ClassDef> find(const std::string& fullName) const;
  bool has(const std::string& fullName) const { return find(fullName) != nullptr; }
  // The class, or ReferenceError #1065 when absent.
  ClassDef& get(const std::string& fullName) const;
  // Removes the classes the domain added (done when it unloads).
  void removeDomain(const CodeDomain* domain);

 private:
  std::shared_ptr<ClassRegistry> parent_;
  std::map<std::string, std::shared_ptr<ClassDef>, std::less<>> classes_;
  std::vector<std::shared_ptr<ClassDef>> shadowed_;
};

}  // namespace rt
