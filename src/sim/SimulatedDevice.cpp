/*
 * Keeps the state of the one simulated device and connects its sides to the runtime. Installing
 * clears the previous device, applies the profile and registers a factory for each extension on
 * offer; the sides themselves are made only when a context is asked for. While the program runs,
 * the sides report their calls and log lines here and look up scripted answers. All of this lives
 * in a single static Device, so there is no separate state per context.
 */
#include "sim/SimulatedDevice.h"

#include "rt/app/RuntimeShell.h"
#include "rt/core/DeviceInfo.h"
#include "rt/data/FileBytes.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/log/Log.h"
#include "rt/native/NativeSide.h"
#include "sim/SimulatedSides.h"

#include <map>

namespace sim {
namespace {

// The journals keep the most recent entries only: the host may mirror every log line to the device.
constexpr std::size_t kJournalEntries = 5000;

// At 5000 entries the oldest 2500 go before the new one is added, leaving 2501. Dropping half at
// once avoids shifting the whole vector for each further entry.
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
  std::size_t linesWritten = 0;
  std::map<std::pair<std::string, std::string>, ScriptedAnswer> scripted;
};

Device& device() {
  static Device d;
  return d;
}

}  // namespace

void installSimulatedDevice(DeviceProfile profile) {
  // Must come first: it clears the scripted answers, which are filled from the new profile below.
  uninstallSimulatedDevice();
  auto& d = device();
  d.profile = std::move(profile);
  auto& info = rt::deviceInfo();
  // A value the profile leaves out keeps what rt::deviceInfo() already holds.
  if (d.profile.accelerometer) info.hasAccelerometer = *d.profile.accelerometer;
  if (d.profile.fullScreenWidth) info.fullScreenWidth = *d.profile.fullScreenWidth;
  if (d.profile.fullScreenHeight) info.fullScreenHeight = *d.profile.fullScreenHeight;
  for (const auto& [extension, calls] : d.profile.scripted)
    for (const auto& [call, answer] : calls) d.scripted[{extension, call}] = answer;
  auto sides = makerExtensions(d.profile);
  for (auto& spec : platformComponents(d.profile)) sides.push_back(std::move(spec));
  for (auto& spec : serviceExtensions()) sides.push_back(std::move(spec));
  for (auto& spec : gameServiceSides()) sides.push_back(std::move(spec));
  for (auto& spec : adSdks(d.profile)) sides.push_back(std::move(spec));
  for (auto& spec : sides) {
    if (!d.profile.offers(spec.extensionId)) continue;
    // Type and maker are captured by value because the list of specs ends with this function.
    // Asking for another context type yields no side.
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

void checkSimulationFileOption() {
  const std::string& path = rt::runtimeOptions().simPath;
  if (path.empty()) return;
  try {
    // The result is dropped, as only readability matters here; an exception other than
    // FileReadError passes through unchanged.
    DeviceProfile::readFile(path);
  } catch (const rt::FileReadError& e) {
    throw rt::StartError("cannot read the simulation file \"" + path + "\" (--sim): " + e.what());
  }
}

void uninstallSimulatedDevice() {
  auto& d = device();
  for (const auto& id : d.registered) rt::unregisterNativeExtension(id);
  d.registered.clear();
  clearJournal();
  // This also removes answers that came from the profile, not just those set by scriptCall().
  clearScriptedCalls();
}

const DeviceProfile& simulatedDevice() { return device().profile; }

void recordNativeCall(NativeCall call) { append(device().calls, std::move(call)); }

// Refers to the live journal: later calls append to it or drop old entries, so copy what must
// last.
const std::vector<NativeCall>& nativeCalls() { return device().calls; }

void writeDeviceLog(std::string line) {
  // The level prefix is cut for the runtime's log only: "I/Flurry: session ended" becomes
  // "[device] Flurry: session ended", while the journal keeps the full line.
  rt::log("[device] " + (line.size() > 2 && line[1] == '/' ? line.substr(2) : line));
  ++device().linesWritten;
  append(device().log, std::move(line));
}

std::size_t deviceLogLinesWritten() { return device().linesWritten; }

void scriptCall(const std::string& extensionId, const std::string& call, ScriptedAnswer answer) {
  device().scripted[{extensionId, call}] = std::move(answer);
}

// Returns a copy, so the answer stays valid if the scripts change during the call.
std::optional<ScriptedAnswer> scriptedAnswer(const std::string& extensionId, const std::string& call) {
  auto& scripted = device().scripted;
  auto it = scripted.find({extensionId, call});
  if (it == scripted.end()) return std::nullopt;
  return it->second;
}

void clearScriptedCalls() { device().scripted.clear(); }

const std::vector<std::string>& deviceLog() { return device().log; }

void clearJournal() {
  device().calls.clear();
  device().log.clear();
}

bool resumeFromNotification(int id) { return postNotificationResume(id); }

}  // namespace sim
