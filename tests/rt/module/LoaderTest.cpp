/*
 * Follows a code module through its life in a Loader: loading, use of its classes by name,
 * unloading, and failing to load. Results are reported only when queued turn work runs, so a test
 * calls load, runs the queue and then looks. The CodeLoad fixture has the counter module loaded
 * before each test, and its tests reach module code through the class definition found by name.
 * Many of them unload while module code is still on the stack or keep something of the module past
 * its end, and run the queue again to see that the later release goes well.
 */
#include <gtest/gtest.h>

#include "rt/module/LoaderFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/module/UncaughtErrorEvent.h"
#include "rt/value/Error.h"

namespace rt::test {
namespace {

class CodeLoad : public LoaderFixture {
 protected:
  void SetUp() override {
    LoaderFixture::SetUp();
    ASSERT_EQ(loadAndReport(*loader, "test_counter_module"), "complete");
  }
  // Looks the class up anew on every call, since a reload brings a new definition; a reference
  // taken before an unload still stands for the old one.
  ClassDef& counter() { return loader->contentLoaderInfo().classes().get(kCounterClass); }

  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
};

TEST_F(CodeLoad, ReportsTheDocumentAndWhatTheModuleDeclares) {
  auto& info = loader->contentLoaderInfo();
  EXPECT_EQ(info.kind(), ContentKind::Code);
  EXPECT_EQ(info.frameRate(), 24);
  EXPECT_EQ(info.width(), 320);
  EXPECT_EQ(info.height(), 240);
  ASSERT_NE(loader->content(), nullptr);
  EXPECT_EQ(loader->content()->name(), "counterRoot");
  EXPECT_EQ(loader->content()->parent(), loader.get());
  EXPECT_NE(loader->content()->asContainer()->getChildByName("face"), nullptr);
}

TEST_F(CodeLoad, TheDocumentsFirstFrameScriptRunsOnceBeforeInit) {
  // The fixture's loader has already passed INIT by now, so a second one is needed to listen for
  // it.
  Loader fresh;
  // Starts at -1 so that a listener that never ran cannot be mistaken for one that saw 0 runs.
  int runsSeenAtInit = -1;
  fresh.contentLoaderInfo().addEventListener(Event::INIT, [&](Event&) {
    runsSeenAtInit = fresh.contentLoaderInfo().classes().get(kCounterClass).getStatic("firstFrameRuns").toInt();
  });
  fresh.load("test_counter_module");
  runQueuedTurnWork();
  EXPECT_EQ(runsSeenAtInit, 1);
  MovieClip::advancePlayingClips();  // the next frame does not run it again
  EXPECT_EQ(fresh.contentLoaderInfo().classes().get(kCounterClass).getStatic("firstFrameRuns").toInt(), 1);
  fresh.unloadAndStop();
}

TEST_F(CodeLoad, StaticsByName) {
  EXPECT_EQ(counter().getStatic("count"), Value(0));
  counter().setStatic("count", 5);
  // 5 from the line above plus 2 gives 7, so the static set by name is the same variable that the
  // module's method works on.
  EXPECT_EQ(counter().call("increment", {2}), Value(7));
  counter().setStatic("platform", "android");
  EXPECT_EQ(counter().getStatic("platform"), Value("android"));
  // The load itself built the one document, so this count is 1 before the test does anything.
  EXPECT_EQ(counter().getStatic("documentsMade"), Value(1));
  EXPECT_FALSE(ClassRegistry::host()->has(kCounterClass));  // a new domain keeps its classes to itself
}

TEST_F(CodeLoad, ErrorsOfModuleCodeAndMissingNamesAreCatchable) {
  try {
    counter().call("fail");
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.errorID(), 1234);
    EXPECT_EQ(e.message(), "counter refused");
  }
  // documentsMade can be read by name but not written. A missing method is a TypeError, while a
  // missing class is a ReferenceError like this one.
  EXPECT_THROW(counter().setStatic("documentsMade", 3), ReferenceError);
  EXPECT_THROW(counter().call("missing"), TypeError);
  EXPECT_THROW(loader->contentLoaderInfo().classes().get("test.module.Absent"), ReferenceError);
}

TEST_F(CodeLoad, ReloadingTheSameFileStartsWithFreshState) {
  // Leaves the count at 3, so the 0 read after the reload can come only from fresh state.
  counter().call("increment", {3});
  loader->unloadAndStop();
  runQueuedTurnWork();
  ASSERT_EQ(loadAndReport(*loader, "test_counter_module"), "complete");
  EXPECT_EQ(counter().getStatic("count"), Value(0));
  EXPECT_EQ(counter().getStatic("documentsMade"), Value(1));

  // Now the same file is loaded twice at once, and an increment through one loader must leave the
  // other's count at 0.
  auto other = std::make_shared<Loader>();
  ASSERT_EQ(loadAndReport(*other, "test_counter_module"), "complete");
  counter().call("increment");
  EXPECT_EQ(other->contentLoaderInfo().classes().get(kCounterClass).getStatic("count"), Value(0));
}

TEST_F(CodeLoad, UnloadFromInsideTheModulesOwnCall) {
  // Holding the document keeps it alive past the unload, so that its parent can still be checked.
  auto document = loader->content();
  int unloadEvents = 0;
  loader->contentLoaderInfo().addEventListener(LoaderInfo::UNLOAD, [&](Event&) { ++unloadEvents; });
  auto& cls = counter();
  Value result = cls.call("callHost", {Fn([&](const Args& args) {
                          EXPECT_EQ(args.at(0), Value("from module"));
                          loader->unloadAndStop();
                          return Value();
                        })});
  // Everything observable happened at once; the module's own call still finished safely.
  EXPECT_EQ(result, Value(100));
  EXPECT_EQ(unloadEvents, 1);
  EXPECT_EQ(loader->content(), nullptr);
  EXPECT_EQ(document->parent(), nullptr);
  EXPECT_EQ(loader->numChildren(), 0);
  EXPECT_TRUE(cls.getStatic("count").isNone());  // the domain is gone: a logged no-op
  // Lets go of the last object made by the module before the turn in which the module itself is
  // released.
  document.reset();
  runQueuedTurnWork();
}

// Unloads the loader at each of two points inside its own load, and expects neither success nor
// failure to be reported afterwards.
TEST_F(CodeLoad, UnloadFromInsideTheModulesLoadSteps) {
  for (std::string step : {"classes", "document"}) {
    SCOPED_TRACE(step);
    auto hooks = std::make_shared<CodeDomain>("hooks");
    Loader fresh;
    {
      // While this scope lasts, new classes belong to the hooks domain, which lets the end of the
      // round remove them from the shared host registry and the next round add the same name
      // again.
      CodeDomain::Scope scope(hooks);
      ClassRegistry::host()->add("test.host.LoadSteps").staticMethod("reached", [&](const Args& args) {
        if (args.at(0) == Value(step)) fresh.unloadAndStop();
        return Value();
      });
    }
    int reports = 0;
    for (const char* type : {Event::INIT, Event::COMPLETE, ErrorEvent::IO_ERROR})
      fresh.contentLoaderInfo().addEventListener(type, [&](Event&) { ++reports; });
    fresh.load("test_counter_module");
    runQueuedTurnWork();
    // A second turn gives a report that was queued during the first one its chance to show up.
    runQueuedTurnWork();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(fresh.content(), nullptr);
    EXPECT_EQ(fresh.numChildren(), 0);
    // The host function captures step and fresh by reference, so its class has to leave the
    // registry before the round ends and they are destroyed.
    hooks->unload();
    ClassRegistry::host()->removeDomain(hooks.get());
  }
}

TEST_F(CodeLoad, CallbacksIntoAnUnloadedModuleAreLoggedNoOps) {
  Fn callback = counter().call("makeCallback").asFn();
  EXPECT_EQ(callback({}), Value(1));
  loader->unloadAndStop();
  // Drops what the load and the unload logged, so that the match below must come from the
  // callback.
  logged.clear();
  EXPECT_TRUE(callback({}).isNone());
  EXPECT_TRUE(callback.dead());
  EXPECT_TRUE(loggedContaining("unloaded code domain"));
  runQueuedTurnWork();
  EXPECT_TRUE(callback({}).isNone());  // still safe once the module is released
}

TEST_F(CodeLoad, UncaughtErrorsOfModuleListenersReachTheLoader) {
  auto target = std::make_shared<EventDispatcher>();
  // This call only prepares the failure. The module's listener throws later, during the broadcast,
  // when no caller in the test could catch the error as the result of a call.
  counter().call("armFailure", {Value(target)});
  std::vector<std::string> seen;
  loader->uncaughtErrorEvents().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, [&](Event& e) {
    auto& error = static_cast<UncaughtErrorEvent&>(e);
    seen.push_back(error.errorName() + " " + std::to_string(error.errorID()) + " " + error.message());
    EXPECT_NE(error.stackTrace().find("test_counter_module"), std::string::npos);
  });
  Event frame(Event::ENTER_FRAME);
  EventDispatcher::broadcast(frame);
  EventDispatcher::broadcast(frame);  // the program goes on, and so do the reports
  EXPECT_EQ(seen, (std::vector<std::string>{"RangeError 2006 poked too hard", "RangeError 2006 poked too hard"}));
  EXPECT_TRUE(loggedContaining("poked too hard"));
}

