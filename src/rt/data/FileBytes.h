#pragma once
// The whole content of a local file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Nothing when the path is no regular file (a folder, a device) or reading it fails part way;
// never throws, so a reader can log and fall back.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);

}  // namespace rt
