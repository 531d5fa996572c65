#pragma once
// The skyrend executable run as a child process, its stdout and stderr in one file, with a
// watchdog so that a run that never ends fails its test instead of hanging the suite.
#include <filesystem>
#include <string>
#include <vector>

namespace clitest {

struct Outcome {
  int status = -1;         // the exit status; 128 + N after signal N
  bool signalled = false;  // ended by a signal (a crash, or the watchdog)
  bool hung = false;       // still running when the watchdog stopped it
  std::string output;      // stdout and stderr
};

struct RunOptions {
  std::vector<std::string> unsetEnvironment;  // variables the child does not see
  std::vector<std::string> setEnvironment;    // NAME=VALUE, added
};

// Runs SKYREND_EXE with `args`, writing its output to `outputFile`.
Outcome runSkyrend(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                   const RunOptions& options = {});

// The first line of a sanitizer report in the output, or "".
std::string sanitizerReport(const std::string& output);

}  // namespace clitest
