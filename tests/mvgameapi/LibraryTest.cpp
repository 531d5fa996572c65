/*
 * Tests the game's side of the channel alone, with the test itself playing the host through the
 * class's by-name entry points. The handshake has two halves, connectHost() and gameReady(), which
 * may come in either order; the second to arrive raises the ready event and announces the game.
 * Commands land in commands and lastArgs through the callback that connectHost() hands over.
 * Almost every operation needs create() first, and commands need the host's half as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mvgameapi/MVGameAPI.h"
#include "rt/module/ClassRegistry.h"
#include "rt/core/CodeDomain.h"
#include "rt/module/ModuleContext.h"
#include "rt/value/Error.h"

namespace api = morvane::mvgameapi;
using api::MVGameAPI;
using api::MVGameEvent;

namespace {

// One load of the library: a code domain of its own with fresh class-wide state, current for the test.
class LibraryTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the domain and registry exist before the
  // context that uses them. The scope makes the domain current before registerClass runs in the
  // body, and keeps it so until the fixture is destroyed.
  LibraryTest()
      : domain_(std::make_shared<rt::CodeDomain>("library-test")),
        registry_(std::make_shared<rt::ClassRegistry>(rt::ClassRegistry::host())),
        context_(domain_, registry_, "library-test"),
        scope_(domain_) {
    MVGameAPI::registerClass(*registry_);
  }
  // The destructor's body runs before any member is destroyed, so the domain is still alive when
  // its classes are removed.
  ~LibraryTest() override { registry_->removeDomain(domain_.get()); }

  rt::ClassDef& apiClass() { return registry_->get(MVGameAPI::FULL_NAME); }
  // The host's half: its callback records every command.
  void connectHost() {
    apiClass().call("__containerReady", {rt::Fn([this](const rt::Args& a) {
                      // The callback gets the command's name, the game's id and a list of
                      // arguments. A log command is thus recorded as "mvLog game.id".
                      commands.push_back(a[0].toString() + " " + a[1].toString());
                      lastArgs = a[2].asList();
                      return rt::Value();
                    })});
  }
  void handshakeWithAReadyHandlerThatQuits(bool hostFirst);
  // Returns the error's message so that a test can compare it. The fixed text for no error makes a
  // missing throw show up as an ordinary mismatch, and an exception of another type escapes and
  // fails the test.
  std::string expectThrow(const std::function<void()>& f) {
    try {
      f();
    } catch (const rt::Error& e) {
      return e.message();
    }
    return "(nothing thrown)";
  }

  std::vector<std::string> commands;
  rt::List lastArgs;

 private:
  std::shared_ptr<rt::CodeDomain> domain_;
  std::shared_ptr<rt::ClassRegistry> registry_;
  rt::ModuleContext context_;
  rt::CodeDomain::Scope scope_;
};

TEST_F(LibraryTest, CreateOnceAndEveryForwardNeedsTheInstance) {
  EXPECT_EQ(expectThrow([] { MVGameAPI::gameReady(); }), "MVGameAPI Not initialized; call create(Stage,gameId).");
  EXPECT_EQ(expectThrow([] { MVGameAPI::getConfigVariable("x"); }), "MVGameAPI Not initialized; call create(Stage,gameId).");
  EXPECT_EQ(expectThrow([] { MVGameAPI(nullptr, "x"); }), "Initialize MVGameAPI with MVGameAPI.create(Stage,gameId).");
  // Class-wide fields can be read before create(), unlike the forwards above.
  EXPECT_EQ(MVGameAPI::playerName(), "NotSet");
  MVGameAPI::create(nullptr, "game.id");
  EXPECT_EQ(MVGameAPI::platform(), "willBeSetAfterAPIReadyEvent");
  EXPECT_EQ(expectThrow([] { MVGameAPI::create(nullptr, "again"); }), "MVGameAPI Already Initialized.");
  EXPECT_EQ(apiClass().getStatic("VERSION").toString(), "0.2");
}

TEST_F(LibraryTest, CommandsNeedTheHostAndDirectCallsWithoutAHostAreEmpty) {
  MVGameAPI::create(nullptr, "game.id");
  // The instance exists but no host has connected. Commands then throw, while the direct calls
  // below answer with an empty text or false.
  EXPECT_EQ(expectThrow([] { MVGameAPI::log("early"); }), "API not ready; wait for MVGameEvent.CONTAINER_READY.");
  EXPECT_EQ(MVGameAPI::getConfigVariable("x"), "");
  EXPECT_FALSE(MVGameAPI::isPackageInstalled("x"));
  connectHost();
  MVGameAPI::log("now");
  EXPECT_EQ(commands, std::vector<std::string>{"mvLog game.id"});
  // Compares only the first 18 characters, which is the length of "Invalid stat type."; the rest
  // of the message is left open.
  EXPECT_EQ(expectThrow([] { MVGameAPI::getInstance()->submitStat("s", 1, true, "avg"); }).substr(0, 18),
            "Invalid stat type.");
  // The count still stands at the earlier log command, so the type is checked before anything is
  // sent.
  EXPECT_EQ(commands.size(), 1u);
  MVGameAPI::getInstance()->submitStat("s", 4, false, MVGameAPI::STAT_TYPE_MIN);
  EXPECT_EQ(commands.back(), "mvReceiveStat game.id");
  ASSERT_EQ(lastArgs->size(), 4u);
  // The list keeps the order of submitStat's parameters: name, value, flag, type.
  EXPECT_EQ((*lastArgs)[3].toString(), "min");
  EXPECT_FALSE((*lastArgs)[2].truthy());
}

TEST_F(LibraryTest, NoticesWaitForGameReadyAndUnknownOnesRaiseNothing) {
  MVGameAPI::create(nullptr, "game.id");
  std::vector<std::string> raised;
  for (const char* type : {MVGameEvent::SETTING_PLATFORM, MVGameEvent::GAME_PAUSING, MVGameEvent::CONTAINER_READY})
    MVGameAPI::addEventListener(type, rt::Handler([&](rt::Event& e) { raised.push_back(e.type()); }));
  connectHost();
  // The host has connected but the game is not ready, so this notice is dropped. The list checked
  // after gameReady shows that it is not delivered later either.
  apiClass().call("__onContainerMessage", {"mvSetPlatform", rt::Value(rt::makeList({0}))});
  EXPECT_TRUE(raised.empty());
  MVGameAPI::gameReady();
  // A repeated gameReady raises no second event and sends no second command.
  MVGameAPI::gameReady();
  EXPECT_EQ(raised, std::vector<std::string>{"mvwContainerReady"});
  EXPECT_EQ(commands, std::vector<std::string>{"mvGameReady game.id"});
  // Notice names are not always event names: "mvSetPlatform" arrives as "mvwSetPlatform", while
  // "mvwGamePausing" keeps its name. The last two raise nothing.
  for (const char* notice : {"mvSetPlatform", "mvwGamePausing", "rewardVideoComplete", "interstitialFailed"})
    apiClass().call("__onContainerMessage", {notice, rt::Value(rt::makeList({0}))});
  EXPECT_EQ(raised, (std::vector<std::string>{"mvwContainerReady", "mvwSetPlatform", "mvwGamePausing"}));
}

TEST_F(LibraryTest, RecordedListenersAreRemovedTogetherAndByDispose) {
  auto instance = MVGameAPI::create(nullptr, "game.id");
  int heard = 0;
  // One handler object is used throughout, so that adding and removing refer to the same listener.
  rt::Handler listener([&](rt::Event&) { ++heard; });
  MVGameAPI::addEventListener(MVGameEvent::GAME_PAUSING, listener);
  MVGameAPI::addEventListener(MVGameEvent::GAME_PAUSING, listener);
  // The listener was recorded twice, and this single removal takes out both entries.
  instance->removeEventListener(MVGameEvent::GAME_PAUSING, listener);
  EXPECT_FALSE(instance->hasEventListener(MVGameEvent::GAME_PAUSING));
  MVGameAPI::addEventListener(MVGameEvent::GAME_RESUMED, listener);
  MVGameAPI::addEventListener(MVGameEvent::GAME_QUITTING, listener, true);
  apiClass().call("__dispose");
  EXPECT_FALSE(instance->hasEventListener(MVGameEvent::GAME_RESUMED));
  EXPECT_FALSE(instance->hasEventListener(MVGameEvent::GAME_QUITTING));
  EXPECT_EQ(expectThrow([] { MVGameAPI::getInstance(); }), "MVGameAPI Not initialized; call create(Stage,gameId).");
  // The flags outlive the instance.
  connectHost();
  // The test's own pointer keeps the disposed instance alive to be asked. The host's half is still
  // accepted after the dispose.
  EXPECT_TRUE(instance->isContainerReady());
}

TEST_F(LibraryTest, HostWritesTheClassWideFieldsByName) {
  MVGameAPI::create(nullptr, "game.id");
  apiClass().setStatic("platform", "amazon");
  apiClass().setStatic("playerName", "Guest");
  auto config = apiClass().getStatic("config").as<rt::Object>();
  ASSERT_TRUE(config);
  config->setProperty("showQuitButtons", true);
  // The config has a fixed set of properties, so writing an unknown name throws instead of
  // creating it.
  EXPECT_THROW(config->setProperty("showEverything", true), rt::ReferenceError);
  EXPECT_EQ(MVGameAPI::platform(), "amazon");
  EXPECT_EQ(MVGameAPI::playerName(), "Guest");
  EXPECT_TRUE(MVGameAPI::config()->showQuitButtons);
  // The other direction: the game sets this flag through the library and the host reads it by
  // name.
  EXPECT_FALSE(apiClass().getStatic("gameHandlesBackButton").truthy());
  MVGameAPI::setGameHandlesBackButton(true);
  EXPECT_TRUE(apiClass().getStatic("gameHandlesBackButton").truthy());
  MVGameEvent event(MVGameEvent::GAME_PAUSING);
  EXPECT_EQ(event.toString(), "[MVGameEvent type=\"mvwGamePausing\" bubbles=false cancelable=false eventPhase=0]");
  EXPECT_EQ(event.clone()->type(), "mvwGamePausing");
}

// The game quits (the host disposes of its library) inside its ready handler; `hostFirst` says
// which half of the handshake comes second.
void LibraryTest::handshakeWithAReadyHandlerThatQuits(bool hostFirst) {
  auto instance = MVGameAPI::create(nullptr, "game.id");
  MVGameAPI::addEventListener(MVGameEvent::CONTAINER_READY, rt::Handler([this](rt::Event&) {
    // Works in either order, because the host's callback is in place by the time the ready event
    // is raised.
    MVGameAPI::log("quitting");
    apiClass().call("__dispose");
  }));
  // Drops the test's reference. The dispose inside the handler then acts on an instance that this
  // test no longer keeps alive while the handshake is still running.
  instance.reset();
  // Exactly one of the two connectHost() calls runs, before or after gameReady(), and whichever
  // half comes second triggers the handler.
  if (hostFirst) connectHost();
  MVGameAPI::gameReady();
  if (!hostFirst) connectHost();
}

TEST_F(LibraryTest, AGameThatQuitsInItsReadyHandlerIsNotAnnouncedWhenTheHostComesSecond) {
  handshakeWithAReadyHandlerThatQuits(false);
  // The handler's own log is the only command. Once the handler has disposed of the library, the
  // handshake must stop without sending mvGameReady.
  EXPECT_EQ(commands, std::vector<std::string>{"mvLog game.id"});
  EXPECT_EQ(expectThrow([] { MVGameAPI::getInstance(); }), "MVGameAPI Not initialized; call create(Stage,gameId).");
}

TEST_F(LibraryTest, AGameThatQuitsInItsReadyHandlerIsNotAnnouncedWhenTheGameComesSecond) {
  handshakeWithAReadyHandlerThatQuits(true);
  EXPECT_EQ(commands, std::vector<std::string>{"mvLog game.id"});
}

}  // namespace
