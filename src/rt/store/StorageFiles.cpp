/*
 * Maps relative names to files under the storage directory and reads, replaces, deletes and tests
 * them. Names pass staysInsideDirectory() before they are joined to the directory, so a new entry
 * point has to do the same. Writing goes through a temporary file beside the target that is synced
 * and then renamed over it.
 */
#include "rt/store/StorageFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "rt/core/RuntimeOptions.h"
#include "rt/data/FileBytes.h"
#include "rt/log/Log.h"
#include "rt/value/Error.h"

namespace rt {
namespace fs = std::filesystem;
namespace {

std::string printable(std::string_view name) {
  // Refused names may hold a NUL, which is spelled out as \0 so the log shows where it stood.
  std::string out;
  for (char c : name) out += c == '\0' ? std::string("\\0") : std::string(1, c);
  return out;
}

void logRefusal(std::string_view name) { log("Storage file name refused: \"" + printable(name) + "\""); }

std::string errnoText() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // An interrupted call wrote nothing and is repeated; a short write goes on with the rest, for
    // example 60 of 100 bytes leaves 40.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

// Makes the rename itself durable.
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool staysInsideDirectory(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos || name.front() == '/') return false;
  // Only a whole part equal to ".." is refused: "a/../b" fails while "a..b" passes.
  for (const auto& part : fs::path(std::string(name))) {
    if (part == "..") return false;
  }
  return true;
}

std::string storageFilePath(std::string_view name) {
  if (!staysInsideDirectory(name)) {
    logRefusal(name);
    throw SecurityError("Storage file name refused: " + printable(name));
  }
  return (fs::path(runtimeOptions().storageDir) / std::string(name)).string();
}

std::string storageFolderPath(std::string_view name) {
  std::string path = storageFilePath(name);
  std::error_code ec;
  // A failure is not reported here; it shows when the caller opens a file in the folder.
  fs::create_directories(path, ec);
  return path;
}

std::string readStorageFile(std::string_view name) {
  auto bytes = readFileBytes(storageFilePath(name));
  if (!bytes) throw IOError("Cannot read storage file " + std::string(name), 2032);
  return std::string(bytes->begin(), bytes->end());
}

void writeStorageFile(std::string_view name, std::string_view bytes) {
  fs::path path = storageFilePath(name);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // Made in the target's own folder because rename() is atomic only within one file system.
  std::string temp = path.string() + ".tmp-XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    log("Cannot write storage file " + std::string(name) + ": " + errnoText());
    throw IOError("Cannot write storage file " + std::string(name), 2038);
  }
  // Synced before the rename, so that after a crash the name does not lead to unwritten bytes.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Read before close() can change errno.
  std::string failure = ok ? "" : errnoText();
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    failure = errnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    log("Cannot write storage file " + std::string(name) + ": " + failure);
    throw IOError("Cannot write storage file " + std::string(name), 2038);
  }
  syncDirectory(path.parent_path());
}

bool deleteStorageFile(std::string_view name) {
  if (!staysInsideDirectory(name)) {
    logRefusal(name);
    return false;
  }
  std::error_code ec;
  fs::remove(fs::path(runtimeOptions().storageDir) / std::string(name), ec);
  if (ec) log("Cannot delete storage file " + std::string(name) + ": " + ec.message());
  // remove() reports no error for a missing file, so that gives true.
  return !ec;
}

bool storageFileExists(std::string_view name) {
  if (!staysInsideDirectory(name)) {
    logRefusal(name);
    return false;
  }
  std::error_code ec;
  return fs::is_regular_file(fs::path(runtimeOptions().storageDir) / std::string(name), ec);
}

}  // namespace rt
