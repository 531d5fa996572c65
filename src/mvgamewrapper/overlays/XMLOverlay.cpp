/*
 * Loads an overlay's asset bundle, reads its XML description and shows one of its menus at the
 * game locations the description names. Loading may finish after locations have been reported, so
 * the latest one is kept and checked once the document is ready. Showing picks a menu, has the
 * switcher render it and puts the container on the stage; closing only detaches the container, so
 * the loaded document stays ready for the next time.
 */
#include "mvgamewrapper/overlays/XMLOverlay.h"

#include <algorithm>

#include "assets/AssetLibrary.h"
#include "extensions/DeviceSharedObject.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/SettingsText.h"
#include "mvgamewrapper/menu/ItemAttributes.h"
#include "mvgamewrapper/menu/MenuScreenManager.h"
#include "rt/app/Application.h"
#include "rt/display/Stage.h"
#include "rt/value/Value.h"

namespace morvane::playerservices {
namespace {

using mvgamewrapper::ALSettings;
using mvgamewrapper::GameConfig;
using mvgamewrapper::MVGameWrapper;
using mvgamewrapper::splitText;
using mvgamewrapper::textDebug;
using mvgamewrapper::menu::attribute;
using mvgamewrapper::menu::number;

struct DesignSize {
  double width, height;
};

// Any orientation other than "portrait" counts as landscape.
DesignSize designSize() { return MVGameWrapper::ORIENTATION == "portrait" ? DesignSize{600, 1024} : DesignSize{1024, 600}; }

// `room` is the space left over beside the menu. In a width of 1024, a menu 600 wide leaves 424:
// the middle gives 212, the end 424 and any other text 0.
double aligned(const std::string& align, const char* middle, const char* end, double room) {
  if (align == middle) return room / 2;
  if (align == end) return room;
  return 0;
}

// The device shared object's value under the key, as text; none before the store exists.
std::optional<std::string> storedText(const std::string& key) {
  const auto& dso = extensions::DeviceSharedObject::instance();
  if (!dso) return std::nullopt;
  auto it = dso->data()->find(key);
  // A key that holds no value is treated like a missing one.
  if (it == dso->data()->end() || it->second.isNone()) return std::nullopt;
  return it->second.toString();
}

}  // namespace

XMLOverlay::XMLOverlay(std::string name) : overlayName(std::move(name)) {
  container_->addChild(background_);
  std::string file = overlayName + ".dat";
  textDebug("Loading:" + file);
  // The load callback captures `this` but may run after the overlay is gone; the expired token
  // then stops it. The failure callback needs only its own copy of the name.
  std::weak_ptr<bool> alive = alive_;
  assets::AssetLibrary::loadAssetBundle(
      file,
      [this, alive] {
        if (!alive.expired()) onLoaded();
      },
      [name = overlayName] { textDebug("OVERLAY - bundle failed to load:" + name); });
}

// The stage may still hold the container, so it has to be detached here.
XMLOverlay::~XMLOverlay() { close(); }

void XMLOverlay::setAlign(const std::string& yAlign, const std::string& xAlign) {
  yAlign_ = yAlign;
  xAlign_ = xAlign;
}

void XMLOverlay::onLoaded() {
  textDebug("OVERLAY - Assets Loaded:" + overlayName);
  document_ = std::make_shared<pugi::xml_document>();
  std::string text = assets::AssetLibrary::getInstance(overlayName + ".xml").toString();
  // The lookup of config runs only after a successful parse, and its result is stored for all
  // later steps.
  if (!document_->load_string(text.c_str()) || !(config_ = document_->document_element().child("config"))) {
    // Without its description the overlay never shows.
    textDebug("OVERLAY - no config in:" + overlayName);
    return;
  }
  switcher_ = std::make_shared<mvgamewrapper::menu::MenuScreenManager>(document_, overlayName);
  container_->addChild(switcher_);
  loaded_ = true;
  auto [w, h] = designSize();
  std::string background = config_.child("background").attribute("type").value();
  if (background == "black" || background == "white") {
    background_->graphics().beginFill(background == "black" ? 0x000000 : 0xFFFFFF,
                                      number(config_.child("background"), "alpha", 1));
    background_->graphics().drawRect(0, 0, w, h);
    background_->graphics().endFill();
  }
  placeSwitcher(w, h);
  // Runs last: loaded_ must be true, or the check would only be deferred again, and the switcher
  // must be in its place.
  if (deferredCheck_) checkOverlay(location_);
}

void XMLOverlay::placeSwitcher(double w, double h) {
  // Only the text "useDefault" hands the choice to the document; an empty alignment does not.
  std::string y = yAlign_ == "useDefault" ? attribute(config_, "alignY").value_or("") : yAlign_;
  std::string x = xAlign_ == "useDefault" ? attribute(config_, "alignX").value_or("") : xAlign_;
  switcher_->setY(aligned(y, "center", "bottom", h - number(config_, "height")));
  switcher_->setX(aligned(x, "center", "right", w - number(config_, "width")));
}

void XMLOverlay::checkOverlay(const std::string& location) {
  location_ = location;
  textDebug("game location:" + location);
  if (!loaded_) {
    deferredCheck_ = true;
    return;
  }
  for (const auto& place : splitText(config_.attribute("visibleOn").value(), ",")) {
    // Names must match exactly: visibleOn "main_menu,game_over" shows the overlay at "game_over"
    // but not at "game".
    if (place == location) return show();
  }
  // A missing autoHide reads as empty text, so the overlay closes by default when the location is
  // not listed.
  if (std::string(config_.attribute("autoHide").value()) != "false") close();
}

std::string XMLOverlay::chooseMenu() const {
  std::string menu = attribute(config_, "defaultMenu").value_or("root");
  // An attribute named after the location overrides the default menu: with defaultMenu "a" and
  // main_menu "b", the location "main_menu" gives "b". A menu determined by a variable, below,
  // overrides both.
  if (auto byLocation = attribute(config_, location_.c_str())) menu = *byLocation;
  auto initial = config_.child("initialMenu");
  if (initial && std::string(initial.attribute("type").value()) == "determinedByVariable") {
    std::string key = GameConfig::replaceText(initial.attribute("varName").value());
    // A variable that was never stored is not "true", so it leads to the ifFalse menu.
    menu = storedText(key) == "true" ? initial.attribute("ifTrue").value() : initial.attribute("ifFalse").value();
  }
  return menu;
}

void XMLOverlay::show() {
  // Only these two overlays stay away once closed by an action; others return at the next matching
  // location.
  if (closedByUser && (overlayName == "notifyDynamic" || overlayName == "notifyFindlemere")) return;
  std::string menu = chooseMenu();
  textDebug(overlayName + " Showing Menu " + menu);
  // The menu's enter actions run in this call, before the container is put on the stage.
  switcher_->renderMenu(menu);
  auto* app = rt::Application::current();
  if (!app) return;
  rt::Stage& stage = app->stage();
  // Removed before the children are counted, so the upper limit fits the insertion. With four
  // other children, a layerPosition of 9 becomes 4, which is the top.
  if (container_->parent() == &stage) stage.removeChild(container_);
  int index = std::clamp(int(number(config_, "layerPosition", 1)), 0, stage.numChildren());
  stage.addChildAt(container_, index);
  if (ALSettings::is("stg", "noScaleForced")) {
    auto [w, h] = designSize();
    // Each axis is scaled on its own: a stage of 1536 by 600 with the landscape design gives 1.5
    // and 1, so the overlay is stretched to fill it.
    double sx = stage.stageWidth() / w, sy = stage.stageHeight() / h;
    container_->setScaleX(sx);
    container_->setScaleY(sy);
    textDebug("Scaling Overlay. x:" + rt::numberToString(sx) + " y:" + rt::numberToString(sy));
  } else {
    container_->setScaleX(1);
    container_->setScaleY(1);
  }
}

void XMLOverlay::close() {
  // Does nothing when the container is not shown, so repeated closes are harmless.
  if (auto* parent = container_->parent()) parent->removeChild(container_.get());
}

}  // namespace morvane::playerservices