TEST(UncaughtErrorEvent, KeepsTheRuntimesErrorsAndNamesOthersError) {
  auto runtime = UncaughtErrorEvent::fromException(TypeError("bad type", 1034), "game");
  EXPECT_EQ(runtime.errorName(), "TypeError");
  EXPECT_EQ(runtime.errorID(), 1034);
  EXPECT_EQ(runtime.message(), "bad type");
  EXPECT_NE(runtime.stackTrace().find("at game"), std::string::npos);
  // A standard exception carries no name or id of the runtime, so it is reported as plain Error
  // with id 0 and keeps only its message.
  auto other = UncaughtErrorEvent::fromException(std::out_of_range("vector index"), "game");
  EXPECT_EQ(other.errorName(), "Error");
  EXPECT_EQ(other.errorID(), 0);
  EXPECT_EQ(other.message(), "vector index");
}

// With the Host choice both loads aim at the one shared registry. The second finds the name taken
// and uses the class that the first one defined.
TEST_F(CodeLoad, HostDomainSharesTheHostRegistryAndTheFirstDefinitionWins) {
  auto first = std::make_shared<Loader>();
  auto second = std::make_shared<Loader>();
  ASSERT_EQ(loadAndReport(*first, "test_counter_module", {CodeDomainChoice::Host, {}}), "complete");
  ASSERT_EQ(loadAndReport(*second, "test_counter_module", {CodeDomainChoice::Host, {}}), "complete");
  auto& shared = ClassRegistry::host()->get(kCounterClass);
  EXPECT_EQ(&second->contentLoaderInfo().classes().get(kCounterClass), &shared);
  // The shared class starts from 0 whichever loader is asked, so adding 4 gives 4.
  EXPECT_EQ(shared.call("increment", {4}).toInt(), 4);
  EXPECT_EQ(shared.domain()->name(), "test_counter_module");
  EXPECT_EQ(counter().getStatic("count").toInt(), 0);  // a new domain has its own
  first->unloadAndStop();
  // The name goes away with the loader that defined it, even though the second module is still
  // loaded: its own definition does not move up.
  EXPECT_FALSE(ClassRegistry::host()->has(kCounterClass));
  second->unloadAndStop();
}

