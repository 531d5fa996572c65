/*
 * Brings the host up in two stages. Being put on the stage triggers init(), which loads the
 * settings, installs the log sink and calls immediateStartup(); that starts the stored-data sync,
 * picks the platform context and sets a timer for delayedStartup(), which builds the game
 * controller and starts it last. Sync results may arrive before the controller or the overlays
 * exist, so outcomes and a message wait in members and are replayed later. Callbacks given to the
 * timer, the stage and the data store check alive_ before they touch the document.
 */
#include "mvgamewrapper/MVGameWrapper.h"

#include "apis/MVGameDataAPI.h"
#include "extensions/DeviceSharedObject.h"
#include "extensions/PARVI.h"
#include "extensions/ReferralExtension.h"
#include "extensions/WrapperTools.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/AdNetworkSetUp.h"
#include "mvgamewrapper/AppController.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/HostLog.h"
#include "mvgamewrapper/MultiAppController.h"
#include "mvgamewrapper/PlatformComponents.h"
#include "mvgamewrapper/SettingsText.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "mvgamewrapper/adservices/InterstitialAdManager.h"
#include "mvgamewrapper/adservices/InterstitialAdManagerBrennik.h"
#include "mvgamewrapper/adservices/RewardAdManager.h"
#include "mvgamewrapper/adservices/RewardAdManagerBrennik.h"
#include "mvgamewrapper/gameservices/AmazonGameCircleService.h"
#include "mvgamewrapper/gameservices/GameServicesManager.h"
#include "mvgamewrapper/gameservices/GooglePlayGameService.h"
#include "mvgamewrapper/gameservices/LootsieService.h"
#include "mvgamewrapper/gameservices/SessionMService.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/retention/EasyPushNotificationManager.h"
#include "mvgamewrapper/retention/QuickLaunchManager.h"
#include "mvgamewrapper/retention/RetentionManager.h"
#include "mvgamewrapper/tracking/SharingManager.h"
#include "mvgamewrapper/tracking/TrackingManager.h"
#include "mvnotifyservice/MVNotifyExtension.h"
#include "rt/app/Application.h"
#include "rt/app/NativeApplication.h"
#include "rt/display/BitmapLimits.h"
#include "rt/display/Stage.h"
#include "rt/event/MouseEvent.h"
#include "rt/log/Log.h"
#include "rt/text/TextField.h"
#include "rt/time/Timeout.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <utility>

