#include "rt/module/CodeDomain.h"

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
  auto cleanups = std::move(cleanups_);
  cleanups_.clear();
  for (auto it = cleanups.rbegin(); it != cleanups.rend(); ++it) (*it)();
}

void CodeDomain::onUnload(std::function<void()> cleanup) {
  if (alive_) cleanups_.push_back(std::move(cleanup));
}

std::shared_ptr<CodeDomain> CodeDomain::current() { return currentDomain(); }

std::shared_ptr<CodeDomain> CodeDomain::takeFaultedDomain() { return std::exchange(faultedDomain(), nullptr); }

CodeDomain::Scope::Scope(std::shared_ptr<CodeDomain> domain)
    : previous_(std::move(currentDomain())), uncaughtAtEntry_(std::uncaught_exceptions()) {
  faultedDomain() = nullptr;
  currentDomain() = std::move(domain);
}

CodeDomain::Scope::~Scope() {
  if (std::uncaught_exceptions() > uncaughtAtEntry_) faultedDomain() = currentDomain();
  currentDomain() = std::move(previous_);
}

}  // namespace rt
