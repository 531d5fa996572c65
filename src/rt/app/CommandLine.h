#pragma once
// The skyrend executable's command line. Options take their value as the next argument or
// after "=" (--frames=3). An unknown option, a bad value or an option given twice (except
// --screenshot) is a UsageError naming it; the shell prints it and exits with status 2.
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/core/RuntimeOptions.h"

namespace rt {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  RuntimeOptions options;
  bool helpRequested = false;
};

// Parses the arguments after the program name; the options are completed with their defaults.
CommandLine parseCommandLine(const std::vector<std::string>& args);
// The --help text.
std::string usageText();

}  // namespace rt
