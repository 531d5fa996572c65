/*
 * Checks how action strings are split, dispatched to named handlers and reported in the log. The
 * handler registry is static and shared by the whole process, so the fixture empties it around
 * each test. Handlers made by recording() append to ran and the log sink appends to logged; the
 * tests compare these two lists after each call.
 */
#include "ui/ActionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/log/Log.h"

namespace morvane::ui {
namespace {

// Records every handler run as "name(arg|arg)" and every log line, over a clean registry.
class ActionManagerTest : public ::testing::Test {
 protected:
  // Clearing here as well drops handlers that code outside this fixture may have left.
  void SetUp() override {
    ActionManager::clear();
    sink_ = rt::addLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  // The sink and the recording handlers hold a pointer to this fixture, so both must go before it
  // is destroyed.
  void TearDown() override {
    rt::removeLogSink(sink_);
    ActionManager::clear();
  }
  ActionHandlerRef recording(const std::string& name, std::size_t arity) {
    return ActionManager::makeHandler(arity, [this, name](const std::vector<std::string>& args) {
      std::string entry = name + "(";
      // Arguments a and b give name(a|b); no arguments give name().
      for (std::size_t i = 0; i < args.size(); ++i) entry += (i ? "|" : "") + args[i];
      ran.push_back(entry + ")");
    });
  }
  void registerRecording(const std::string& name, std::size_t arity) {
    ActionManager::register_(name, recording(name, arity));
  }
  // Compares whole lines, so "Unhandled action:" matches only the report of an empty name, not
  // that of a named action.
  bool loggedLine(const std::string& line) const {
    for (const auto& l : logged)
      if (l == line) return true;
    return false;
  }

  std::vector<std::string> ran;
  std::vector<std::string> logged;

 private:
  int sink_ = 0;
};

struct StringCase {
  const char* call;
  std::vector<std::string> ran;
  std::vector<std::string> lines;  // console lines that must appear
};

TEST_F(ActionManagerTest, ActionStringsRunTheirSegmentsInOrder) {
  // An unknown name skips just its own segment, but a wrong argument count drops everything after
  // it, while segments already run stand. A trailing semicolon leaves an empty segment that is
  // reported, and a leading space counts as part of the name.
  const std::vector<StringCase> cases = {
      {"showMenunotifyDynamic,102;setVar,channelKey,false", {"showMenunotifyDynamic(102)", "setVar(channelKey|false)"}, {}},
      {"setVar,a,b;", {"setVar(a|b)"}, {"Unhandled action:"}},
      {"undefined", {}, {"Unhandled action:undefined"}},
      {"nothing,1;setVar,a,b", {"setVar(a|b)"}, {"Unhandled action:nothing"}},
      {"setVar,onlyName;setVar,a,b",
       {},
       {"Action setVar takes 2 arguments, got 1: the rest of the string is dropped"}},
      {"setVar,a,b;setVar,a,b,c;showMenunotifyDynamic,101",
       {"setVar(a|b)"},
       {"Action setVar takes 2 arguments, got 3: the rest of the string is dropped"}},
      {" setVar,a,b", {}, {"Unhandled action: setVar"}},
      {"rewardedVideoSuccess", {"rewardedVideoSuccess()"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // Registrations add up, so without this the second row would run setVar twice.
    ActionManager::clear();
    registerRecording("setVar", 2);
    registerRecording("showMenunotifyDynamic", 1);
    registerRecording("rewardedVideoSuccess", 0);
    ran.clear();
    logged.clear();
    ActionManager::doAction(c.call);
    EXPECT_EQ(ran, c.ran);
    for (const auto& line : c.lines) EXPECT_TRUE(loggedLine(line)) << line;
  }
}

// DEFAULT takes one argument: the segment with its commas, not split into fields.
TEST_F(ActionManagerTest, TheDefaultHandlerGetsTheWholeSegment) {
  registerRecording("DEFAULT", 1);
  ActionManager::doAction("openSomething,a,b;other");
  EXPECT_EQ(ran, (std::vector<std::string>{"DEFAULT(openSomething,a,b)", "DEFAULT(other)"}));
  EXPECT_TRUE(loggedLine("Passing to the default handler:"));
}

TEST_F(ActionManagerTest, WithoutADefaultHandlerNothingIsPassedOn) {
  ActionManager::doAction("openSomething,a");
  EXPECT_TRUE(loggedLine("Unhandled action:openSomething"));
  EXPECT_FALSE(loggedLine("Passing to the default handler:"));
}

TEST_F(ActionManagerTest, HandlersRunInRegistrationOrderAndUnregisterRemovesOneRegistration) {
  auto first = recording("first", 0);
  auto second = recording("second", 0);
  ActionManager::register_("go", first);
  ActionManager::register_("go", second);
  ActionManager::register_("go", first);
  ActionManager::doAction("go");
  EXPECT_EQ(ran, (std::vector<std::string>{"first()", "second()", "first()"}));

  ran.clear();
  // A handler is matched by identity and name: neither a fresh handler under go nor first under
  // another name removes anything. The third call takes out only the earliest registration of
  // first.
  ActionManager::unregister("go", recording("never", 0));
  ActionManager::unregister("elsewhere", first);
  ActionManager::unregister("go", first);
  ActionManager::doAction("go");
  EXPECT_EQ(ran, (std::vector<std::string>{"second()", "first()"}));
}

TEST_F(ActionManagerTest, PreSplitFieldsKeepSeparatorsInsideOneArgument) {
  registerRecording("setVar", 2);
  registerRecording("close", 1);
  // The fields arrive already split, so "a;close,x" stays one argument and close does not run. Too
  // few arguments make the call return false.
  EXPECT_TRUE(ActionManager::runFields({"setVar", "key", "a;close,x"}));
  EXPECT_EQ(ran, (std::vector<std::string>{"setVar(key|a;close,x)"}));
  EXPECT_FALSE(ActionManager::runFields({"setVar", "key"}));
}

// The result has one field more than there are separators: three semicolons give four fields, and
// empty text gives one empty field.
TEST(SplitFields, KeepsEmptyFields) {
  EXPECT_EQ(splitFields("", ';'), (std::vector<std::string>{""}));
  EXPECT_EQ(splitFields("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
}

}  // namespace
}  // namespace morvane::ui
