#pragma once
// A callable with an identity, so that adding and removing listeners behaves as the classic
// runtime's method closures do. Built from (object, member function) or (function, context)
// it equals every other callable built from the same pair in the same code domain; a lambda
// equals only its copies.
// A callable made while a code domain was current is a logged no-op once that domain unloads.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "rt/core/CodeDomain.h"
#include "rt/value/Error.h"

namespace rt {

class Object;

namespace detail {

struct CallableKey {
  const void* object = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  const std::type_info* type = nullptr;
  std::uint64_t serial = 0;  // lambdas: a number of their own

  bool operator==(const CallableKey& o) const {
    return object == o.object && method == o.method && serial == o.serial &&
           (type == o.type || (type && o.type && *type == *o.type));
  }
};

std::uint64_t nextCallableSerial();
void logDeadDomainCall(const CodeDomain* domain);

// Casts an argument to the parameter type a bound member expects: an event handler may take
// a MouseEvent& where the listener signature says Event&.
template <class To, class From>
decltype(auto) castArgument(From&& from) {
  using ToBare = std::remove_cvref_t<To>;
  using FromBare = std::remove_cvref_t<From>;
  if constexpr (std::is_reference_v<To> && std::is_class_v<ToBare> && !std::is_same_v<ToBare, FromBare> &&
                std::is_base_of_v<FromBare, ToBare>) {
    auto* derived = dynamic_cast<ToBare*>(&from);
    if (!derived) throw TypeError("Type Coercion failed: cannot convert argument to the handler's type", 1034);
    return static_cast<To>(*derived);
  } else {
    return std::forward<From>(from);
  }
}

}  // namespace detail

template <class Sig>
class Callable;

template <class R, class... A>
class Callable<R(A...)> {
 public:
  Callable() = default;

  // A lambda or other function object; equal only to its own copies.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callable> && std::is_invocable_r_v<R, F&, A...>)
  Callable(F f) : fn_(std::move(f)) {
    key_.serial = detail::nextCallableSerial();
    captureDomain();
  }

  // (object, member function): equal to every callable bound to the same pair. When the
  // object is owned by a shared_ptr, the binding holds it weakly and skips a dead object.
  template <class T, class MR, class... B>
  Callable(T* object, MR (T::*method)(B...)) {
    bindMember(object, method);
  }
  template <class T, class MR, class... B>
  Callable(const std::shared_ptr<T>& object, MR (T::*method)(B...)) {
    bindMember(object.get(), method);
  }

  // (free function, context): equal to every callable made from the same pair.
  Callable(R (*function)(void* context, A...), void* context) {
    fn_ = [function, context](A... args) -> R { return function(context, std::forward<A>(args)...); };
    key_.object = context;
    std::memcpy(key_.method.data(), &function, sizeof(function));
    key_.type = &typeid(function);
    captureDomain();
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  // Pairs made in different code domains differ: a module loaded again runs the same code
  // (the same function addresses), and its new listeners must not pass for the old ones.
  bool operator==(const Callable& o) const { return fn_ && o.fn_ && key_ == o.key_ && sameDomain(o); }

  // The domain this callable belongs to is gone: calling does nothing.
  bool dead() const { return hasDomain_ && (domain_.expired() || !domain_.lock()->alive()); }

  R operator()(A... args) const {
    if (!fn_) {
      if constexpr (!std::is_void_v<R>) return R{};
      else return;
    }
    if (hasDomain_) {
      auto domain = domain_.lock();
      if (!domain || !domain->alive()) {
        detail::logDeadDomainCall(domain.get());
        if constexpr (!std::is_void_v<R>) return R{};
        else return;
      }
      CodeDomain::Scope scope(domain);
      return fn_(std::forward<A>(args)...);
    }
    return fn_(std::forward<A>(args)...);
  }

 private:
  template <class T, class MR, class... B>
  void bindMember(T* object, MR (T::*method)(B...)) {
    static_assert(sizeof(method) <= sizeof(key_.method), "member pointer too large for the key");
    std::weak_ptr<const void> weak;
    if constexpr (requires { object->weak_from_this(); }) weak = object->weak_from_this();
    bool weakBound = !weak.expired();
    fn_ = [object, method, weak, weakBound](A... args) -> R {
      if (weakBound && weak.expired()) {
        if constexpr (!std::is_void_v<R>) return R{};
        else return;
      }
      if constexpr (std::is_void_v<R> || std::is_void_v<MR>) {
        (object->*method)(detail::castArgument<B>(std::forward<A>(args))...);
        if constexpr (!std::is_void_v<R>) return R{};
      } else {
        return (object->*method)(detail::castArgument<B>(std::forward<A>(args))...);
      }
    };
    key_.object = object;
    std::memcpy(key_.method.data(), &method, sizeof(method));
    key_.type = &typeid(method);
    captureDomain();
  }

  bool sameDomain(const Callable& o) const {
    return hasDomain_ == o.hasDomain_ && !domain_.owner_before(o.domain_) && !o.domain_.owner_before(domain_);
  }

  void captureDomain() {
    if (auto domain = CodeDomain::current()) {
      domain_ = domain;
      hasDomain_ = true;
    }
  }

  std::function<R(A...)> fn_;
  detail::CallableKey key_;
  std::weak_ptr<CodeDomain> domain_;
  bool hasDomain_ = false;
};

}  // namespace rt
