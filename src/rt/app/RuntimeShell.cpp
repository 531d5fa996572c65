#include "rt/app/RuntimeShell.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

#include "rt/app/Application.h"
#include "rt/app/CommandLine.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"

namespace rt {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kStartFailedStatus = 1;

// Appends every log line to the --log file; lines may come from worker threads.
class LogFile {
 public:
  bool open(const std::string& path) {
    file_.open(path, std::ios::app);
    if (!file_) return false;
    sink_ = addLogSink([this](std::string_view line) {
      std::lock_guard lock(mutex_);
      file_ << line << '\n';
      file_.flush();
    });
    return true;
  }
  ~LogFile() {
    if (sink_) removeLogSink(sink_);
  }

 private:
  std::ofstream file_;
  std::mutex mutex_;
  int sink_ = 0;
};

int usageFailure(const std::string& message) {
  std::cerr << "skyrend: " << message << "\nTry 'skyrend --help'.\n";
  return kUsageStatus;
}

}  // namespace

int runRuntimeShell(int argc, char** argv, const DocumentFactory& makeDocument) {
  CommandLine line;
  try {
    line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& e) {
    return usageFailure(e.what());
  }
  if (line.helpRequested) {
    std::cout << usageText();
    return 0;
  }
  RuntimeOptions& options = runtimeOptions();
  options = line.options;

  LogFile logFile;
  if (!options.logPath.empty() && !logFile.open(options.logPath))
    return usageFailure("bad value for --log: cannot append to \"" + options.logPath + "\"");

  std::unique_ptr<Backend> backend;
  try {
    backend = options.headless ? makeHeadlessBackend() : makeSdlBackend();
  } catch (const std::exception& e) {
    rt::log(std::string(e.what()) + " (--headless runs without a window)");
    return kStartFailedStatus;
  }

  std::unique_ptr<Application> app;
  try {
    app = std::make_unique<Application>(std::move(backend), options);
  } catch (const InputScriptError& e) {
    return usageFailure(std::string("bad value for --input: ") + e.what());
  }

  if (makeDocument) {
    try {
      if (auto document = makeDocument(*app)) app->stage().addChild(document);
    } catch (const std::exception& e) {
      rt::log(std::string("cannot start the application: ") + e.what());
      return kStartFailedStatus;
    }
  }
  return app->run();
}

}  // namespace rt
