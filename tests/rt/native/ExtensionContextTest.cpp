#include <gtest/gtest.h>

#include <thread>

#include "rt/core/CodeDomain.h"
#include "rt/native/ExtensionContext.h"
#include "rt/native/StatusEvent.h"
#include "rt/time/FramePump.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

constexpr const char* kId = "test.echo";

// Echoes its arguments, adds numbers, and reports status from a thread of its own.
class EchoSide : public NativeSide {
 public:
  Value call(const std::string& name, const Args& args) override {
    if (name == "echo") return Value(std::make_shared<ListData>(args));
    if (name == "add") return Value(args.at(0).toNumber() + args.at(1).toNumber());
    if (name == "fail") throw Error("native failure", 7);
    if (name == "report") {
      std::thread([this, code = args.at(0).toString()] { postStatus(code, "from a native thread"); }).join();
      return Value();
    }
    unknownCall(name);
  }
};

class ExtensionContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerNativeExtension(kId, [](const std::string& type) -> std::unique_ptr<NativeSide> {
      if (type != "Echo") return nullptr;
      return std::make_unique<EchoSide>();
    });
    context = ExtensionContext::create(kId, "Echo");
    ASSERT_NE(context, nullptr);
    context->addEventListener(StatusEvent::STATUS, [this](Event& e) {
      auto& status = static_cast<StatusEvent&>(e);
      statuses.push_back(status.code() + "/" + status.level());
      threads.push_back(std::this_thread::get_id());
    });
  }
  void TearDown() override { unregisterNativeExtension(kId); }

  std::shared_ptr<ExtensionContext> context;
  std::vector<std::string> statuses;
  std::vector<std::thread::id> threads;
};

TEST_F(ExtensionContextTest, CallsCarryArgumentsAndResults) {
  auto echoed = context->call("echo", "text", 3, true);
  ASSERT_TRUE(echoed.isList());
  EXPECT_EQ(echoed.asList()->size(), 3u);
  EXPECT_EQ(echoed.at(0), Value("text"));
  EXPECT_EQ(echoed.at(2), Value(true));
  EXPECT_EQ(context->call("add", Args{2, 0.5}), Value(2.5));
  EXPECT_EQ(context->call("echo").asList()->size(), 0u);
}

TEST_F(ExtensionContextTest, FailuresReachTheCaller) {
  try {
    context->call("fail");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.errorID(), 7);
  }
  try {
    context->call("nope");
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_EQ(e.errorID(), 3500);
  }
}

TEST_F(ExtensionContextTest, AMissingExtensionThrowsAndAnUnknownTypeGivesNothing) {
  EXPECT_THROW(ExtensionContext::create("test.absent", "Echo"), ArgumentError);
  EXPECT_EQ(ExtensionContext::create(kId, "Other"), nullptr);
}

TEST_F(ExtensionContextTest, StatusEventsArriveOnTheProgramThreadInTheNativePhase) {
  context->call("report", "ready");
  EXPECT_TRUE(statuses.empty());
  runFramePhase(FramePhase::Network);
  EXPECT_TRUE(statuses.empty());
  runFramePhase(FramePhase::Native);
  EXPECT_EQ(statuses, (std::vector<std::string>{"ready/from a native thread"}));
  EXPECT_EQ(threads.at(0), std::this_thread::get_id());
}

TEST_F(ExtensionContextTest, AScriptedStatusReachesEveryLiveContextOfItsExtensionOnly) {
  auto second = ExtensionContext::create(kId, "Echo");
  int heardBySecond = 0;
  second->addEventListener(StatusEvent::STATUS, [&](Event&) { ++heardBySecond; });
  EXPECT_EQ(ExtensionContext::raiseStatus(kId, "played", R"({"a":1})"), 2);
  EXPECT_TRUE(statuses.empty()) << "queued for the native phase";
  runFramePhase(FramePhase::Native);
  EXPECT_EQ(statuses, std::vector<std::string>{R"(played/{"a":1})"});
  EXPECT_EQ(heardBySecond, 1);
  second->dispose();
  EXPECT_EQ(ExtensionContext::raiseStatus(kId, "again", ""), 1) << "a disposed context is left out";
  second.reset();
  EXPECT_EQ(ExtensionContext::raiseStatus("test.other", "played", ""), 0);
  runFramePhase(FramePhase::Native);
  EXPECT_EQ(statuses.size(), 2u);
}

TEST_F(ExtensionContextTest, ADisposedContextIsSilentAndRefusesCalls) {
  context->call("report", "late");
  context->dispose();
  runFramePhase(FramePhase::Native);
  EXPECT_TRUE(statuses.empty());
  EXPECT_THROW(context->call("echo"), IllegalOperationError);
}

TEST_F(ExtensionContextTest, AContextMadeByModuleCodeGoesWithTheModule) {
  auto domain = std::make_shared<CodeDomain>("module");
  std::shared_ptr<ExtensionContext> owned;
  {
    CodeDomain::Scope scope(domain);
    owned = ExtensionContext::create(kId, "Echo");
  }
  domain->unload();
  EXPECT_TRUE(owned->disposed());
  EXPECT_FALSE(context->disposed());
}

}  // namespace
}  // namespace rt
