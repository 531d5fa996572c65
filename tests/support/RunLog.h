#pragma once
// Reading the log of a run: whether lines come in an order, and how often a text appears.
#include <gtest/gtest.h>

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

}  // namespace testsupport
