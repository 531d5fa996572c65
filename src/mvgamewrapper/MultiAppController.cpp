/*
 * Runs a host with several games behind a picker module. After a delay the picker is loaded and
 * placed on the stage, then its display tree is read and the names of its children decide what
 * they do: buttons get commands, and pages, ads, newsfeeds and text fields are set up. Starting a
 * game or opening more-games pages covers the picker, and the ad and newsfeed flags remember what
 * to bring back afterwards. If the picker cannot load, the controller starts the default game and
 * leaves quitting and keys to AppController.
 */
#include "mvgamewrapper/MultiAppController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "apis/MVGameDataAPI.h"
#include "assets/DailyLevelUpdater.h"
#include "extensions/PARVI.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/FileStorage.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/MakerAddresses.h"
#include "mvgamewrapper/Placement.h"
#include "mvgamewrapper/SettingsText.h"
#include "mvgamewrapper/WebViewReviews.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/adservices/InGameAd.h"
#include "rt/display/Stage.h"
#include "rt/event/FocusEvent.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/module/Loader.h"
#include "rt/store/SharedObject.h"
#include "rt/text/TextField.h"
#include "rt/time/Timeout.h"
#include "ui/InlineCommand.h"

namespace morvane::mvgamewrapper {
namespace {

constexpr const char* kNameStore = "sel_name";
constexpr const char* kDefaultName = "Player";

// A missing setting, or text that std::stod cannot read or fit in a double, gives a scale of 1.
// Trailing text is ignored, so "1.5x" gives 1.5.
double settingScale(const char* key) {
  try {
    auto text = ALSettings::getSetting(key);
    return text ? std::stod(*text) : 1.0;
  } catch (const std::exception&) {
    return 1.0;
  }
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A name that is missing, not a string or empty is replaced by the default, which is written back
// so that the next read finds it.
std::string storedName() {
  auto store = rt::SharedObject::getLocal(kNameStore);
  rt::Value name = store->data()->contains("name") ? store->data()->at("name") : rt::Value();
  if (name.isString() && !name.asString().empty()) return name.asString();
  (*store->data())["name"] = kDefaultName;
  store->flush();
  return kDefaultName;
}

void storeName(const std::string& name) {
  auto store = rt::SharedObject::getLocal(kNameStore);
  (*store->data())["name"] = name;
  store->flush();
}

}  // namespace

MultiAppController::MultiAppController(rt::Stage& stage, std::shared_ptr<AppContext> context)
    : AppController(stage, std::move(context)) {}

MultiAppController::~MultiAppController() { *alive_ = false; }

void MultiAppController::start() {
  textDebug("starting wait timer");
  // The timer and the updater's callback can fire after this object has gone, so they hold a weak
  // pointer and test it before touching any member.
  std::weak_ptr<bool> alive = alive_;
  rt::setTimeout([this, alive] {
    if (alive.expired()) return;
    // With the "dup" setting present, the picker waits for the updater's callback; otherwise it
    // loads straight away.
    if (ALSettings::has("dup")) {
      assets::DailyLevelUpdater(stage_, "flm", [this, alive] {
        if (!alive.expired()) loadPicker();
      });
    } else {
      loadPicker();
    }
  }, PICKER_DELAY);
}

void MultiAppController::loadPicker() {
  pickerLoader_ = std::make_shared<rt::Loader>();
  pickerLoader_->setScaleX(settingScale("cox"));
  pickerLoader_->setScaleY(settingScale("coy"));
  // Depth 0 puts the picker beneath whatever else is on the stage.
  stage_.addChildAt(pickerLoader_, 0);
  textDebug("Loading the picker module.");
  textDebug("Stage scaling mode is:" + stage_.scaleMode());
  std::weak_ptr<bool> alive = alive_;
  // Both outcomes are listened for before load() starts, and exactly one of them leads on: reading
  // the picker or falling back to a single game.
  pickerLoader_->contentLoaderInfo().addEventListener(rt::Event::COMPLETE, rt::Handler([this, alive](rt::Event&) {
                                                        if (!alive.expired()) onPickerLoaded();
                                                      }));
  pickerLoader_->contentLoaderInfo().addEventListener(rt::ErrorEvent::IO_ERROR, rt::Handler([this, alive](rt::Event& e) {
                                                        if (!alive.expired()) onPickerLoadFailed(static_cast<rt::ErrorEvent&>(e).text());
                                                      }));
  rt::LoaderContext context;
  context.domain = rt::CodeDomainChoice::Host;
  context.trustedKey = rt::publicKeyFromHex(ALSettings::getSetting("sig").value_or(""));
  pickerLoader_->load(FileStorage::getFilePath(PICKER_MODULE), context);
}

void MultiAppController::onPickerLoadFailed(const std::string& reason) {
  log("[ERROR] could not load the picker:" + reason, 2);
  // Without a picker to choose from, the run is a single game's.
  auto loader = std::move(pickerLoader_);
  // The loader was moved out of the member first, so from here picker() returns null and
  // pickerOnStage() returns false.
  loader->unloadAndStop();
  if (loader->parent()) loader->parent()->removeChild(loader.get());
  // Set before the game loads, so that a quit or key press during the game already takes the
  // single-game path.
  withoutPicker_ = true;
  loadGame(GameWrapper::DEFAULT_GAME);
}

void MultiAppController::onPickerLoaded() {
  const rt::Rectangle& initial = MVGameWrapper::originalScreenRect;
  if (ALSettings::is("stg", "noScaleForced")) {
    textDebug("Combo Picker has loaded.");
    textDebug("Stage scaling mode is:" + stage_.scaleMode());
    // This replaces the scales taken from "cox" and "coy". The picker is drawn for 1024 by 600, so
    // a 2048 by 1200 stage gives 2 on both axes.
    if (ALSettings::is("csc", "true")) {
      pickerLoader_->setScaleX(stage_.stageWidth() / 1024.0);
      pickerLoader_->setScaleY(stage_.stageHeight() / 600.0);
    }
  } else {
    // The picker is either shifted to its place or, when no move is called for, stretched by the
    // stage's exactFit mode. The vertical offset goes into the shared context, where the newsfeed
    // and the more-games page read it, so it has to be set before the children are read below.
    ModulePlacement placement =
        placePicker(stage_.stageWidth(), stage_.stageHeight(), int(initial.width), int(initial.height));
    if (placement.moved) {
      pickerLoader_->setX(pickerLoader_->x() + placement.x);
      pickerLoader_->setY(pickerLoader_->y() + placement.y);
      context_->yOffset = placement.yOffset;
      textDebug("Y offset to center content:" + rt::numberToString(placement.y));
    } else {
      stage_.setScaleMode("exactFit");
    }
  }
  // Taken after the branch above, which may have changed the mode; onGameQuit puts this value back
  // once a game has finished with the stage.
  pickerScaleMode_ = stage_.scaleMode();
  if (auto* document = picker()) readChildren(*document);
}

// Null until the module's content has arrived, and again after a failed load, so callers must
// check it.
rt::DisplayObjectContainer* MultiAppController::picker() const {
  if (!pickerLoader_ || !pickerLoader_->content()) return nullptr;
  return pickerLoader_->content()->asContainer();
}

bool MultiAppController::pickerOnStage() const { return pickerLoader_ && pickerLoader_->stage(); }

// Besides applying the naming convention to each child, this goes down into the first child of
// every level, because the picker's real content may sit inside a wrapping container.
void MultiAppController::readChildren(rt::DisplayObjectContainer& container) {
  textDebug("children in combo picker: " + std::to_string(container.numChildren()));
  for (int i = 0; i < container.numChildren(); ++i) {
    auto child = container.getChildAt(i);
    textDebug("child name: " + child->name());
    if (i == 0) {
      textDebug("We look deeper into initial levels, in case something is buried." + child->name());
      if (auto* inner = child->asContainer()) readChildren(*inner);
    }
    applyConvention(child, container);
  }
}

// Names are split at underscores: "btn_loadgame_chess" gives the kind "btn", the action "loadgame"
// and the argument "chess". A fourth part is ignored, so an argument cannot itself contain an
// underscore. Incomplete names of a known kind are logged, while unknown names are passed over,
// since ordinary artwork has names too.
void MultiAppController::applyConvention(const std::shared_ptr<rt::DisplayObject>& child,
                                         const rt::DisplayObjectContainer& reading) {
  const std::string& name = child->name();
  auto parts = splitText(name, "_");
  const std::string& kind = parts[0];
  bool complete = parts.size() >= 3;
  auto error = [&](const std::string& text) { log("Error: " + name + text, 0); };
  if (name == "txt_playerName") {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) takeNameField(field);
  } else if (name == "txt_deviceId") {
    // The id is filled in now but stays hidden until updateDeviceIdField finds the matching name.
    if ((deviceIdField_ = std::dynamic_pointer_cast<rt::TextField>(child))) {
      deviceIdField_->setText(extensions::PARVI::getPARVI());
      deviceIdField_->setVisible(false);
    }
  } else if (kind == "page" && parts.size() >= 2) {
    // Hidden pages are skipped and read only when showPage makes them visible. If several pages
    // start out visible, the last one read becomes the current page.
    if (child->visible() && child->asContainer()) {
      currentPage_ = child->asContainer();
      readChildren(*currentPage_);
    }
  } else if (kind == "event" && complete && parts[1] == "reportGameState") {
    // This is reported while the children are being read, so showing a page that holds such an
    // item reports its location each time. For example, "event_reportGameState_mainMenu" reports
    // "main_menu".
    playerservices::OverlayManager::checkOverlaysWithGameLocation(parts[2] == "mainMenu" ? "main_menu" : parts[2]);
  } else if (kind == "content") {
    if (parts.size() == 1) {
      error(" is a content type but does not have additional parameters");
    } else if (parts[1] == "ad300x250") {
      if (!complete) error(" is an game ad but does not have all the needed information.  Format should be content_ad300x250_{type}");
      else if (reading.visible()) showAdBox(*child, parts[2]);
    } else if (parts[1] == "webview") {
      if (!complete) error(" is a web view but does not have the feed name.  Format should be content_webview_{feed}");
      else showNewsfeed(*child, reading, parts[2]);
    }
  } else if (kind == "btn") {
    if (parts.size() == 1) {
      error(" is a btn type but does not have additional parameters");
    } else if (parts[1] == "showpage") {
      // The argument is copied into the command because parts is gone by the time the button is
      // tapped.
      if (!complete) error(" is btn of type showpage but does not have a page number.  Format should be btn_showpage_[pageNum]");
      else bindInline(child, "showPageNumber", [this, page = parts[2]] { showPage(page); });
    } else if (parts[1] == "showNextAd") {
      bindInline(child, "showNextAd", [this] {
        // Checked at tap time, since the ad may be created after the button is bound or be shut
        // down with its page.
        if (inGameAd_) inGameAd_->showNextAd();
      });
    } else if (parts[1] == "moregamescategory") {
      if (!complete) error(" is btn of type moregamescategory but does not have the category name.  Format should be btn_moregamescategory_[categoryname]");
      else bindInline(child, "showMoreGamesCategory", [this, cat = parts[2]] { showMoreGamesCategory(cat); });
    } else if (parts[1] == "moregames") {
      bindInline(child, "showMoreGames", [this] { showMoreGames(); });
    } else if (parts[1] == "quit") {
      bindInline(child, "onGameQuit", [this] { quitApp(); });
    } else if (parts[1] == "openapppurchasepage") {
      if (!complete) error(" is btn of type openAppPurchasePage but does not have the app name.  Format should be btn_openapppurchasepage_[appname]");
      else bindInline(child, "openAppPurchasePage", [this, pkg = parts[2]] { openAppPurchasePage(pkg); });
    } else if (parts[1] == "loadgame") {
      // "btn_loadgame_" splits into three parts with an empty last one, hence the extra test for
      // an empty name.
      if (!complete || parts[2].empty()) error(" is btn of type loadgame but does not have the game name.  Format should be btn_loadgame_[modulename]");
      else bind(child, std::make_shared<ui::StartGameCommand>(FileStorage::getFilePath(parts[2] + GAME_MODULE_EXTENSION), *this));
    }
  }
}

// The adapter has to outlive this call to keep the button working, so adapters_ owns it. One that
// could not bind is dropped.
void MultiAppController::bind(const std::shared_ptr<rt::DisplayObject>& child, std::shared_ptr<ui::ICommand> command) {
  auto adapter = std::make_unique<ui::StageButtonAdapter>(child, std::move(command));
  if (adapter->bound()) adapters_.push_back(std::move(adapter));
}

// The callbacks passed in hold a bare this, so the wrapper checks that the controller still exists
// before running them. The label is only the command's name.
void MultiAppController::bindInline(const std::shared_ptr<rt::DisplayObject>& child, const std::string& label,
                                    std::function<void()> run) {
  std::weak_ptr<bool> alive = alive_;
  bind(child, std::make_shared<ui::InlineCommand>(label, rt::Fn([alive, run = std::move(run)](const rt::Args&) {
                                                    if (!alive.expired()) run();
                                                    return rt::Value();
                                                  })));
}

// The ad is shut down and released, while the newsfeed's web view is merely hidden so that a later
// page can show it again.
void MultiAppController::clearPageItems() {
  if (adShown_) {
    shutDownAd();
    adShown_ = false;
  }
  if (newsfeedShown_) {
    newsfeed_->hide();
    newsfeedShown_ = false;
  }
}

void MultiAppController::showPage(const std::string& number) {
  auto* document = picker();
  auto page = document ? document->getChildByName("page_" + number) : nullptr;
  // A button naming no page leaves the current one.
  if (!page || !page->asContainer()) {
    log("Error: there is no page_" + number, 0);
    return;
  }
  // The order matters: the old page's ad and newsfeed go first, because reading the new page may
  // create its own. The new page must also be visible before it is read, as ads and newsfeeds are
  // skipped in a hidden container.
  clearPageItems();
  if (currentPage_) currentPage_->setVisible(false);
  currentPage_ = page->asContainer();
  currentPage_->setVisible(true);
  readChildren(*currentPage_);
}

void MultiAppController::shutDownAd() {
  if (!inGameAd_) return;
  inGameAd_->shutdownAd();
  inGameAd_.reset();
}

void MultiAppController::showAdBox(const rt::DisplayObject& child, const std::string& type) {
  // One ad exists at a time, so any earlier one is shut down before its pointer is overwritten.
  shutDownAd();
  adShown_ = true;
  inGameAd_ = std::make_shared<advertising::InGameAd>(&stage_, context_, type);
  inGameAd_->log = log;
  // Positions are rounded to whole pixels, halves away from zero: 12.5 becomes 13.
  inGameAd_->loadAndShowAd(int(std::lround(child.x())), int(std::lround(child.y())));
}

void MultiAppController::showNewsfeed(const rt::DisplayObject& child, const rt::DisplayObjectContainer& reading,
                                      const std::string& feed) {
  std::string address = makerWebBase() + "/newsfeed/" + context_->getPlatformName() + "/" + feed;
  log("Opening newsfeed to " + address, 0);
  if (!reading.visible()) return;
  // The picker's offset is added to the child's own y, so a child at 100.4 with an offset of 20
  // puts the view at 120.
  std::string rect = std::to_string(std::lround(child.x())) + "," +
                     std::to_string(std::lround(child.y()) + context_->yOffset) + "," +
                     std::to_string(std::lround(child.width())) + "," + std::to_string(std::lround(child.height()));
  log("showing web view:" + rect, 0);
  newsfeedShown_ = true;
  // The web view is created on first use and only shown again after that.
  if (newsfeed_) {
    newsfeed_->show();
    return;
  }
  rt::Rectangle area{double(std::lround(child.x())), double(std::lround(child.y()) + context_->yOffset),
                     double(std::lround(child.width())), double(std::lround(child.height()))};
  newsfeed_ = std::make_unique<WebViewReviews>(stage_, area, context_->urlHandler, address);
}

void MultiAppController::openAppPurchasePage(const std::string& packageName) {
  textDebug("open app purchase:" + packageName);
  auto link = context_->directLinkFor(packageName);
  // Without a direct link the tap ends here, and no statistic is logged for a page that was not
  // opened.
  if (!link) {
    log("Unable to determine link URL when trying to open app purchase page for: " + packageName, 0);
    return;
  }
  apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
  context_->urlHandler->handleURL(urlHandlers::SimpleURL::parseString(*link));
}

void MultiAppController::takeNameField(std::shared_ptr<rt::TextField> field) {
  nameField_ = std::move(field);
  playerName_ = storedName();
  nameField_->setText("Welcome " + playerName_);
  std::weak_ptr<bool> alive = alive_;
  // The greeting gives way to the bare name on focus, so that the player edits the name alone and
  // "Welcome " does not become part of what is stored.
  nameField_->addEventListener(rt::FocusEvent::FOCUS_IN, rt::Handler([this, alive](rt::Event&) {
                                 if (!alive.expired()) nameField_->setText(playerName_);
                               }));
  nameField_->addEventListener(rt::FocusEvent::FOCUS_OUT, rt::Handler([this, alive](rt::Event&) {
                                 if (!alive.expired()) playerNameEntered(nameField_->text());
                               }));
  nameField_->addEventListener(rt::Event::CHANGE, rt::Handler([this, alive](rt::Event&) {
                                 if (!alive.expired()) playerNameTyped(nameField_->text());
                               }));
}

// Leaving the field empty restores the default name. The device id check gets the bare name rather
// than the field's text, which by then carries the greeting.
void MultiAppController::playerNameEntered(const std::string& text) {
  playerName_ = text.empty() ? kDefaultName : text;
  storeName(playerName_);
  if (nameField_) nameField_->setText("Welcome " + playerName_);
  updateDeviceIdField(playerName_);
}

void MultiAppController::playerNameTyped(const std::string& text) { updateDeviceIdField(text); }

void MultiAppController::updateDeviceIdField(const std::string& name) {
  if (!deviceIdField_) return;
  // The access code lives in the settings; without one the field never shows.
  auto code = ALSettings::getSetting("acc");
  // Case is ignored, so a code of "Abc" matches "aBC". As this also runs on every change while
  // typing, the field disappears again as soon as the text stops matching.
  deviceIdField_->setVisible(code && !code->empty() && lowerCase(name) == lowerCase(*code));
}

// The picker leaves the stage but stays loaded. The ad and newsfeed flags are left set on purpose,
// because showPicker uses them to know what to bring back.
void MultiAppController::hidePicker() {
  log("hiding picker", 0);
  if (pickerLoader_ && pickerLoader_->parent()) pickerLoader_->parent()->removeChild(pickerLoader_.get());
  if (adShown_ && inGameAd_) inGameAd_->hideAd();
  if (newsfeedShown_) newsfeed_->hide();
}

void MultiAppController::showPicker() {
  textDebug("showing picker");
  textDebug("MultiAppController.onGameQuit after restoring stage it is:" + stage_.scaleMode());
  if (pickerLoader_) stage_.addChildAt(pickerLoader_, 0);
  if (adShown_ && inGameAd_) {
    // The ad moves on to the next one before it reappears.
    inGameAd_->showNextAd();
    inGameAd_->showAd();
  }
  if (newsfeedShown_) newsfeed_->show();
}

void MultiAppController::onGameQuit() {
  if (withoutPicker_) return AppController::onGameQuit();
  apis::MVGameDataAPI::unloadComboGame();
  textDebug("MultiAppController.onGameQuit stage scaling mode is:" + stage_.scaleMode());
  textDebug("Stage scaleX:" + rt::numberToString(stage_.scaleX()) + "  Stage scaleY:" + rt::numberToString(stage_.scaleY()));
  AppController::onGameQuit();
  // The game may have changed the scale mode, so the picker's own mode is restored before the
  // picker returns. The saved mode is empty if the picker never finished loading, and then nothing
  // is restored.
  if (!pickerScaleMode_.empty()) stage_.setScaleMode(pickerScaleMode_);
  textDebug("MultiAppController.onGameQuit after restoring stage it is:" + stage_.scaleMode());
  showPicker();
}

void MultiAppController::showMoreGames(const std::string& catName, const std::string& newBaseUrl) {
  // Hidden without clearing the flag, so that closeMoreGames can show the newsfeed again.
  if (newsfeedShown_) newsfeed_->hide();
  AppController::showMoreGames(catName, newBaseUrl);
}

void MultiAppController::showMoreGamesCategory(const std::string& catName) { showMoreGames(catName); }

void MultiAppController::closeMoreGames() {
  // The flag also stays set while a game has replaced the picker, so the stage check keeps the
  // newsfeed from appearing over a running game.
  if (pickerOnStage() && newsfeedShown_) newsfeed_->show();
  AppController::closeMoreGames();
}

void MultiAppController::onMainKeyDown(rt::KeyboardEvent& key) {
  if (withoutPicker_) return AppController::onMainKeyDown(key);
  if (key.keyCode != kBackKeyCode) return;
  textDebug("Back Button Pressed:" + std::to_string(key.keyCode));
  BackKeyScene scene = backKeyScene(key.keyCode);
  // The base scene does not tell whether the picker is showing, so it is added here before
  // decideBackKeyMulti chooses what applyBackKey carries out. The block in between only logs.
  scene.pickerOnStage = pickerOnStage();
  if (!scene.moreGamesOpen && scene.gameHasBackFlag) {
    textDebug("API has game handles back button variable");
    if (!scene.gameHandlesBackKey)
      textDebug("Game is not handling handling back button so we default to normal behaviour.");
  }
  applyBackKey(decideBackKeyMulti(scene), key);
}

}  // namespace morvane::mvgamewrapper
