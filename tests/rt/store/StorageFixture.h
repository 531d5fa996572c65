/*
 * Swaps the storage directory in the shared runtime options before each test and collects log
 * lines in memory, then undoes both in TearDown.
 */
#pragma once
// Points the runtime's storage directory at a fresh temporary folder for one test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/core/RuntimeOptions.h"
#include "rt/log/Log.h"
#include "rt/store/TempDirectory.h"

namespace rt::test {

class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = runtimeOptions().storageDir;
    runtimeOptions().storageDir = dir_.path().string();
    // The sink captures this, so TearDown must remove it before the fixture is destroyed. Each
    // line is copied, as the view need not outlast the call.
    sink_ = addLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    removeLogSink(sink_);
    runtimeOptions().storageDir = previous_;
  }
  bool loggedContaining(std::string_view part) const {
    for (const auto& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  TempDirectory dir_;
  std::vector<std::string> logged;

 private:
  std::string previous_;
  int sink_ = 0;
};

}  // namespace rt::test
