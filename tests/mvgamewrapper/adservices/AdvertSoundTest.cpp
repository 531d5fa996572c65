// The store build in-process with the game module: while the simulated start advert is up the
// application has lost the focus and the game is silent; once the player closes it, it sounds
// again.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "mvgamewrapper/HostFixture.h"
#include "mvgamewrapper/adservices/AdManagerSlots.h"
#include "rt/media/SoundMixer.h"
#include "sim/SimulatedDevice.h"

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

class AdvertSoundTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The packaged files as they ship, with the game's own module.
    packaged_ = rt::runtimeOptions().appDir;
    rt::runtimeOptions().appDir = fs::absolute("app").string();
    sim::installSimulatedDevice(sim::DeviceProfile::load("app/sim.json"));
    mvgamewrapper::ALSettings::loadXML(readText("app/skyrend-adverts.xml"));
  }
  void TearDown() override {
    if (document && document->parent()) document->parent()->removeChild(document.get());
    document.reset();
    step();
    advertising::AdManagerSlots::interstitial.reset();
    advertising::AdManagerSlots::reward.reset();
    sim::uninstallSimulatedDevice();
    rt::runtimeOptions().appDir = packaged_;
    HostFixture::TearDown();
  }
  // Steps until a line holding `part` is logged; false after `limit` frames.
  bool stepUntilLogged(const std::string& part, int limit = 900) {
    for (int i = 0; i < limit && countLogged(part) == 0; ++i) step();
    return countLogged(part) > 0;
  }
  static double volume() { return rt::SoundMixer::soundTransform().volume; }

  std::shared_ptr<mvgamewrapper::MVGameWrapper> document;
  std::string packaged_;
};

TEST_F(AdvertSoundTest, TheGameIsSilentWhileTheAdvertIsUpAndSoundsAfter) {
  rt::SoundMixer::setSoundTransform({});
  document = std::make_shared<mvgamewrapper::MVGameWrapper>(readText("app/skyrend-adverts.xml"));
  harness->stage().addChild(document);
  ASSERT_TRUE(stepUntilLogged("[sim] admob interstitial shown at"));
  ASSERT_TRUE(stepUntilLogged("notice mvwGamePausing", 30));
  step(10);
  EXPECT_EQ(volume(), 0) << "during the advert";
  auto close = harness->findByName("Close");
  ASSERT_NE(close, nullptr);
  harness->press(*close);
  ASSERT_TRUE(stepUntilLogged("[sim] admob interstitial closed: completed", 30));
  ASSERT_TRUE(stepUntilLogged("notice mvwGameResumed", 60));
  step(10);
  EXPECT_EQ(volume(), 1) << "after the advert";
  EXPECT_EQ(harness->findByName("simulatedAdvert"), nullptr);
}

}  // namespace
}  // namespace morvane::test
