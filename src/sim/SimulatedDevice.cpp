#include "sim/SimulatedDevice.h"

#include "rt/core/DeviceInfo.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/native/NativeSide.h"
#include "sim/SimulatedSides.h"

namespace sim {
namespace {

// The journals keep the most recent entries only: the host may mirror every log line to the device.
constexpr std::size_t kJournalEntries = 5000;

template <class Entry>
void append(std::vector<Entry>& journal, Entry entry) {
  if (journal.size() >= kJournalEntries) journal.erase(journal.begin(), journal.begin() + kJournalEntries / 2);
  journal.push_back(std::move(entry));
}

struct Device {
  DeviceProfile profile;
  std::vector<std::string> registered;
  std::vector<NativeCall> calls;
  std::vector<std::string> log;
};

Device& device() {
  static Device d;
  return d;
}

}  // namespace

void installSimulatedDevice(DeviceProfile profile) {
  uninstallSimulatedDevice();
  auto& d = device();
  d.profile = std::move(profile);
  auto& info = rt::deviceInfo();
  if (d.profile.accelerometer) info.hasAccelerometer = *d.profile.accelerometer;
  if (d.profile.fullScreenWidth) info.fullScreenWidth = *d.profile.fullScreenWidth;
  if (d.profile.fullScreenHeight) info.fullScreenHeight = *d.profile.fullScreenHeight;
  auto sides = makerExtensions(d.profile);
  for (auto& spec : platformComponents(d.profile)) sides.push_back(std::move(spec));
  for (auto& spec : adSdks(d.profile)) sides.push_back(std::move(spec));
  for (auto& spec : sides) {
    if (!d.profile.offers(spec.extensionId)) continue;
    rt::registerNativeExtension(spec.extensionId, [type = spec.contextType, make = spec.make](const std::string& asked) {
      return asked == type ? make() : nullptr;
    });
    d.registered.push_back(spec.extensionId);
  }
}

void installSimulatedDeviceFromOptions() {
  const auto& options = rt::runtimeOptions();
  installSimulatedDevice(DeviceProfile::load(options.simPath.empty() ? options.appDir + "/sim.json" : options.simPath));
}

void uninstallSimulatedDevice() {
  auto& d = device();
  for (const auto& id : d.registered) rt::unregisterNativeExtension(id);
  d.registered.clear();
  clearJournal();
}

const DeviceProfile& simulatedDevice() { return device().profile; }

void recordNativeCall(NativeCall call) { append(device().calls, std::move(call)); }

const std::vector<NativeCall>& nativeCalls() { return device().calls; }

void writeDeviceLog(std::string line) { append(device().log, std::move(line)); }

const std::vector<std::string>& deviceLog() { return device().log; }

void clearJournal() {
  device().calls.clear();
  device().log.clear();
}

bool resumeFromNotification(int id) { return postNotificationResume(id); }

}  // namespace sim