namespace morvane::mvgamewrapper {
namespace {

namespace ps = playerservices;
namespace ad = advertising;
namespace ext = extensions;
using ext::DeviceSharedObject;
using tracking::SharingManager;
using tracking::TrackingManager;
constexpr const char* kTag = "MVGameWrapper";

void deviceLog(const std::string& text) { ext::WrapperTools::logDebug(kTag, text); }
// A host line's copy in the device log: the log file and the device log keep it, the terminal
// shows the host line only.
void deviceCopy(const std::string& text) {
  rt::LogMirrorScope mirror;
  deviceLog(text);
}

// An absent setting becomes the text "null", for log lines and the poll service; the prefetch in
// immediateStartup() passes an empty string instead.
std::string ctxValue() { return ALSettings::getSetting("ctx").value_or("null"); }

// Missing, non-numeric and out-of-range values all make std::stoi throw and so read as 0. Trailing
// text is ignored: "800px" gives 800, "px800" gives 0.
int settingNumber(const char* key) {
  try {
    return std::stoi(ALSettings::getSetting(key).value_or(""));
  } catch (const std::exception&) {
    return 0;
  }
}

// The descriptor's window size, held to the largest bitmap so that a frame can be drawn.
std::pair<int, int> windowSizeFromSettings() {
  int width = settingNumber("wid"), height = settingNumber("hei");
  int w = std::clamp(width, 1, rt::kMaxBitmapSide), h = std::clamp(height, 1, rt::kMaxBitmapSide);
  // Both sides can be within the side limit while their product exceeds the pixel limit. The width
  // is then kept and the height cut to what still fits; widening to long keeps the product from
  // overflowing where long is wider than int.
  if (long(w) * h > rt::kMaxBitmapPixels) h = int(rt::kMaxBitmapPixels / w);
  if (w != width || h != height)
    textDebug("Window size " + std::to_string(width) + " x " + std::to_string(height) + " (wid, hei) clamped to " +
              std::to_string(w) + " x " + std::to_string(h) + ": " + rt::bitmapSizeRule());
  return {w, h};
}

}  // namespace

// Set by the constructor and null again once that host is destroyed, so users of it have to test
// it first.
MVGameWrapper* MVGameWrapper::instance = nullptr;
std::string MVGameWrapper::ORIENTATION = "unknown";
rt::Rectangle MVGameWrapper::originalScreenRect;
double MVGameWrapper::sessionId = 0;
std::shared_ptr<AppContext> MVGameWrapper::ctx;
std::string MVGameWrapper::renderMode = "cpu";
std::shared_ptr<AppController> MVGameWrapper::appController;

// Only registers the document; the real work waits for the stage, which init() needs from its
// first steps. The flag keeps a second ADDED_TO_STAGE, after a removal and re-adding, from
// starting the host twice.
MVGameWrapper::MVGameWrapper(std::string descriptor) : descriptor_(std::move(descriptor)) {
  instance = this;
  addEventListener(rt::Event::ADDED_TO_STAGE, rt::Handler([this](rt::Event&) {
                     if (!initialised_) init();
                   }));
}

MVGameWrapper::~MVGameWrapper() {
  *alive_ = false;
  // Zero means that no timer is pending: either it was never set or its callback has already run
  // and cleared the field.
  if (delayedTimer_) rt::clearTimeout(delayedTimer_);
  // The sink's lambda holds a raw pointer to this object, so it must be gone before the object is.
  setHostLogSink(nullptr);
  // The controller and the context are static and would otherwise outlive the host.
  appController.reset();
  ctx.reset();
  // A host constructed later may already have taken the slot; its pointer must stay.
  if (instance == this) instance = nullptr;
}

void MVGameWrapper::textDebug(std::string_view text) { mvgamewrapper::textDebug(text); }

// The order matters: the settings come first because the splash colour and the log switches depend
// on them, and the sink comes before the first textDebug() line so that the log box and device log
// get that line too.
void MVGameWrapper::init() {
  initialised_ = true;
  try {
    ALSettings::loadXML(descriptor_);
  } catch (const std::exception& e) {
    // Logged straight to the runtime, since the sink is not installed yet. Startup goes on after a
    // failed load.
    rt::log(std::string("[host] The application descriptor cannot be read: ") + e.what());
  }
  // Black (or the splash's colour) wherever nothing covers the stage, before the splash comes
  // and while the game loads after it.
  stage()->setColor(GameWrapper::splashColour());
  // "true" turns on both the device log and the on-screen box; "logcat" turns on the device log
  // alone.
  deviceLog_ = ALSettings::is("dbg", "true") || ALSettings::is("dbg", "logcat");
  screenLog_ = ALSettings::is("dbg", "true");
  setHostLogSink([this](std::string_view line) {
    if (deviceLog_) deviceCopy(std::string(line));
    if (!screenLog_) return;
    // The box is made on the first line that needs it, so a run without screen logging never
    // creates one. It is a child added after whatever is on display at that moment.
    if (!logBox_) {
      logBox_ = std::make_shared<rt::TextField>();
      logBox_->setSelectable(false);
      logBox_->setMultiline(true);
      logBox_->setWordWrap(true);
      logBox_->setBackground(true);
      logBox_->setTextColor(0xFF0000);
      logBox_->setWidth(600);
      logBox_->setHeight(600);
      logBox_->addEventListener(rt::MouseEvent::CLICK, rt::Handler([this](rt::Event&) { onLogBoxTap(); }));
      addChild(logBox_);
    }
    {
      rt::LogMirrorScope mirror;  // the debug output's copy of the host line
      rt::log("[DEBUG]" + std::string(line));
    }
    logBox_->appendText(std::string(line) + "\n");
    // A tap may have hidden the box; a new line brings it back.
    logBox_->setVisible(true);
  });
  rt::Stage& stage = *this->stage();
  // Taken before immediateStartup() can resize the window and before delayedStartup() changes the
  // scale mode, so it holds the size the stage began with.
  originalScreenRect = {0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  textDebug("Initial stage size:" + std::to_string(stage.stageWidth()) + " x " + std::to_string(stage.stageHeight()));
  // A square stage counts as portrait, as the width must be strictly greater: 800 x 600 is
  // landscape, 600 x 600 is portrait.
  ORIENTATION = stage.stageWidth() > stage.stageHeight() ? "landscape" : "portrait";
  textDebug("Orientation:" + ORIENTATION);
  // This temporary, like the SharingManager one below, is destroyed at the end of its statement;
  // only the effects of its constructor remain.
  TrackingManager();
  ps::RetentionManager::make();
  SharingManager();
  loadingText_ = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "Cooper Black";
  format.size = 16;
  format.color = 0xFFFFFF;
  loadingText_->setDefaultTextFormat(format);
  loadingText_->setSelectable(false);
  loadingText_->setAutoSize("left");
  loadingText_->setText("Loading...");
  addChild(loadingText_);
  immediateStartup();
}

// Does what cannot wait for the timer: it starts the data sync early, so that it can run during
// the delay, and sets ctx, which delayedStartup() uses without a null test.
void MVGameWrapper::immediateStartup() {
  deviceLog("immediateStartup()");
  sessionId = rt::currentDateMs();
  textDebug("Starting DSO with context:" + ctxValue());
  // The same setting has two uses: "skip" leaves the sync and its listeners out, while another
  // value is read in onDSOSynced() as a list of default variables.
  if (!ALSettings::is("dso", "skip")) {
    std::string parvi = ext::PARVI::getPARVI();
    textDebug("parvi:" + maskDeviceId(parvi));
    deviceCopy("parvi:" + maskDeviceId(parvi));
    DeviceSharedObject::prefetch(parvi, ext::PARVI::getPackageName(), ALSettings::getSetting("ctx").value_or(""));
    // The data store is reached through a static accessor and can outlive this document. The weak
    // pointer expires with alive_, so a late event returns before it uses the captured this.
    std::weak_ptr<bool> alive = alive_;
    auto& dso = *DeviceSharedObject::instance();
    // Kept in a member because onDSOSynced() needs the same handler object to unregister it.
    dsoSynced_ = rt::Handler([this, alive](rt::Event&) {
      if (!alive.expired()) onDSOSynced();
    });
    dso.addEventListener(DeviceSharedObject::EVENT_SYNCED, dsoSynced_);
    dso.addEventListener(DeviceSharedObject::EVENT_OFFLINE, rt::Handler([this, alive](rt::Event&) {
                           if (!alive.expired()) onDSOOffline();
                         }));
  }
  AppContext::Choice choice = AppContext::choose(ALSettings::getSetting("ctx"));
  textDebug(choice.logLine);
  ctx = choice.context;
  // The descriptor's size applies only if the context asks for it, both sides are given and an
  // application is running. A size in the runtime options wins over it.
  if (choice.sizeWindow && ALSettings::has("wid") && ALSettings::has("hei") && rt::Application::current() &&
      !rt::runtimeOptions().size) {
    auto [width, height] = windowSizeFromSettings();
    rt::Application::current()->setMainWindowSize(width, height);
  }
  guarded("Error initializing ad managers!!", [] {
    if (ALSettings::has("pellix")) {
      // The reward manager is built on the interstitial one, so that comes first; the local
      // variable keeps its concrete type for the constructor call.
      auto interstitial = std::make_shared<ad::InterstitialAdManagerBrennik>();
      ad::AdManagerSlots::interstitial = interstitial;
      ad::AdManagerSlots::reward = std::make_shared<ad::RewardAdManagerBrennik>(interstitial);
    } else {
      ad::AdManagerSlots::interstitial = std::make_shared<ad::InterstitialAdManager>();
      ad::AdManagerSlots::reward = std::make_shared<ad::RewardAdManager>();
    }
  }, FailureLine::WithReason);
  setUpAdNetworks(adNetworkTable());
  std::weak_ptr<bool> alive = alive_;
  delayedTimer_ = rt::setTimeout([this, alive] {
    if (alive.expired()) return;
    // Cleared before the work starts, so that the destructor does not cancel a timer that has
    // already fired.
    delayedTimer_ = 0;
    delayedStartup();
  }, DELAYED_STARTUP);
}

// Runs once, from the timer. Overlays are registered before a held message is handed over, the
// controller is built before held sync outcomes are replayed, and start() comes last, when the
// services the game may use have been set up.
void MVGameWrapper::delayedStartup() {
  if (loadingText_ && loadingText_->parent()) removeChild(loadingText_.get());
  loadingText_.reset();
  deviceLog("delayedStartup");
  renderMode = ALSettings::renderMode();
  if (ALSettings::has("rat") && RatePrompt::component().isSupported()) {
    textDebug("creating rate box");
    RatePrompt::setup("", "Rate This Game", "If you like this app, please take a moment to rate it.  Thanks!",
                      "Rate Now", "Not Now", "Don't ask again", 0, settingNumber("rat"), 0, 1);
    useRateBox = true;
  }
  if (auto var = ALSettings::getSetting("var")) GameConfig::loadVariables(*var);
  showGameStartAd = ALSettings::is("gsa", "true");
  show3rdPartyWithInternal = ALSettings::is("gas", "true");
  rt::Stage& stage = *this->stage();
  if (rt::NativeApplication::supportsOrientationChange()) initialOrientation = stage.orientation();
  if (LocalNotifications::component().isSupported()) {
    // The listener captures nothing and logs through the free function, so it does not depend on
    // this document staying alive.
    LocalNotifications::listen([](const std::string& type, const std::string& detail) {
      mvgamewrapper::textDebug("OnNotification");
      // With exceptions switched off, malformed JSON gives a discarded value instead of throwing
      // out of the callback.
      rt::Value notice = rt::Value::fromJson(nlohmann::json::parse(detail, nullptr, false));
      mvgamewrapper::textDebug(type + ": " + notice.get("title").toString() + "/ " + notice.get("message").toString() +
                               " /" + notice.get("data").stringifyJson());
    });
  } else {
    textDebug("Local notifications are not supported on this device.");
  }
  if (ALSettings::is("loc", "true")) {
    guarded("Error testing local notification", [] {
      LocalNotifications::schedule(100, 30, "Come back!", "Hey, you should come play some more.", "Play now",
                                   R"({"coins":50,"name":"Player","type":"ONE_DAY"})");
    });
  }
  std::string platform = ctx->getPlatformName();
  ext::ReferralExtension::run(platform);
  ctx->developer = ALSettings::getSetting("dev");
  // The setting can only switch this on; any other value leaves what the context already holds.
  if (ALSettings::is("tap", "true")) ctx->wrapperTapToResume = true;
  textDebug(std::string("Tap to resume: ") + (ctx->wrapperTapToResume ? "true" : "false"));
  std::string stg = ALSettings::getSetting("stg").value_or("");
  // The three values share the resize logging but not the scaling: "noScale" and "noScaleForced"
  // both give noScale at the top left, while "noScaleBottomAlign" gives noBorder aligned to the
  // bottom. A value matched by neither branch leaves the scale mode and alignment alone.
  if (stg == "noScale" || stg == "noScaleForced" || stg == "noScaleBottomAlign") {
    std::weak_ptr<bool> alive = alive_;
    stage.addEventListener(rt::Event::RESIZE, rt::Handler([this, alive](rt::Event&) {
                             // The listener sits on the stage, so a resize can arrive after this
                             // document was destroyed or taken off the display list; stage() is
                             // null in the second case.
                             if (alive.expired() || !this->stage()) return;
                             rt::Stage& s = *this->stage();
                             textDebug(std::to_string(s.stageWidth()) + " x " + std::to_string(s.stageHeight()));
                           }));
    stage.setScaleMode(stg == "noScaleBottomAlign" ? "noBorder" : "noScale");
    stage.setAlign(stg == "noScaleBottomAlign" ? "B" : "TL");
  } else if (stg == "exact" || stg == "exactFit") {
    useExactScale = true;
    stage.setScaleMode("exactFit");
  }
  rt::NativeApplication::nativeApplication().setSystemIdleMode(rt::NativeApplication::IDLE_KEEP_AWAKE);
  std::string quality = ALSettings::getSetting("qua").value_or("");
  // Missing or unknown values fall back to "low"; "high" passes through, "ultra" becomes "low".
  stage.setQuality(quality == "best" || quality == "high" || quality == "medium" ? quality : "low");
  if (ALSettings::is("spl", "false")) ctx->skipSplash = true;
  bool multi = ALSettings::is("mod", "multi");
  // Initialised ahead of the logStat() calls below, with the application, device and platform they
  // report for.
  apis::MVGameDataAPI::init(ALSettings::applicationId(), ext::ReferralExtension::getDeviceID(), platform, multi);
  apis::MVGameDataAPI::logStat(36, ext::PARVI::getPARVI());
  bool brennikOnGooglePlay = ALSettings::has("pellix") && ALSettings::is("ctx", "googleplay");
  if (brennikOnGooglePlay) {
    textDebug("Skipping overlays, using brennik");
  } else if (auto overlays = ALSettings::getSetting("ovr")) {
    textDebug("Setting up game overlays");
    for (const auto& item : splitText(*overlays, ";")) ps::OverlayManager::registerOverlay(item);
  }
  // Set even when no overlay was registered, because it means that registration is over: from here
  // on onDSOSynced() hands a message over directly instead of holding it.
  overlaysRegistered_ = true;
  // Present when the sync finished during the startup delay. The exchange empties the member, so
  // the message is handed over once.
  if (auto held = std::exchange(heldMessage_, std::nullopt)) {
    handMessageToOverlays(*held);
    // handMessageToOverlays() only changes the data in memory. onDSOSynced() flushes after its own
    // call, but its flush has already passed for a held message.
    extensions::DeviceSharedObject::instance()->flush();
  }
  textDebug("Creating QuickLaunchManager");
  guarded("Error creating QuickLaunchManager: ", [] { ps::QuickLaunchManager::make(); }, FailureLine::WithReason);
  if (multi) {
    appController = std::make_shared<MultiAppController>(stage, ctx);
  } else {
    textDebug("Single.");
    appController = std::make_shared<SingleAppController>(stage, ctx);
  }
  // Outcomes that came in before the controller existed are delivered now in order of arrival. The
  // list is emptied first, and later outcomes go straight to the game wrapper.
  for (bool synced : std::exchange(pendingDsoOutcomes_, {})) tellWrapperAboutDSO(synced);
  try {
    bool audio = AudioEnhancement::component().isSupported();
    if (audio) AudioEnhancement::enable();
    textDebug(std::string("Audio enhancement supported: ") + (audio ? "true" : "false"));
  } catch (const std::exception& e) {
    // Audio enhancement is optional: a failure costs one log line and startup continues.
    textDebug(std::string("Audio enhancement support test failed; the extension is most likely missing: ") + e.what());
  }
  // Assigned before start(), so that the game wrapper has its services object when the game begins
  // to load.
  appController->gameWrapper->gameServicesAPI = ps::GameServicesManager::create();
  setUpGameServices();
  guarded("Error creating push notifications: ", [] { ps::EasyPushNotificationManager::make(); }, FailureLine::WithReason);
  apis::MVGameDataAPI::logStat(apis::MVGameDataAPI::STAT_APP_STARTED);
  startNotificationPolls();
  textDebug("Fully Initialized.");
  deviceCopy("Fully Initialized.");
  appController->start();
}

// Each service depends on a setting of its own and is guarded on its own, so several can be set up
// in one run. Called after the services object has been created.
void MVGameWrapper::setUpGameServices() {
  constexpr auto reason = FailureLine::WithReason;
  if (ALSettings::has("lts")) guarded("Error creating LootsieService: ", [] { ps::LootsieService::make(); }, reason);
  if (ALSettings::has("sem")) guarded("Error creating SessionMService", [] { ps::SessionMService::make(); });
  if (ALSettings::has("goo")) guarded("Error creating GooglePlayGameService: ", [] { ps::GooglePlayGameService::make(); }, reason);
  if (ALSettings::has("agc")) guarded("Error creating AmazonGameCircleService: ", [] { ps::AmazonGameCircleService::make(); }, reason);
}

// Takes a list separated by semicolons: "news;offers" gives one poll check for "news" and one for
// "offers". Without the setting nothing happens.
void MVGameWrapper::startNotificationPolls() {
  auto channels = ALSettings::getSetting("not");
  if (!channels) return;
  textDebug("Notifications enabled:");
  bool brennikOnGooglePlay = ALSettings::has("pellix") && ALSettings::is("ctx", "googleplay");
  for (const auto& channel : splitText(*channels, ";")) {
    textDebug("Creating poll service for:" + channel);
    if (brennikOnGooglePlay) {
      textDebug("Using Brennik to notify channel:" + channel);
      // In this combination the channel is only logged; no poll service is checked for it.
      continue;
    }
    guarded("Error creating poll service:", [&] { mvnotifyservice::MVNotifyExtension().checkPollService(channel, ctxValue()); },
            FailureLine::WithReason);
  }
}

// Fills in missing defaults, passes on a waiting message, flushes, and only then tells the game
// wrapper, which therefore finds the defaults in place.
void MVGameWrapper::onDSOSynced() {
  auto dso = DeviceSharedObject::instance();
  // Unregistered first, so that a later sync event does not apply the defaults and report to the
  // wrapper again.
  dso->removeEventListener(DeviceSharedObject::EVENT_SYNCED, dsoSynced_);
  textDebug("DSO is ready.  Check for any default variables.");
  if (auto defaults = ALSettings::getSetting("dso")) {
    textDebug("Found dso default values");
    for (const auto& item : splitText(*defaults, ";")) {
      NameValue pair = parseNameValue(item);
      rt::Value stored = dso->data()->contains(pair.name) ? dso->data()->at(pair.name) : rt::Value();
      // A default never replaces a stored value: with a default of 100 for "coins", a stored 5
      // stays 5, and 100 is written only if the entry is absent or none. An item without a value
      // stores none, so it counts as missing again at the next start.
      if (stored.isNone()) {
        textDebug("Variable:" + pair.name + " does not exist yet.  Setting default value of :" + pair.value.value_or("null"));
        (*dso->data())[pair.name] = pair.value ? rt::Value(*pair.value) : rt::Value();
      } else {
        textDebug("Variable:" + pair.name + " already exists. With a value of:" + stored.toString());
      }
    }
    if (deviceLog_ || screenLog_) dso->dump();
    std::string key = "air." + ALSettings::applicationId() + "_message";
    textDebug("Checking for:" + key);
    rt::Value message = dso->data()->contains(key) ? dso->data()->at(key) : rt::Value();
    if (message.truthy()) {
      textDebug("Message of:" + message.toString());
      // Before delayedStartup() has registered the overlays there is nobody to take the message,
      // so it waits in heldMessage_.
      if (overlaysRegistered_) handMessageToOverlays(message.toString());
      else heldMessage_ = message.toString();
    } else {
      textDebug("No Message Found");
    }
    dso->flush();
  }
  tellWrapperAboutDSO(true);
}

// Marks the stored message as "complete" after the overlays have seen it. It does not flush; each
// caller has to do that afterwards.
void MVGameWrapper::handMessageToOverlays(const std::string& message) {
  ps::OverlayManager::checkOverlaysWithGameLocation(message);
  (*extensions::DeviceSharedObject::instance()->data())["air." + ALSettings::applicationId() + "_message"] = "complete";
}

// No defaults are written and no message is looked for; the wrapper just learns that the sync
// failed.
void MVGameWrapper::onDSOOffline() {
  textDebug("DSO is offline.  Dumping values.");
  if (deviceLog_ || screenLog_) DeviceSharedObject::instance()->dump();
  tellWrapperAboutDSO(false);
}

// The controller appears only in delayedStartup(), while the sync starts earlier. An outcome that
// comes too soon is queued as a flag and passed through here again once the controller exists.
void MVGameWrapper::tellWrapperAboutDSO(bool synced) {
  if (!appController) {
    pendingDsoOutcomes_.push_back(synced);
    return;
  }
  if (synced) appController->gameWrapper->onDSOReady();
  else appController->gameWrapper->onDSOFailed();
}

// Each tap drops the oldest 500 bytes, and the last one clears and hides the box. With 1200 bytes
// the taps leave 700, then 200, then nothing; exactly 500 bytes are cleared at once.
void MVGameWrapper::onLogBoxTap() {
  if (!logBox_) return;
  std::string text = logBox_->text();
  if (text.size() > 500) {
    logBox_->setText(text.substr(500));
  } else {
    logBox_->setText("");
    logBox_->setVisible(false);
  }
}

}  // namespace morvane::mvgamewrapper
