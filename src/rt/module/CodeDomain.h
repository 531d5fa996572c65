#pragma once
// A code domain owns what a loaded module made while its code ran: listeners, timers,
// channels, loads and callbacks. Callables remember the domain current when they were made;
// once the domain is unloaded, calling them is a logged no-op instead of a jump into
// unmapped code. The host itself runs with no current domain.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class CodeDomain : public std::enable_shared_from_this<CodeDomain> {
 public:
  explicit CodeDomain(std::string name);
  ~CodeDomain();

  const std::string& name() const { return name_; }
  bool alive() const { return alive_; }

  // Runs every cleanup registered with onUnload (in reverse order) and marks the domain dead.
  void unload();
  // Registers work to do when the domain unloads (stop a timer, drop a listener).
  void onUnload(std::function<void()> cleanup);

  static std::shared_ptr<CodeDomain> current();
  // The domain an exception last left through a Scope (the code that threw it), and forgets
  // it: an uncaught-error handler asks this to find whose error it reports.
  static std::shared_ptr<CodeDomain> takeFaultedDomain();

  // Makes a domain current for the lifetime of the guard (nullptr: the host).
  class Scope {
   public:
    explicit Scope(std::shared_ptr<CodeDomain> domain);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::shared_ptr<CodeDomain> previous_;
    int uncaughtAtEntry_;
  };

 private:
  std::string name_;
  bool alive_ = true;
  std::vector<std::function<void()>> cleanups_;
};

}  // namespace rt
