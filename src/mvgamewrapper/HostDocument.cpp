/*
 * Checks the start options one after another, each failure ending in an rt::StartError, then
 * builds the host document from the descriptor read on the way. The order counts: reading the
 * descriptor also loads ALSettings, which the start module check consults. makeHostDocument()
 * takes its text from the same static string, so it has to run after checkHostStart().
 */
#include "mvgamewrapper/HostDocument.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/FileStorage.h"
#include "mvgamewrapper/GameWrapper.h"
#include "mvgamewrapper/MVGameWrapper.h"
#include "mvgamewrapper/MultiAppController.h"
#include "rt/app/RuntimeShell.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/data/FileBytes.h"
#include "rt/module/ModuleAddress.h"

namespace morvane::mvgamewrapper {
namespace {

namespace fs = std::filesystem;

// Far beyond any descriptor (the packaged one is under 1 KB); a device or a huge file is refused.
constexpr std::size_t kMaxDescriptorBytes = 1u << 20;

std::string& descriptorText() {
  static std::string text;
  return text;
}

std::string inQuotes(const std::string& path) { return "\"" + path + "\""; }

void checkAppDir(const std::string& dir) {
  std::error_code ec;
  auto status = fs::status(dir, ec);
  std::string named = "the app folder " + inQuotes(dir) + " (--app-dir)";
  if (!fs::exists(status)) throw rt::StartError(named + " does not exist");
  if (!fs::is_directory(status)) throw rt::StartError(named + " is not a folder");
  // The iterator equals the end iterator both for an empty folder and after a failed open; ec
  // tells the two apart for the message.
  if (fs::directory_iterator(dir, ec) == fs::directory_iterator())
    throw rt::StartError(named + (ec ? " cannot be read: " + ec.message() : " is empty"));
}

std::string readDescriptor(const std::string& path) {
  std::string named = "the application descriptor " + inQuotes(path) + " (--descriptor)";
  std::vector<std::uint8_t> bytes;
  try {
    bytes = rt::readBoundedFile(path, kMaxDescriptorBytes);
  } catch (const rt::FileReadError& e) {
    throw rt::StartError("cannot read " + named + ": " + e.what());
  }
  std::string text(bytes.begin(), bytes.end());
  try {
    // Besides proving the XML well-formed, this fills the settings that checkStartModule() reads.
    ALSettings::loadXML(text);
  } catch (const std::exception& e) {
    throw rt::StartError(named + " is not well-formed XML: " + e.what());
  }
  return text;
}

void checkStorage(const std::string& dir) {
  std::string named = "the storage folder " + inQuotes(dir) + " (--storage)";
  std::error_code ec;
  // A path that does not exist yet passes this test and is created below, parents included; an
  // existing folder is no error there either.
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) throw rt::StartError(named + " is a file, not a folder");
  fs::create_directories(dir, ec);
  if (ec) throw rt::StartError(named + " cannot be created: " + ec.message());
  // Trying is the only sure test: permissions, read-only mounts and a full disk all show here.
  std::string probe = (fs::path(dir) / ".write-test-XXXXXX").string();
  // mkstemp writes the name it chose over the X characters in place, so probe must be a mutable
  // buffer and the unlink below removes the file really made.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) throw rt::StartError(named + " cannot be written: " + std::strerror(errno));
  ::close(fd);
  ::unlink(probe.c_str());
}

void checkStartModule(const std::string& appDir) {
  bool multi = ALSettings::is("mod", "multi");
  std::string address = multi ? FileStorage::getFilePath(MultiAppController::PICKER_MODULE) : GameWrapper::DEFAULT_GAME;
  // No local path may come back; the message then quotes the address instead.
  auto local = rt::resolveLocalAddress(address);
  std::error_code ec;
  if (!local || !fs::is_regular_file(local->path, ec))
    throw rt::StartError("the app folder " + inQuotes(appDir) + " (--app-dir) has no " +
                         (multi ? "picker module " : "game module ") + inQuotes(local ? local->path : address));
}

}  // namespace

void checkHostStart() {
  const rt::RuntimeOptions& options = rt::runtimeOptions();
  checkAppDir(options.appDir);
  descriptorText() = readDescriptor(options.descriptorPath);
  checkStorage(options.storageDir);
  checkStartModule(options.appDir);
}

std::shared_ptr<rt::DisplayObject> makeHostDocument(rt::Application&) {
  return std::make_shared<MVGameWrapper>(descriptorText());
}

}  // namespace morvane::mvgamewrapper
