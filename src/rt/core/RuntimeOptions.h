#pragma once
// What the runtime shell was asked to do: the command-line options of the skyrend executable,
// read by the shell and by the services (storage, loader, simulated native sides, network).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct ScreenshotRequest {
  std::int64_t frame = 0;  // frames count from 1
  std::string path;
};

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

struct RuntimeOptions {
  bool headless = false;
  std::optional<std::int64_t> frames;          // --frames N: stop after frame N
  std::vector<ScreenshotRequest> screenshots;  // --screenshot N:PATH, repeatable
  std::optional<WindowSize> size;              // --size WxH: overrides the descriptor's size
  std::string inputPath;                       // --input PATH: scripted input
  std::optional<std::uint64_t> seed;           // --seed N; unset: fixed headless, from the system in a window
  std::string storageDir;                      // --storage DIR: application storage directory
  std::string appDir;                          // --app-dir DIR: packaged files (install directory's app/)
  std::string descriptorPath;                  // --descriptor PATH
  std::string logPath;                         // --log PATH: every log line appended
  std::string simPath;                         // --sim PATH: simulated device description
  std::string documentsDir;                    // --documents DIR: the user's documents folder
  std::string serverUrl;                       // --server URL: base address of every maker's server
  std::optional<int> renderThreads;            // --render-threads N: threads drawing each frame
  std::string linkOpener;                      // --link-opener PROGRAM: opens links; empty: the run's default

  // The defaults: storage $XDG_DATA_HOME/skyrend (else ~/.local/share/skyrend), app/ beside the
  // executable, the descriptor app/skyrend-app.xml, documents $XDG_DOCUMENTS_DIR (else ~/Documents).
  static RuntimeOptions defaults();
  // Fills what was left empty from the defaults; the descriptor follows a given app folder.
  void completeWithDefaults();
};

// The options of this process (defaults until the shell sets them).
RuntimeOptions& runtimeOptions();

// The folder holding the running executable.
std::string executableDir();

}  // namespace rt
