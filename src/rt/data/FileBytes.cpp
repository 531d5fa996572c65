#include "rt/data/FileBytes.h"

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

}  // namespace rt
