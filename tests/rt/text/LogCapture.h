#pragma once
// Collects the runtime's log lines for the lifetime of a test.
#include <string>
#include <vector>

#include "rt/log/Log.h"

namespace rt::testing {

class LogCapture {
 public:
  LogCapture() : id_(addLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { removeLogSink(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int countContaining(const std::string& part) const {
    int n = 0;
    for (auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

}  // namespace rt::testing
