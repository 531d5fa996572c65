/*
 * Completes the options from the environment and the executable's location, touching only the
 * paths still empty. The shared options are built on the first call to runtimeOptions, so the
 * environment is read at that moment.
 */
#include "rt/core/RuntimeOptions.h"

#include <cstdlib>
#include <filesystem>

namespace rt {
namespace {

std::string defaultStorageDir() {
  // A variable set to empty text counts as unset; without HOME either, the path starts at the
  // working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skyrend";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/skyrend";
}

std::string defaultDocumentsDir() {
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/Documents";
}

}  // namespace

std::string executableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

RuntimeOptions RuntimeOptions::defaults() {
  RuntimeOptions options;
  options.completeWithDefaults();
  return options;
}

void RuntimeOptions::completeWithDefaults() {
  if (storageDir.empty()) storageDir = defaultStorageDir();
  if (appDir.empty()) appDir = executableDir() + "/app";
  // Must come after appDir is settled: an appDir of /opt/game gives /opt/game/skyrend-app.xml.
  if (descriptorPath.empty()) descriptorPath = appDir + "/skyrend-app.xml";
  if (documentsDir.empty()) documentsDir = defaultDocumentsDir();
}

RuntimeOptions& runtimeOptions() {
  static RuntimeOptions options = RuntimeOptions::defaults();
  return options;
}

}  // namespace rt