TEST_F(CodeLoad, LoadsMadeByModuleCodeEndWithTheModule) {
  auto nested = std::make_shared<Loader>();
  // The nested load starts while module code is on the stack, and that is what ties it to the
  // module, although the test owns both the loader and the function.
  counter().call("callHost", {Fn([&](const Args&) {
                   nested->load("test_counter_module");
                   return Value();
                 })});
  runQueuedTurnWork();
  ASSERT_NE(nested->content(), nullptr);
  loader->unloadAndStop();
  // No queue run comes between, so the nested content is gone by the time the outer unload
  // returns.
  EXPECT_EQ(nested->content(), nullptr);
}

class LoaderLifetime : public LoaderFixture {};

TEST_F(LoaderLifetime, AListenerMayDropTheLoader) {
  for (const char* type : {Event::INIT, Event::COMPLETE}) {
    SCOPED_TRACE(type);
    auto loader = std::make_shared<Loader>();
    int completes = 0;
    // Drops the test's only hold on the loader while that loader is still sending the event.
    loader->contentLoaderInfo().addEventListener(type, [&](Event&) { loader.reset(); });
    loader->contentLoaderInfo().addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    loader->load("test_counter_module");
    runQueuedTurnWork();
    EXPECT_EQ(loader, nullptr);
    // Dropped at INIT, the loader never gets to COMPLETE, so the count is 0. Dropped at COMPLETE,
    // the event under way still reaches the listener added second, so the count is 1.
    EXPECT_EQ(completes, type == std::string(Event::COMPLETE) ? 1 : 0);
    // Runs whatever the dropped loader may have left for a later turn.
    runQueuedTurnWork();
  }
}

