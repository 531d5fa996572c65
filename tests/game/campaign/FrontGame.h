#pragma once
// A game set up for real (tables, catalogue, the Back key, the round buttons' pictures) and
// connected to a recording host, with the studio splash taken off again: the tests open the
// title's screens themselves.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/StudioSplash.h"
#include "mvgameapi/ApiState.h"
#include "mvgameapi/MVGameAPI.h"
#include "rt/text/TextField.h"

namespace skyrend {

// The host as the game sees it: every command with its first argument ("mvLog screen title").
class RecordingHost : public rt::Object {
 public:
  bool hasProperty(const std::string&) const override { return true; }
  rt::Value callMethod(const std::string& name, const rt::Args&) override {
    calls.push_back(name);
    return {};
  }
  std::vector<std::string> calls;
};

class FrontGame : public GameFixture {
 protected:
  void SetUp() override {
    restart(true);
    stage().setScaleMode("noScale");
    host = std::make_shared<RecordingHost>();
    morvane::mvgameapi::apiState().wrapperAPI = rt::Value(host);
    morvane::mvgameapi::MVGameAPI::containerReady(rt::Fn([this](const rt::Args& a) {
      std::string line = a.at(0).toString();
      rt::Value args = a.size() > 2 ? a.at(2) : rt::Value();
      if (args.isList() && !args.asList()->empty()) line += " " + args.at(0).toString();
      host->calls.push_back(line);
      return rt::Value();
    }));
    step();  // the first frame connects
    step();  // the set-up step, which starts the splash
    OBJECTMAN_REMOVE(g->getChildByName(kSplashName));
    PRE_RENDER1(*g);  // the round buttons' pictures
    host->calls.clear();
  }

  int calls(const std::string& what) const { return int(std::count(host->calls.begin(), host->calls.end(), what)); }
  // The screens opened so far, in order ("screen title", ...).
  std::vector<std::string> screens() const {
    std::vector<std::string> opened;
    for (const auto& call : host->calls)
      if (call.starts_with("mvLog screen ")) opened.push_back(call.substr(6));
    return opened;
  }
  // A press and release at a stage point, delivered in the next frame.
  void click(double x, double y) {
    harness().pointerMove(x, y);
    harness().pointerDown(x, y);
    harness().pointerUp(x, y);
    step();
  }
  void click(const rt::DisplayObject& object) {
    rt::Point at = harness().centreOf(object);
    click(at.x, at.y);
  }
  // Gives the stage a new size, as turning a device does.
  void resize(int width, int height) { harness().app().setMainWindowSize(width, height); }
  std::string text(const std::shared_ptr<rt::DisplayObject>& object) const {
    auto field = std::dynamic_pointer_cast<rt::TextField>(object);
    return field ? field->text() : "";
  }

  std::shared_ptr<RecordingHost> host;
};

}  // namespace skyrend
