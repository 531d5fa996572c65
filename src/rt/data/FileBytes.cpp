#include "rt/data/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace rt {

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char chunk[1 << 16];
  // istream::read turns a failing read into badbit; reading the buffer directly would throw.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::vector<std::uint8_t> readBoundedFile(const std::string& path, std::size_t maxBytes) {
  auto systemError = [](int error) {
    return FileReadError(error == ENOENT ? "no such file" : error == EISDIR ? "a folder, not a file" : std::strerror(error));
  };
  // Non-blocking, so that opening a FIFO without a writer returns at once; fstat then refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw systemError(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw systemError(errno);
  if (S_ISDIR(info.st_mode)) throw FileReadError("a folder, not a file");
  if (!S_ISREG(info.st_mode)) throw FileReadError("not a regular file");
  auto tooLarge = [&] { return FileReadError("larger than " + std::to_string(maxBytes) + " bytes"); };
  if (std::uintmax_t(info.st_size) > maxBytes) throw tooLarge();
  std::vector<std::uint8_t> bytes(std::size_t(info.st_size) + 1);
  std::size_t filled = 0;
  // One byte more than the size read: a file that grows meanwhile is still held to the bound.
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > maxBytes) throw tooLarge();
      bytes.resize(std::min(maxBytes + 1, filled * 2 + 1));
    }
    ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw systemError(errno);
    if (got == 0) break;
    filled += std::size_t(got);
  }
  if (filled > maxBytes) throw tooLarge();
  bytes.resize(filled);
  return bytes;
}

}  // namespace rt
