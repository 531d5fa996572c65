#include "mvgamewrapper/FileStorage.h"

#include "mvgamewrapper/HostLog.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/store/StorageFiles.h"

namespace morvane::mvgamewrapper {
namespace {
constexpr std::string_view kStoragePrefix = "app-storage:/";

void replaceFirst(std::string& text, char from) {
  std::size_t at = text.find(from);
  if (at != std::string::npos) text[at] = '_';
}
}  // namespace

std::string FileStorage::storedName(std::string_view name) {
  std::string stored(name);
  replaceFirst(stored, '/');
  replaceFirst(stored, '\\');
  return stored;
}

std::string FileStorage::getFilePath(std::string_view name) {
  std::string stored = storedName(name);
  if (!rt::staysInsideDirectory(stored)) {
    textDebug("File name refused, it leads out of the storage directory: " + std::string(name));
    return "";
  }
  if (rt::storageFileExists(stored)) return std::string(kStoragePrefix) + stored;
  return std::string(name);
}

std::string FileStorage::getStorageDirectory() { return rt::runtimeOptions().storageDir; }

}  // namespace morvane::mvgamewrapper