// The program ends with a loaded module whose last holder waits for the next event turn.
TEST_F(LoaderLifetime, ALoaderReleasedInATurnThatNeverComesEndsQuietlyAtExit) {
  // In this style the child is a new start of the test program that runs up to the statement
  // below, not a bare fork of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto loaded = std::make_shared<Loader>();
        loaded->load("test_counter_module");
        runQueuedTurnWork();
        runNextTurn([loaded = std::move(loaded)] {});
        // std::exit skips the fixture's clean-up in this child run.
        std::filesystem::remove_all(dir_.path());
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

class FailedLoad : public LoaderFixture {};

TEST_F(FailedLoad, ReportsInALaterTurnWithTheReason) {
  // A folder with a module's file name does exist, but it must be reported as not found, just like
  // a missing file.
  std::filesystem::create_directories(dir_.path() / "folder.so");
  struct Case {
    const char* url;
    const char* report;
  };
  for (auto c : {Case{"test_broken_module", "ioError #2124: Error #2124: cannot build the document"},
                 Case{"no_such_module", "ioError #2035: Error #2035: URL Not Found. URL: no_such_module"},
                 Case{"../escape", "ioError #2035: Error #2035: URL Not Found. URL: ../escape"},
                 Case{"app-storage:/folder.so", "ioError #2035: Error #2035: URL Not Found. URL: app-storage:/folder.so"},
                 Case{"app-storage:/../../etc/passwd", "ioError #2035: Error #2035: URL Not Found. URL: app-storage:/../../etc/passwd"}}) {
    SCOPED_TRACE(c.url);
    auto loader = std::make_shared<Loader>();
    bool early = false;
    loader->contentLoaderInfo().addEventListener(ErrorEvent::IO_ERROR, [&](Event&) { early = true; });
    loader->load(c.url);
    EXPECT_FALSE(early);  // never inside load()
    // Unloading before the turn comes withdraws the pending report, and the same loader must still
    // be able to load afterwards.
    loader->unloadAndStop();
    runQueuedTurnWork();
    EXPECT_FALSE(early);  // an unloaded loader reports nothing
    // The listener from above is still attached and fires during this load, which is why early is
    // not checked again.
    EXPECT_EQ(loadAndReport(*loader, c.url), c.report);
    EXPECT_EQ(loader->content(), nullptr);
  }
  EXPECT_FALSE(ClassRegistry::host()->has("test.module.Broken"));
}

TEST_F(FailedLoad, BytesThatAreNoModuleAreRefused) {
  auto loader = std::make_shared<Loader>();
  std::string report;
  loader->contentLoaderInfo().addEventListener(ErrorEvent::IO_ERROR, [&](Event& e) {
    report = static_cast<ErrorEvent&>(e).text();
  });
  // The first four bytes mark an ELF file, so these are taken for code and fail when opened. The
  // text hello further down matches no known kind and is turned away before that.
  loader->loadBytes({'\x7f', 'E', 'L', 'F', 0, 0}, "test_counter_module");
  runQueuedTurnWork();
  EXPECT_NE(report.find("cannot load the module"), std::string::npos) << report;
  loader->loadBytes({'h', 'e', 'l', 'l', 'o'}, "test_counter_module");
  runQueuedTurnWork();
  EXPECT_EQ(report, "Error #2124: Loaded file is an unknown type.");
}

}  // namespace
}  // namespace rt::test
