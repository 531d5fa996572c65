#pragma once
// The whole content of a local file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

// Nothing when the path is no regular file (a folder, a device) or reading it fails part way;
// never throws, so a reader can log and fall back.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);

// Why readBoundedFile refused a file: "no such file", "not a regular file", "larger than N
// bytes", or the system's reason.
struct FileReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file read at start-up: a regular file of at most maxBytes, opened so that a FIFO or a
// device never blocks; FileReadError otherwise.
std::vector<std::uint8_t> readBoundedFile(const std::string& path, std::size_t maxBytes);

}  // namespace rt
