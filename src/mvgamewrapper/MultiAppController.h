#pragma once
// Multi-game mode: shows the picker module, whose behaviour is wired by the names of its display
// children, starts the games its buttons name and shows the picker again when a game quits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mvgamewrapper/AppController.h"
#include "ui/StageButtonAdapter.h"
#include "ui/StartGameCommand.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Loader;
class TextField;
}  // namespace rt

namespace morvane::mvgamewrapper {

class WebViewReviews;

class MultiAppController : public AppController, public ui::GameStarter {
 public:
  static constexpr double PICKER_DELAY = 500;
  static constexpr const char* PICKER_MODULE = "combopicker.dat";
  static constexpr const char* GAME_MODULE_EXTENSION = ".so";

  MultiAppController(rt::Stage& stage, std::shared_ptr<AppContext> context);
  ~MultiAppController() override;

  void start() override;
  void loadGame(const std::string& address) override { AppController::loadGame(address); }
  void hidePicker() override;
  void showPicker();
  void showMoreGames(const std::string& catName = "", const std::string& newBaseUrl = "") override;
  void showMoreGamesCategory(const std::string& catName);
  void closeMoreGames() override;
  WebViewReviews* newsfeed() const { return newsfeed_.get(); }
  void shutDownAd();
  void onMainKeyDown(rt::KeyboardEvent& key) override;

  rt::DisplayObjectContainer* picker() const;
  bool pickerOnStage() const;
  const std::string& playerName() const { return playerName_; }
  rt::TextField* deviceIdField() const { return deviceIdField_.get(); }
  // Reads a container's children by their names (public for the picker's tests).
  void readChildren(rt::DisplayObjectContainer& container);
  // The name field lost the focus with this text / its text changed to this.
  void playerNameEntered(const std::string& text);
  void playerNameTyped(const std::string& text);

 protected:
  void onGameQuit() override;

 private:
  void loadPicker();
  void onPickerLoaded();
  // Logs the reason and goes on as a single-game run.
  void onPickerLoadFailed(const std::string& reason);
  void applyConvention(const std::shared_ptr<rt::DisplayObject>& child, const rt::DisplayObjectContainer& reading);
  void bind(const std::shared_ptr<rt::DisplayObject>& child, std::shared_ptr<ui::ICommand> command);
  void bindInline(const std::shared_ptr<rt::DisplayObject>& child, const std::string& label, std::function<void()> run);
  void showPage(const std::string& number);
  void clearPageItems();
  void showAdBox(const rt::DisplayObject& child, const std::string& type);
  void showNewsfeed(const rt::DisplayObject& child, const rt::DisplayObjectContainer& reading, const std::string& feed);
  void openAppPurchasePage(const std::string& packageName);
  void takeNameField(std::shared_ptr<rt::TextField> field);
  void updateDeviceIdField(const std::string& name);

  std::shared_ptr<rt::Loader> pickerLoader_;
  rt::DisplayObjectContainer* currentPage_ = nullptr;
  bool adShown_ = false;
  bool newsfeedShown_ = false;
  bool withoutPicker_ = false;  // the picker failed to load
  std::unique_ptr<WebViewReviews> newsfeed_;
  std::string pickerScaleMode_;
  std::string playerName_;
  std::shared_ptr<rt::TextField> nameField_;
  std::shared_ptr<rt::TextField> deviceIdField_;
  std::vector<std::unique_ptr<ui::StageButtonAdapter>> adapters_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::mvgamewrapper
