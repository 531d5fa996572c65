// The skyrend executable: the runtime shell with the host's start-up checks and its document
// factory.
#include "mvgamewrapper/HostDocument.h"
#include "rt/app/RuntimeShell.h"
#include "sim/SimulatedDevice.h"

int main(int argc, char** argv) {
  return rt::runRuntimeShell(
      argc, argv,
      [] {
        morvane::mvgamewrapper::checkHostStart();
        sim::checkSimulationFileOption();
      },
      [](rt::Application& app) {
        // The native sides of the device's extensions, as the simulation file (--sim) describes them.
        sim::installSimulatedDeviceFromOptions();
        return morvane::mvgamewrapper::makeHostDocument(app);
      });
}
