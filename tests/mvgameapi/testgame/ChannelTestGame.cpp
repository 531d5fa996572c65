// A small game module that drives the game channel for the tests and stands in for the game
// until the real one is packaged. Its document makes the MVGameAPI at construction (and, unless
// built READY_LATE, declares itself ready there too); the class com.morvane.test.ChannelTestGame
// lets a test drive every command and direct call by name and read what the game received. A
// click on its document makes the direct calls the host's game variable "channelTestOnClick"
// names (separated by spaces; "name:a+b" with text arguments, "!command:a+b" for a command of
// the library) and logs each answer, so a process run can drive them too.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "mvgameapi/MVGameAPI.h"
#include "mvgameapi/SubAPIs.h"
#include "rt/event/MouseEvent.h"
#include "rt/display/Sprite.h"
#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleContext.h"
#include "rt/module/ModuleEntry.h"
#include "rt/text/TextField.h"
#include "rt/value/Error.h"

namespace {

using morvane::mvgameapi::MVGameAPI;
using morvane::mvgameapi::MVGameEvent;

constexpr const char* kGameId = "com.morvane.channeltest";

// What the game heard, in order, for the test to read.
struct GameRecord {
  rt::List heard = rt::makeList();
  bool readyHandlerSendsLog = true;
};

GameRecord& record() { return rt::ModuleContext::current().state<GameRecord>(); }
void note(const std::string& what) { record().heard->push_back(what); }

rt::Value arg(const rt::Args& args, std::size_t i) { return i < args.size() ? args[i] : rt::Value(); }
std::string text(const rt::Args& args, std::size_t i) { return arg(args, i).toString(); }

void listen() {
  for (const char* type : {MVGameEvent::CONTAINER_READY, MVGameEvent::GAME_PAUSING, MVGameEvent::GAME_RESUMED,
                           MVGameEvent::GAME_QUITTING, MVGameEvent::MORE_GAMES_SHOWING,
                           MVGameEvent::MORE_GAMES_DISMISSED, MVGameEvent::SETTING_PLATFORM,
                           MVGameEvent::USER_PRESSED_BACK_BUTTON, MVGameEvent::PROFILE_CHANGED}) {
    MVGameAPI::addEventListener(type, rt::Handler([](rt::Event& e) {
      note("event " + e.type());
      if (e.type() == MVGameEvent::CONTAINER_READY && record().readyHandlerSendsLog) MVGameAPI::log("ready handler ran");
      // The host's game variable "channelTestQuitOn" names one more event on which the game quits.
      if (e.type() == MVGameEvent::USER_PRESSED_BACK_BUTTON || MVGameAPI::getConfigVariable("channelTestQuitOn") == e.type())
        MVGameAPI::requestQuit();
    }));
  }
}

// Every command the library sends, by the library operation's name.
const std::map<std::string, std::function<void(const rt::Args&)>>& commands() {
  static const std::map<std::string, std::function<void(const rt::Args&)>> table = {
      {"log", [](const rt::Args& a) { MVGameAPI::log(text(a, 0)); }},
      {"setFrameRate", [](const rt::Args& a) { MVGameAPI::setFrameRate(arg(a, 0).toNumber()); }},
      {"setStageQuality", [](const rt::Args& a) { MVGameAPI::setStageQuality(text(a, 0)); }},
      {"changeProfile", [](const rt::Args&) { MVGameAPI::changeProfile(); }},
      {"submitStat",
       [](const rt::Args& a) {
         MVGameAPI::getInstance()->submitStat(text(a, 0), arg(a, 1).toInt(), arg(a, 2).truthy(), text(a, 3));
       }},
      {"showLeaderboard", [](const rt::Args& a) { MVGameAPI::getInstance()->showLeaderboard(text(a, 0)); }},
      {"openAppPurchasePage", [](const rt::Args& a) { MVGameAPI::openAppPurchasePage(text(a, 0)); }},
      {"showAd", [](const rt::Args& a) { MVGameAPI::showAd(arg(a, 0).toNumber(), arg(a, 1).toNumber()); }},
      {"removeAd", [](const rt::Args&) { MVGameAPI::removeAd(); }},
      {"showNextAd", [](const rt::Args&) { MVGameAPI::showNextAd(); }},
      {"customCommand", [](const rt::Args& a) { MVGameAPI::customCommand(text(a, 0)); }},
      {"showMoreGames", [](const rt::Args&) { MVGameAPI::showMoreGames(); }},
      {"requestPause", [](const rt::Args&) { MVGameAPI::requestPause(); }},
      {"requestResume", [](const rt::Args&) { MVGameAPI::requestResume(); }},
      {"requestQuit",
       [](const rt::Args&) {
         MVGameAPI::requestQuit();
         // The host has unloaded this module by now; only plain local work may follow.
       }},
  };
  return table;
}

rt::Value send(const rt::Args& args) {
  auto found = commands().find(text(args, 0));
  if (found == commands().end()) throw rt::Error("no such command: " + text(args, 0));
  found->second(rt::Args(args.begin() + 1, args.end()));
  return {};
}

rt::Value call(const rt::Args& args) {
  std::string name = text(args, 0);
  if (name == "getConfigVariable") return MVGameAPI::getConfigVariable(text(args, 1));
  if (name == "getFilePath") return MVGameAPI::getFilePath(text(args, 1));
  if (name == "isPackageInstalled") return MVGameAPI::isPackageInstalled(text(args, 1));
  if (name == "hasAchievement") return MVGameAPI::hasAchievement(text(args, 1));
  if (name == "getGameServicesName") return MVGameAPI::getGameServicesName();
  if (name == "grantAchievement") MVGameAPI::grantAchievement(text(args, 1));
  else if (name == "reportGameState") MVGameAPI::reportGameState(text(args, 1));
  else if (name == "show3rdPartyAd") MVGameAPI::show3rdPartyAd(text(args, 1));
  else if (name == "showRewardsOverlay") MVGameAPI::showRewardsOverlay(text(args, 1), text(args, 2));
  else if (name == "gamedataLogStat") MVGameAPI::gamedata()->logStat(arg(args, 1).toInt());
  else if (name == "coinsUsername") return MVGameAPI::coins().username();
  else if (name == "insightsABVariable") return MVGameAPI::insights().getABVariable("t", "v");
  // Any other name goes to the host object as it is.
  else return morvane::mvgameapi::apiCall(name, rt::Args(args.begin() + 1, args.end()));
  return {};
}

void callOnClick(rt::Event&) {
  std::string names = MVGameAPI::getConfigVariable("channelTestOnClick");
  for (std::size_t start = 0; start < names.size();) {
    std::size_t end = std::min(names.find(' ', start), names.size());
    std::string name = names.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    // "name:a+b" passes texts; "@optIn" stands for a function that logs what it is offered.
    rt::Args args;
    if (auto colon = name.find(':'); colon != std::string::npos) {
      std::string list = name.substr(colon + 1);
      name.resize(colon);
      for (std::size_t from = 0; from <= list.size();) {
        std::size_t to = std::min(list.find('+', from), list.size());
        std::string item = list.substr(from, to - from);
        if (item == "@optIn") {
          args.push_back(rt::Fn([](const rt::Args& offered) {
            MVGameAPI::log("opt-in offered " + text(offered, 0) + " " + text(offered, 1));
            return rt::Value();
          }));
        } else {
          args.push_back(item);
        }
        from = to + 1;
      }
    }
    // A name starting with "!" is one of the library's commands.
    if (name.front() == '!') {
      send([&] {
        rt::Args command{name.substr(1)};
        command.insert(command.end(), args.begin(), args.end());
        return command;
      }());
      continue;
    }
    rt::Value answer = morvane::mvgameapi::apiCall(name, args);
    MVGameAPI::log("direct call " + name + ": " + answer.toString());
  }
}

void registerClasses(rt::ModuleContext&, rt::ClassRegistry& registry) {
  MVGameAPI::registerClass(registry);
  registry.add("com.morvane.test.ChannelTestGame")
      .staticMethod("gameReady",
                    [](const rt::Args&) {
                      MVGameAPI::gameReady();
                      return rt::Value();
                    })
      .staticMethod("send", send)
      .staticMethod("call", call)
      .staticMethod("heard", [](const rt::Args&) { return rt::Value(record().heard); })
      .staticField(
          "readyHandlerSendsLog", [] { return rt::Value(record().readyHandlerSendsLog); },
          [](const rt::Value& v) { record().readyHandlerSendsLog = v.truthy(); })
      .staticField(
          "handlesBackKey", [] { return rt::Value(MVGameAPI::gameHandlesBackButton()); },
          [](const rt::Value& v) { MVGameAPI::setGameHandlesBackButton(v.truthy()); });
}

std::shared_ptr<rt::DisplayObject> createDocument(rt::ModuleContext&) {
  auto document = std::make_shared<rt::Sprite>();
  document->setName("channelTestGame");
  document->graphics().beginFill(0x1E3A5F, 1);
  document->graphics().drawRect(0, 0, 1024, 600);
  document->graphics().endFill();
  auto title = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "Liberation Sans";
  format.size = 32;
  format.color = 0xFFFFFF;
  title->setDefaultTextFormat(format);
  title->setAutoSize("left");
  title->setText("Skyrend: channel test game");
  title->setX(40);
  title->setY(40);
  document->addChild(title);
  document->addEventListener(rt::MouseEvent::CLICK, rt::Handler(&callOnClick));
  MVGameAPI::create(nullptr, kGameId);
  MVGameAPI::setGameHandlesBackButton(true);
  listen();
#ifndef READY_LATE
  MVGameAPI::gameReady();
#endif
  return document;
}

const rt::ModuleEntry kEntry{.frameRate = 30, .width = 1024, .height = 600, .registerClasses = registerClasses,
                             .createDocument = createDocument};

}  // namespace

SKYREND_MODULE(kEntry)
