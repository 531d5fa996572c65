/*
 * Keeps a process-wide current domain that Scope guards swap in and put back, so nested guards
 * must end in reverse order, and numbered cleanups for each domain. A Hook holds a weak reference
 * and a number, so it can withdraw its cleanup without keeping the domain alive. A domain noted by
 * an unwinding Scope stays until takeFaultedDomain collects it or another Scope opens.
 */
#include "rt/core/CodeDomain.h"

#include <exception>
#include <utility>

namespace rt {
namespace {
std::shared_ptr<CodeDomain>& currentDomain() {
  static std::shared_ptr<CodeDomain> domain;
  return domain;
}
std::shared_ptr<CodeDomain>& faultedDomain() {
  static std::shared_ptr<CodeDomain> domain;
  return domain;
}
}  // namespace

CodeDomain::CodeDomain(std::string name) : name_(std::move(name)) {}

CodeDomain::~CodeDomain() = default;

void CodeDomain::unload() {
  if (!alive_) return;
  alive_ = false;
  // Moved out before running: a cleanup may destroy a Hook, whose erase then touches the emptied
  // member and not the map being walked.
  auto cleanups = std::move(cleanups_);
  cleanups_.clear();
  for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it) it->second();
}

void CodeDomain::onUnload(std::function<void()> cleanup) {
  if (alive_) cleanups_.emplace(nextCleanup_++, std::move(cleanup));
}

CodeDomain::Hook CodeDomain::hookUnload(std::function<void()> cleanup) {
  // A dead domain drops the cleanup without running it.
  if (!alive_) return {};
  std::uint64_t id = nextCleanup_++;
  cleanups_.emplace(id, std::move(cleanup));
  return Hook(weak_from_this(), id);
}

CodeDomain::Hook::Hook(Hook&& other) noexcept : domain_(std::move(other.domain_)), id_(std::exchange(other.id_, 0)) {}

CodeDomain::Hook& CodeDomain::Hook::operator=(Hook&& other) noexcept {
  if (this != &other) {
    forget();
    domain_ = std::move(other.domain_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

CodeDomain::Hook::~Hook() { forget(); }

void CodeDomain::Hook::forget() {
  if (auto domain = domain_.lock(); domain && id_) domain->cleanups_.erase(id_);
  domain_.reset();
  id_ = 0;
}

std::shared_ptr<CodeDomain> CodeDomain::current() { return currentDomain(); }

std::shared_ptr<CodeDomain> CodeDomain::takeFaultedDomain() { return std::exchange(faultedDomain(), nullptr); }

CodeDomain::Scope::Scope(std::shared_ptr<CodeDomain> domain)
    : previous_(std::move(currentDomain())), uncaughtAtEntry_(std::uncaught_exceptions()) {
  faultedDomain() = nullptr;
  currentDomain() = std::move(domain);
}

CodeDomain::Scope::~Scope() {
  // Comparing with the count at entry keeps a Scope opened during unwinding from being blamed when
  // it ends normally.
  if (std::uncaught_exceptions() > uncaughtAtEntry_) faultedDomain() = currentDomain();
  currentDomain() = std::move(previous_);
}

}  // namespace rt
