#pragma once
// The host's document object: reads the settings, chooses the store context, makes the
// advertising managers and the ad-network adapters, starts the player services in their
// order, makes the app controller and reacts to the device shared object's first sync. Holds
// the host's globals and its one log.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mvgamewrapper/AppContext.h"
#include "rt/display/Sprite.h"
#include "rt/geom/Rectangle.h"
#include "rt/value/Value.h"

namespace rt {
class ClassDef;
class TextField;
}  // namespace rt

namespace morvane::mvgamewrapper {

class AppController;

class MVGameWrapper : public rt::Sprite {
 public:
  static constexpr double DELAYED_STARTUP = 1000;

  // The descriptor's text; start-up begins once the object is on the stage.
  explicit MVGameWrapper(std::string descriptor);
  ~MVGameWrapper() override;

  static MVGameWrapper* instance;
  static std::string ORIENTATION;
  static rt::Rectangle originalScreenRect;
  static double sessionId;
  static std::shared_ptr<AppContext> ctx;
  static std::string renderMode;
  static std::shared_ptr<AppController> appController;

  std::string initialOrientation;
  bool useRateBox = false;
  bool showGameStartAd = false;
  bool show3rdPartyWithInternal = false;
  bool useExactScale = false;
  bool usesGpuFramework = false;
  std::shared_ptr<rt::ClassDef> gpuFrameworkClass;

  void textDebug(std::string_view text);
  rt::TextField* logBox() const { return logBox_.get(); }
  std::string className() const override { return "MVGameWrapper"; }

 private:
  void init();
  void immediateStartup();
  void delayedStartup();
  void setUpGameServices();
  void startNotificationPolls();
  void onDSOSynced();
  void onDSOOffline();
  // The one-shot location of the first sync, then "complete" under its key.
  void handMessageToOverlays(const std::string& message);
  // A device-shared-object outcome waits for the controller when it comes first.
  void tellWrapperAboutDSO(bool synced);
  void onLogBoxTap();

  std::string descriptor_;
  bool initialised_ = false;
  rt::Handler dsoSynced_;
  bool deviceLog_ = false;
  bool screenLog_ = false;
  std::shared_ptr<rt::TextField> logBox_;
  std::shared_ptr<rt::TextField> loadingText_;
  std::vector<bool> pendingDsoOutcomes_;
  // A first sync before the delayed start-up registered the overlays holds its location.
  bool overlaysRegistered_ = false;
  std::optional<std::string> heldMessage_;  // synced (true) or offline, held until the controller exists
  std::uint32_t delayedTimer_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::mvgamewrapper
