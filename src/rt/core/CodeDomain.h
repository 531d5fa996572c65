#pragma once
// A code domain owns what a loaded module made while its code ran: listeners, timers,
// channels, loads and callbacks. Callables remember the domain current when they were made;
// once the domain is unloaded, calling them is a logged no-op instead of a jump into
// unmapped code. The host itself runs with no current domain.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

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

  // A cleanup that is forgotten when its hook goes, for things that may end long before the
  // domain (a timer, a load): a long-lived domain keeps no cleanup for each thing it ever made.
  class Hook {
   public:
    Hook() = default;
    Hook(Hook&& other) noexcept;
    Hook& operator=(Hook&& other) noexcept;
    ~Hook();

   private:
    friend class CodeDomain;
    Hook(std::weak_ptr<CodeDomain> domain, std::uint64_t id) : domain_(std::move(domain)), id_(id) {}
    void forget();
    std::weak_ptr<CodeDomain> domain_;
    std::uint64_t id_ = 0;
  };
  [[nodiscard]] Hook hookUnload(std::function<void()> cleanup);
  // How many cleanups wait for the unload.
  std::size_t cleanupCount() const { return cleanups_.size(); }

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
  std::uint64_t nextCleanup_ = 1;
  std::map<std::uint64_t, std::function<void()>> cleanups_;  // by registration order
};

}  // namespace rt
