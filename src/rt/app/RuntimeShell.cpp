#include "rt/app/RuntimeShell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string_view>

#include "rt/app/Application.h"
#include "rt/app/CommandLine.h"
#include "rt/display/Stage.h"
#include "rt/log/Log.h"
#include "rt/net/LinkOpener.h"

namespace rt {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kStartFailedStatus = 1;
constexpr const char* kNoDisplay = "no display: run with --headless, or set DISPLAY";

// Appends every log line to the --log file; lines may come from worker threads. Opening never
// waits: a FIFO without a reader, or one with, is refused like any other non-file.
class LogFile {
 public:
  // Empty when the file is open, else why not.
  std::string open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ < 0) return std::strerror(errno);
    struct stat info {};
    // A character device (/dev/null, a terminal) takes lines without blocking the start.
    if (::fstat(fd_, &info) != 0 || !(S_ISREG(info.st_mode) || S_ISCHR(info.st_mode))) return "not a regular file";
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    sink_ = addLogSink([this](std::string_view line) {
      std::lock_guard lock(mutex_);
      std::string text = std::string(line) + '\n';
      for (std::size_t done = 0; done < text.size();) {
        ssize_t wrote = ::write(fd_, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        done += std::size_t(wrote);
      }
    });
    return "";
  }
  ~LogFile() {
    if (sink_) removeLogSink(sink_);
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_ = -1;
  std::mutex mutex_;
  int sink_ = 0;
};

int usageFailure(const std::string& message) {
  std::cerr << "skyrend: " << message << "\nTry 'skyrend --help'.\n";
  return kUsageStatus;
}

int startFailure(const std::string& message) {
  std::cerr << "skyrend: " << message << "\n";
  return kStartFailedStatus;
}

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Whether a window can be asked for: a display is named, or SDL was pointed at a driver of
// its own (offscreen, dummy ...) that needs none.
bool displayNamed() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver && std::string_view(driver) != "x11" && std::string_view(driver) != "wayland") return true;
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace

int runRuntimeShell(int argc, char** argv, const StartCheck& checkStart, const DocumentFactory& makeDocument) {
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
  // Headless runs never start a program for a link: they log it, unless told which program.
  setLinkOpener(!options.linkOpener.empty() ? options.linkOpener : options.headless ? "" : "xdg-open");

  LogFile logFile;
  if (!options.logPath.empty())
    if (std::string why = logFile.open(options.logPath); !why.empty())
      return usageFailure("bad value for --log: cannot append to \"" + options.logPath + "\": " + why);

  if (checkStart) {
    try {
      checkStart();
    } catch (const UsageError& e) {
      return usageFailure(e.what());
    } catch (const StartError& e) {
      return startFailure(e.what());
    }
  }

  if (!options.headless && !displayNamed()) return startFailure(kNoDisplay);
  std::unique_ptr<Application> app;
  try {
    app = std::make_unique<Application>(options.headless ? makeHeadlessBackend() : makeSdlBackend(), options);
  } catch (const InputScriptError& e) {
    return usageFailure(std::string("bad value for --input: ") + e.what());
  } catch (const std::exception& e) {
    return startFailure(std::string(e.what()) + ": run with --headless, or set DISPLAY");
  }

  if (makeDocument) {
    try {
      if (auto document = makeDocument(*app)) app->stage().addChild(document);
    } catch (const std::exception& e) {
      return startFailure(std::string("cannot start the application: ") + e.what());
    }
  }
  return app->run();
}

}  // namespace rt
