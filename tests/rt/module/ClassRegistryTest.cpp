/*
 * Checks how classes are registered and looked up by name, how their static members are reached,
 * and how code domains own them. The domain current at the time of a call decides who owns a
 * definition and which module context is in force, so the tests switch it with short-lived scopes.
 * Unloading a domain and removing its names are two separate steps.
 */
#include <gtest/gtest.h>

#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleContext.h"
#include "rt/value/Error.h"

namespace {

// E cannot be deduced and has to be named by the caller. Name and number are compared as well as
// the C++ type, since a module may test for either. An exception that is not an rt::Error is not
// caught here.
template <class E>
void expectThrows(const std::function<void()>& f, const std::string& name, int id) {
  try {
    f();
    ADD_FAILURE() << "nothing thrown, expected " << name;
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.name(), name);
    EXPECT_EQ(e.errorID(), id);
    EXPECT_NE(dynamic_cast<const E*>(&e), nullptr);
  }
}

struct Registry : ::testing::Test {
  Registry() {
    auto& def = registry.add("a.b.C");
    // Getter and setter work on the fixture's own member, so a test can see that a write really
    // arrived. "ro" has no setter and is therefore read-only.
    def.staticField("rw", [this] { return rt::Value(value); }, [this](const rt::Value& v) { value = v.toInt(); });
    def.staticField("ro", [] { return rt::Value("fixed"); });
    def.staticMethod("twice", [](const rt::Args& a) { return rt::Value(a.at(0).toInt() * 2); });
  }
  rt::ClassRegistry registry;
  int value = 1;
};

TEST_F(Registry, FieldsAndMethodsByName) {
  auto& c = registry.get("a.b.C");
  EXPECT_EQ(c.getStatic("rw"), rt::Value(1));
  c.setStatic("rw", 5);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(c.getStatic("ro"), rt::Value("fixed"));
  EXPECT_EQ(c.call("twice", {21}), rt::Value(42));
  EXPECT_TRUE(c.hasField("rw"));
  // Fields and methods are asked for separately: a name known as one is not reported as the other.
  EXPECT_FALSE(c.hasField("twice"));
  EXPECT_TRUE(c.hasMethod("twice"));
  EXPECT_FALSE(c.hasMethod("rw"));
}

TEST_F(Registry, MissingNamesThrowWhatTheClassicRuntimeThrows) {
  auto& c = registry.get("a.b.C");
  expectThrows<rt::ReferenceError>([&] { c.getStatic("nope"); }, "ReferenceError", 1069);
  expectThrows<rt::ReferenceError>([&] { c.setStatic("nope", 1); }, "ReferenceError", 1056);
  // Writing a read-only field gives the same error as writing a missing one, 1056, while reading a
  // missing one gives 1069.
  expectThrows<rt::ReferenceError>([&] { c.setStatic("ro", 1); }, "ReferenceError", 1056);
  expectThrows<rt::TypeError>([&] { c.call("nope"); }, "TypeError", 1006);
  expectThrows<rt::ReferenceError>([&] { registry.get("a.b.Missing"); }, "ReferenceError", 1065);
  // find() answers null where get() throws.
  EXPECT_EQ(registry.find("a.b.Missing"), nullptr);
}

TEST_F(Registry, ChildFallsBackToParentAndFirstDefinitionWins) {
  auto parent = std::make_shared<rt::ClassRegistry>();
  parent->add("shared.Name").staticField("from", [] { return rt::Value("parent"); });
  rt::ClassRegistry child(parent);
  EXPECT_EQ(child.get("shared.Name").getStatic("from"), rt::Value("parent"));
  child.add("own.Name").staticField("from", [] { return rt::Value("first"); });
  EXPECT_EQ(&child.add("own.Name"), &child.get("own.Name"));  // the same domain extends it
  // Adding to the child does not change the parent; only lookups go upwards.
  EXPECT_FALSE(parent->has("own.Name"));
  auto other = std::make_shared<rt::CodeDomain>("other");
  {
    rt::CodeDomain::Scope scope(other);
    // Another domain may add the same name without an error, but the name still leads to the first
    // definition.
    child.add("own.Name").staticField("from", [] { return rt::Value("second"); });
  }
  EXPECT_EQ(child.get("own.Name").getStatic("from"), rt::Value("first"));
}

TEST_F(Registry, ClassOfAnUnloadedDomainIsInertAndLeaves) {
  auto domain = std::make_shared<rt::CodeDomain>("module");
  int calls = 0;
  {
    rt::CodeDomain::Scope scope(domain);
    registry.add("m.Cls").staticMethod("run", [&](const rt::Args&) {
      // The scope is closed by the time of the call, so the call itself must make the owning
      // domain current again.
      EXPECT_EQ(rt::CodeDomain::current(), domain);
      return rt::Value(++calls);
    });
  }
  // Held across the unload, to show that an old handle stays callable.
  auto cls = registry.find("m.Cls");
  EXPECT_EQ(cls->call("run"), rt::Value(1));
  domain->unload();
  EXPECT_TRUE(cls->call("run").isNone());
  // Still 1: the call after the unload returned none without running the method's body.
  EXPECT_EQ(calls, 1);
  // Only this takes the name out of the registry, and classes of other owners stay.
  registry.removeDomain(domain.get());
  EXPECT_FALSE(registry.has("m.Cls"));
  EXPECT_TRUE(registry.has("a.b.C"));
}

struct Tally {
  int n = 0;
};

TEST(ModuleContext, StateIsPerLoadAndTheHostHasItsOwn) {
  auto one = std::make_shared<rt::CodeDomain>("one");
  auto two = std::make_shared<rt::CodeDomain>("two");
  rt::ModuleContext first(one, std::make_shared<rt::ClassRegistry>(), "one");
  rt::ModuleContext second(two, std::make_shared<rt::ClassRegistry>(), "two");
  {
    rt::CodeDomain::Scope scope(one);
    // State is looked up by type in the context of the current domain. Writing 7 here must leave
    // the second context at its default of 0.
    rt::ModuleContext::current().state<Tally>().n = 7;
    EXPECT_EQ(&rt::ModuleContext::current(), &first);
  }
  {
    rt::CodeDomain::Scope scope(two);
    EXPECT_EQ(rt::ModuleContext::current().state<Tally>().n, 0);
  }
  EXPECT_EQ(first.state<Tally>().n, 7);
  // Outside any scope the host's context is current, and it uses the host's registry.
  EXPECT_EQ(&rt::ModuleContext::current().registry(), rt::ClassRegistry::host().get());
}

}  // namespace
