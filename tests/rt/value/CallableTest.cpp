/*
 * Tests when two rt::Fn callables count as the same and when calling one does nothing. An Fn is
 * made from an object and a method, a function and a context pointer, or a lambda, and it belongs
 * to the CodeDomain that is current at that moment. The domain is part of its identity, and once
 * it is unloaded the Fn is dead and a call returns a none Value.
 */
#include <gtest/gtest.h>

#include "rt/core/CodeDomain.h"
#include "rt/value/Value.h"

namespace {

struct Counter : rt::Object {
  int hits = 0;
  // Returns the running count, so a test can tell from the result that the call arrived.
  rt::Value hit(const rt::Args&) {
    ++hits;
    return hits;
  }
  rt::Value other(const rt::Args&) { return {}; }
};

// `ctx` has to point to an int, which counts the calls.
rt::Value freeFn(void* ctx, const rt::Args&) {
  ++*static_cast<int*>(ctx);
  return {};
}

}  // namespace

// Pairs are equal when both halves are. A lambda has no halves to compare, so only a copy of the
// same Fn equals it, not a second lambda with the same text.
TEST(Callable, IdentityOfBoundPairsAndLambdas) {
  Counter c, d;
  int ctxA = 0, ctxB = 0;
  rt::Fn lambda = [](const rt::Args&) { return rt::Value(); };
  rt::Fn lambdaCopy = lambda;
  struct Case {
    rt::Fn a, b;
    bool equal;
  } cases[] = {
      {rt::Fn(&c, &Counter::hit), rt::Fn(&c, &Counter::hit), true},
      {rt::Fn(&c, &Counter::hit), rt::Fn(&d, &Counter::hit), false},
      {rt::Fn(&c, &Counter::hit), rt::Fn(&c, &Counter::other), false},
      {rt::Fn(&freeFn, &ctxA), rt::Fn(&freeFn, &ctxA), true},
      {rt::Fn(&freeFn, &ctxA), rt::Fn(&freeFn, &ctxB), false},
      {lambda, lambdaCopy, true},
      {lambda, rt::Fn([](const rt::Args&) { return rt::Value(); }), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
}

TEST(Callable, PairsMadeInAnotherCodeDomainAreOtherCallables) {
  // A module loaded again makes the same pair (the same code, a context at a reused address).
  int ctx = 0;
  auto first = std::make_shared<rt::CodeDomain>("first load"), second = std::make_shared<rt::CodeDomain>("second load");
  auto madeIn = [&](const std::shared_ptr<rt::CodeDomain>& domain) {
    // The scope closes on return, yet the Fn keeps the domain it was made in. `host` below is made
    // with no scope open and so differs from both.
    rt::CodeDomain::Scope scope(domain);
    return rt::Fn(&freeFn, &ctx);
  };
  rt::Fn old = madeIn(first), again = madeIn(second), host(&freeFn, &ctx);
  EXPECT_TRUE(old == madeIn(first));
  EXPECT_FALSE(old == again);
  EXPECT_FALSE(again == host);
  first->unload();
  EXPECT_TRUE(old.dead());
  EXPECT_FALSE(again.dead());
  // Unloading the first domain must leave the equal-looking pair of the second one callable.
  again({});
  EXPECT_EQ(ctx, 1);
}

TEST(Callable, SharedOwnedObjectIsHeldWeakly) {
  auto c = std::make_shared<Counter>();
  // Built from a raw pointer, but it must notice that the object has a shared owner without
  // becoming one itself.
  rt::Fn f(c.get(), &Counter::hit);
  EXPECT_EQ(f({}).toInt(), 1);
  c.reset();
  EXPECT_TRUE(f({}).isNone());  // the object is gone: no call
}

TEST(Callable, CallsIntoAnUnloadedDomainAreNoOps) {
  auto domain = std::make_shared<rt::CodeDomain>("module");
  int calls = 0;
  rt::Fn f;
  {
    rt::CodeDomain::Scope scope(domain);
    f = rt::Fn([&](const rt::Args&) {
      ++calls;
      // The call comes after the scope has closed, so calling the Fn must itself make its domain
      // the current one.
      EXPECT_EQ(rt::CodeDomain::current(), domain);  // runs inside its domain
      return rt::Value(1);
    });
  }
  EXPECT_EQ(f({}).toInt(), 1);
  int cleaned = 0;
  domain->onUnload([&] { ++cleaned; });
  domain->unload();
  EXPECT_EQ(cleaned, 1);
  EXPECT_TRUE(f.dead());
  EXPECT_TRUE(f({}).isNone());
  EXPECT_EQ(calls, 1);
}
