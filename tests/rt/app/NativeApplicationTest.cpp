/*
 * Checks the application object's focus, invoke, exit and idle mode handling, and the headless
 * date. nativeApplication() hands out one shared object, so what a test changes there would be
 * seen by the next one. That is why the tests remove their listeners, clear the exit request and
 * set the idle mode back before they end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rt/app/NativeApplication.h"
#include "rt/event/InvokeEvent.h"
#include "rt/time/Clock.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

TEST(NativeApplication, FocusChangesReachTheApplicationAndEveryListenerOnce) {
  auto& app = NativeApplication::nativeApplication();
  EventDispatcher moduleRoot;  // stands for a display object off any display list
  std::vector<std::string> heard;
  // The handlers are kept in named variables because the same handler has to be passed again to
  // remove it.
  Handler onApp = [&](Event& e) { heard.push_back("app " + e.type()); };
  Handler onRoot = [&](Event& e) { heard.push_back("root " + e.type()); };
  for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE}) {
    app.addEventListener(type, onApp);
    moduleRoot.addEventListener(type, onRoot);
  }
  ASSERT_TRUE(app.active());
  // Four calls make two real changes, and each change reaches the application first and then the
  // other dispatcher, so four entries are expected.
  app.setActive(true);  // no change, no event
  app.setActive(false);
  app.setActive(false);
  app.setActive(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"app deactivate", "root deactivate", "app activate", "root activate"}));
  // The application outlives this test while the handler refers to the local heard. The listeners
  // on moduleRoot go away with it.
  for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE}) app.removeEventListener(type, onApp);
}

TEST(NativeApplication, AnInvocationReachesTheApplicationsListenersWithItsArguments) {
  auto& app = NativeApplication::nativeApplication();
  std::vector<std::string> heard;
  Handler onInvoke = [&](Event& e) {
    auto& invoked = dynamic_cast<InvokeEvent&>(e);
    std::string line = e.type();
    for (const auto& a : invoked.arguments()) line += " " + a.toString();
    heard.push_back(line);
  };
  app.addEventListener(InvokeEvent::INVOKE, onInvoke);
  app.invoke({"onOfferCompleted", 2});
  // An invocation without arguments is still dispatched, so the second entry is the bare event
  // type.
  app.invoke({});
  app.removeEventListener(InvokeEvent::INVOKE, onInvoke);
  app.invoke({"unheard"});
  EXPECT_EQ(heard, (std::vector<std::string>{"invoke onOfferCompleted 2", "invoke"}));
}

TEST(NativeApplication, ExitIdleModeAndOrientation) {
  auto& app = NativeApplication::nativeApplication();
  app.clearExitRequest();
  // exit() records a request and a code and then returns, so the process keeps running until
  // something acts on the request.
  app.exit(3);
  EXPECT_TRUE(app.exitRequested());
  EXPECT_EQ(app.exitCode(), 3);
  app.clearExitRequest();
  EXPECT_FALSE(app.exitRequested());

  EXPECT_EQ(app.systemIdleMode(), "normal");
  app.setSystemIdleMode("keepAwake");
  EXPECT_EQ(app.systemIdleMode(), "keepAwake");
  // An unknown mode is refused with an exception instead of being stored.
  EXPECT_THROW(app.setSystemIdleMode("sleepy"), ArgumentError);
  app.setSystemIdleMode("normal");
  EXPECT_FALSE(NativeApplication::supportsOrientationChange());
}

TEST(NativeApplication, HeadlessDateIsAFixedMomentPlusTheVirtualClock) {
  Clock::setMode(Clock::Mode::Virtual);
  // The reset puts virtual time at zero, so the first date read is the fixed moment itself. Thirty
  // frames at 30 a second then add 1000 ms.
  Clock::reset();
  Clock::setFrameRate(30);
  EXPECT_EQ(currentDateMs(), 1704067200000.0);
  for (int i = 0; i < 30; ++i) Clock::beginFrame();
  EXPECT_EQ(currentDateMs(), 1704067201000.0);
}

}  // namespace
}  // namespace rt
