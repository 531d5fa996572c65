/*
 * Follows overlays from a bundle file on disk to the stage. A test writes a bundle, registers it
 * by name, lets the queued loading finish and then reports game locations to OverlayManager, which
 * shows or hides the overlays accordingly. Taps and close actions change either the stored key
 * that picks the first menu or the overlay's own closed state. The last test works on the packaged
 * bundles and checks drawn pixels.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "extensions/DeviceSharedObject.h"
#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/menu/MenuScreen.h"
#include "mvgamewrapper/menu/MenuScreenManager.h"
#include "mvgamewrapper/overlays/OverlayManager.h"
#include "mvgamewrapper/overlays/XMLOverlay.h"
#include "rt/app/Harness.h"
#include "rt/display/Stage.h"
#include "rt/module/AssetBundle.h"
#include "rt/image/ImageCodec.h"
#include "rt/render/Surface.h"
#include "rt/time/NextTurn.h"

namespace morvane::playerservices {
namespace {

namespace mw = mvgamewrapper;

// A toggle in the packaged layout: 450 x 135, top right, menus chosen by a stored key.
constexpr const char* kToggle = "\xEF\xBB\xBF" R"(<?xml version="1.0" encoding="utf-8"?>
<!-- toggle -->
<promotion>
  <config type="overlay" visibleOn="game_end,main_menu" width="450" height="135" alignX="right" alignY="top" %LAYER%>
    <background type="none"/>
    <initialMenu type="determinedByVariable" varName="{notifyChannel}" ifTrue="101" ifFalse="102"/>
  </config>
  <menu id="101"><item type="static" medium="text" name="yes" width="100" height="20" text="Yes!"/>
    <item type="button" medium="rect" name="toggle" x="0" y="1" width="450" height="145" action="showMenu,102;setVar,{notifyChannel},false"/>
    <item type="button" medium="rect" name="close" x="400" y="0" width="50" height="50" action="closeOverlay,%NAME%"/></menu>
  <menu id="102"><item type="static" medium="text" name="no" width="100" height="20" text="No"/>
    <item type="button" medium="rect" name="toggle" x="0" y="1" width="450" height="145" action="showMenu,101;setVar,{notifyChannel},true"/>
    <item type="button" medium="rect" name="close" x="400" y="0" width="50" height="50" action="closeOverlay,%NAME%"/></menu>
</promotion>)";

// The search goes on behind the inserted text, so a replacement that contains the searched text
// does not loop. The searched text must not be empty, since that matches everywhere and would not
// end.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
  return text;
}

class OverlayTest : public rt::test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    // Services live in static state, so they are dropped here as well as in TearDown.
    test::forgetServices();
    harness = std::make_unique<rt::Harness>();
    mw::MVGameWrapper::ORIENTATION = "landscape";
    mw::GameConfig::set("notifyChannel", "notifySkyrend");
    // stored() and the initialMenu choice depend on this device-wide store, so it is fetched
    // before any overlay exists.
    extensions::DeviceSharedObject::prefetch("dev-1", "pkg", "desktop");
    mw::ALSettings::loadXML(test::descriptorWith(""));
  }
  void TearDown() override {
    // Done while the harness still exists, so that overlays are released before the stage they may
    // stand on.
    test::forgetServices();
    mw::GameConfig::clear();
    harness.reset();
    mw::MVGameWrapper::ORIENTATION = "landscape";
    StorageFixture::TearDown();
  }
  // With an empty xml the toggle layout is written, with the overlay's name put into its close
  // action and layer into its config element. Any other xml is written as it is. The result is a
  // file name.dat holding one entry, name.xml.
  void writeBundle(const std::string& name, const std::string& xml, const std::string& layer = "") {
    std::string doc = replaced(replaced(kToggle, "%NAME%", name), "%LAYER%", layer);
    if (!xml.empty()) doc = xml;
    auto bytes = rt::writeBundle({{name + ".xml", std::vector<std::uint8_t>(doc.begin(), doc.end())}});
    std::ofstream(dir_.path() / (name + ".dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  void settle() {
    // Loading runs in queued turns, and one piece of work may queue the next, so a single round
    // would not be enough. Sixteen is a fixed limit, not a wait for completion.
    for (int i = 0; i < 16; ++i) rt::runQueuedTurnWork();
  }
  // Takes a name, optionally followed by alignments, as in "notifyDynamic,bottom,center". The
  // newest overlay is the last in the list, even when its bundle failed to load.
  std::shared_ptr<XMLOverlay> registered(const std::string& entry) {
    OverlayManager::registerOverlay(entry);
    settle();
    return OverlayManager::overlays().back();
  }
  bool onStage(const XMLOverlay& overlay) { return overlay.container()->parent() == &harness->stage(); }
  // Tells the menus apart by their text item: "yes" exists only in menu 101, "no" only in 102. The
  // result is empty when neither is shown.
  std::string shownMenu(const XMLOverlay& overlay) {
    for (const char* name : {"yes", "no"})
      if (overlay.switcher()->currentMenu() && overlay.switcher()->currentMenu()->getChildByName(name)) return name;
    return "";
  }
  // An absent key gives nullopt, which keeps it distinct from a stored false.
  std::optional<std::string> stored(const std::string& key) {
    auto data = extensions::DeviceSharedObject::instance()->data();
    auto it = data->find(key);
    return it == data->end() ? std::nullopt : std::optional<std::string>(it->second.toString());
  }

  // A pointer, so that TearDown can end it between the other clean-up steps.
  std::unique_ptr<rt::Harness> harness;
};

TEST_F(OverlayTest, TheSwitcherStandsWhereTheAlignmentPutsIt) {
  struct Case {
    const char* orientation;
    const char* entry;
    double x, y;
  };
  // The positions follow from a 1024 x 600 stage, turned for portrait, and the 450 x 135 panel:
  // 1024 - 450 = 574, 600 - 450 = 150, (1024 - 450) / 2 = 287 and 600 - 135 = 465. In the last
  // case the entry names only the vertical side, and x becomes 0: the alignX="right" of the file
  // no longer counts.
  const Case cases[] = {{"landscape", "notifyDynamic", 574, 0},
                        {"portrait", "notifyDynamic", 150, 0},
                        {"landscape", "notifyDynamic,bottom,center", 287, 465},
                        {"landscape", "notifyDynamic,bottom", 0, 465}};
  writeBundle("notifyDynamic", "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    mw::MVGameWrapper::ORIENTATION = c.orientation;
    auto overlay = registered(c.entry);
    ASSERT_TRUE(overlay->loaded());
    EXPECT_EQ(overlay->switcher()->x(), c.x);
    EXPECT_EQ(overlay->switcher()->y(), c.y);
    // Empties the list so that the next case registers the same name afresh.
    OverlayManager::reset();
  }
}

TEST_F(OverlayTest, ALocationBeforeTheLoadShowsOnceLoaded) {
  writeBundle("notifyDynamic", "");
  // settle() is left out on purpose: the location must arrive while the bundle is still loading,
  // and the overlay has to remember it.
  OverlayManager::registerOverlay("notifyDynamic");
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  auto overlay = OverlayManager::overlays().back();
  EXPECT_FALSE(onStage(*overlay));
  settle();
  EXPECT_TRUE(onStage(*overlay));
  EXPECT_EQ(shownMenu(*overlay), "no");  // the key is unset
}

TEST_F(OverlayTest, ATapStoresTheChoiceAndTheNextMainMenuShowsIt) {
  writeBundle("notifyDynamic", "");
  auto overlay = registered("notifyDynamic");
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  // The panel starts at x 574, so this is 126 across and 100 down inside it: on the toggle and
  // well left of the close button, which starts at 974.
  harness->pointerDown(700, 100);
  harness->pointerUp(700, 100);
  harness->step();
  // The tap was on menu 102, whose action stores true and switches to 101.
  EXPECT_EQ(stored("notifySkyrend"), "true");
  EXPECT_EQ(shownMenu(*overlay), "yes");
  // more_games is not among the visibleOn locations, so the overlay leaves the stage.
  OverlayManager::checkOverlaysWithGameLocation("more_games");
  EXPECT_FALSE(onStage(*overlay));
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  EXPECT_TRUE(onStage(*overlay));
  EXPECT_EQ(shownMenu(*overlay), "yes");

  (*extensions::DeviceSharedObject::instance()->data())["notifySkyrend"] = 5;
  // The stored value is now the number 5. It does not count as true, so the ifFalse menu comes up.
  OverlayManager::checkOverlaysWithGameLocation("game_end");
  EXPECT_EQ(shownMenu(*overlay), "no");
}

TEST_F(OverlayTest, ClosedNotificationTogglesStayClosedOtherOverlaysComeBack) {
  writeBundle("notifyDynamic", "");
  writeBundle("promo", "");
  auto toggle = registered("notifyDynamic");
  auto promo = registered("promo");
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  // Both overlays use the same layout and differ in name and in the action that closes them. The
  // notification toggle is marked as closed by the user and stays away at both later locations,
  // while promo returns at the next one.
  ui::ActionManager::doAction("closeOverlay,notifyDynamic");
  EXPECT_TRUE(toggle->closedByUser);
  EXPECT_FALSE(onStage(*toggle));
  ui::ActionManager::doAction("close,promo");
  EXPECT_FALSE(onStage(*promo));
  for (const char* location : {"main_menu", "game_end"}) {
    OverlayManager::checkOverlaysWithGameLocation(location);
    EXPECT_FALSE(onStage(*toggle)) << location;
    EXPECT_TRUE(onStage(*promo)) << location;
  }
}

TEST_F(OverlayTest, LayerPositionAndForcedScaling) {
  // Gives the stage other children, so that the layer position has something to be measured
  // against.
  for (int i = 0; i < 3; ++i) harness->stage().addChild(std::make_shared<rt::Sprite>());
  writeBundle("notifyDynamic", "", R"(layerPosition="99")");
  auto overlay = registered("notifyDynamic");
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  // A layerPosition of 99 is far beyond the number of children and is held to the topmost place.
  EXPECT_EQ(harness->stage().getChildIndex(overlay->container().get()), harness->stage().numChildren() - 1);
  EXPECT_EQ(overlay->container()->scaleX(), 1);

  harness->stage().setScaleMode("noScale");
  // Twice 1024 x 600, so the forced scaling must come out as 2 in both directions.
  harness->stage().setWindowSize(2048, 1200);
  mw::ALSettings::loadXML(test::descriptorWith(test::setting("stg", "noScaleForced")));
  // The scale is taken up when a location is reported, so the overlay needs this second call after
  // the window and setting have changed.
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  EXPECT_EQ(overlay->container()->scaleX(), 2);
  EXPECT_EQ(overlay->container()->scaleY(), 2);
}

TEST_F(OverlayTest, BundlesWithoutADescriptionOrMissingNeverShow) {
  // Valid XML with a menu but no config element, so there is nothing to say where or when to show
  // it.
  writeBundle("broken", "<promotion><menu id=\"root\"/></promotion>");
  auto broken = registered("broken");
  // No file was written under this name. Both failures leave an entry in the list that is not
  // loaded and are told apart by their log lines.
  auto missing = registered("absent");
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  EXPECT_FALSE(broken->loaded());
  EXPECT_FALSE(missing->loaded());
  EXPECT_TRUE(loggedContaining("OVERLAY - no config in:broken"));
  EXPECT_TRUE(loggedContaining("OVERLAY - bundle failed to load:absent"));
}

// The packaged toggle and test message as a player sees them.
TEST_F(OverlayTest, PackagedOverlaysDrawTheirPanels) {
  // Flushing first makes sure that pending drawing has reached the memory read here. A row is
  // stride() bytes long, which may be more than width * 4. Coordinates are not checked against the
  // surface.
  auto pixel = [&](int x, int y) {
    const auto& shot = harness->screenshot();
    shot.flush();
    return *reinterpret_cast<const std::uint32_t*>(shot.data() + y * shot.stride() + x * 4);
  };
  // Counts pixels whose two lowest colour bytes are both above 220; the right and bottom edges are
  // excluded. The white stage would count too, so the rectangle has to stay within the dark panel.
  auto brightPixelsIn = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += (pixel(x, y) & 0xFF) > 220 && ((pixel(x, y) >> 8) & 0xFF) > 220;
    return n;
  };
  mw::GameConfig::set("channelName", "air combat");
  auto toggle = registered("notifyDynamic");
  ASSERT_TRUE(toggle->loaded());
  OverlayManager::checkOverlaysWithGameLocation("main_menu");
  harness->step();
  ASSERT_TRUE(rt::writePngSurface(harness->screenshot(), (dir_.path() / "notifyDynamic.png").string()));
  // The panel: 80 % black over the white stage, top right; "Tap to toggle" in white on it.
  std::uint32_t panel = pixel(574 + 300, 90);
  // 80 % black over white leaves 20 % of 255, which is 51; the margin of 4 allows for rounding.
  EXPECT_NEAR(int(panel & 0xFF), 51, 4);
  // A point outside the panel must still be plain stage white.
  EXPECT_EQ(pixel(100, 300) & 0xFFFFFF, 0xFFFFFFu);
  // The area is that of the hint text within the panel, moved right by 574. Its exact pixels
  // depend on font rendering, so only a minimum is asked for.
  EXPECT_GT(brightPixelsIn(574 + 316, 106, 574 + 450, 133), 20);

  // Set before the overlay is registered, so the text is there when its items are built.
  mw::GameConfig::set("testingMessage", "Full screen ad called with location:\ngameLoad");
  auto message = registered("testMessage");
  OverlayManager::checkOverlaysWithGameLocation("message");
  harness->step();
  ASSERT_TRUE(rt::writePngSurface(harness->screenshot(), (dir_.path() / "testMessage.png").string()));
  EXPECT_TRUE(onStage(*message));
  EXPECT_NE(harness->findByText("Full screen ad called with location:\ngameLoad"), nullptr);
  ui::ActionManager::doAction("close,testMessage");
  EXPECT_FALSE(onStage(*message));
}

}  // namespace
}  // namespace morvane::playerservices
