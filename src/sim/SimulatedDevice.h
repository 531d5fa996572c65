#pragma once
// The simulated device: registers the native sides of the maker's extensions and of the
// platform components that its profile offers, applies what it reports to rt::deviceInfo(),
// and keeps a journal of what the program asked of it (the most recent 5000 calls and log
// lines), for tests and the headless harness.
#include <optional>
#include <string>
#include <vector>

#include "rt/value/Value.h"
#include "sim/DeviceProfile.h"

namespace sim {

// Replaces any simulated device installed before.
void installSimulatedDevice(DeviceProfile profile);
// Installs the profile of rt::runtimeOptions().simPath (default: sim.json in the app folder).
void installSimulatedDeviceFromOptions();
// Before the run starts: a description named by --sim must be a readable file (rt::StartError
// naming the option and the path otherwise); the packaged one may be missing.
void checkSimulationFileOption();
// Unregisters every simulated side and forgets the journal.
void uninstallSimulatedDevice();
const DeviceProfile& simulatedDevice();

struct NativeCall {
  std::string extensionId;
  std::string name;
  rt::Args args;
};
void recordNativeCall(NativeCall call);
const std::vector<NativeCall>& nativeCalls();
// What went to the device log (logDebug, logError, toasts), one line each: "D/tag: text".
// Each line also reaches the runtime's log as "[device] tag: text".
void writeDeviceLog(std::string line);
const std::vector<std::string>& deviceLog();
// How many device-log lines were ever written (the journal keeps only the recent ones).
std::size_t deviceLogLinesWritten();
void clearJournal();

// Makes a call of an extension answer the value, or throw the error, instead of what the side
// does (until the device is uninstalled or the scripts are cleared).
void scriptCall(const std::string& extensionId, const std::string& call, ScriptedAnswer answer);
std::optional<ScriptedAnswer> scriptedAnswer(const std::string& extensionId, const std::string& call);
void clearScriptedCalls();

// Brings the program back from a scheduled local notification (its resume event); false when
// no notification has that id.
bool resumeFromNotification(int id);

}  // namespace sim
