#pragma once
// Reading the log of a run: whether lines come in an order, and how often a text appears.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

// Each line appears in the log after the one before it.
inline ::testing::AssertionResult inOrder(const std::string& log, const std::vector<std::string>& lines) {
  std::size_t from = 0;
  for (const auto& line : lines) {
    auto at = log.find(line, from);
    if (at == std::string::npos) return ::testing::AssertionFailure() << "missing or out of order: " << line << "\n" << log;
    from = at + line.size();
  }
  return ::testing::AssertionSuccess();
}

// How often `what` appears in `text`, overlaps counted.
inline int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The whole of a text file; empty when it cannot be read.
inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace testsupport
