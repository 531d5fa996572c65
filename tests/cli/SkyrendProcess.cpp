/*
 * Starts the executable with a given argument list and an adjusted environment, waits for it under
 * a time limit, and returns how it ended with everything it printed. Output goes through a file
 * rather than a pipe, so a child that prints a lot cannot block on a reader. The sanitizer helper
 * then searches that text.
 */
#include "cli/SkyrendProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace clitest {
namespace {

// Far beyond any run of these tests, even under the sanitizers on a loaded machine.
constexpr auto kWatchdog = std::chrono::seconds(180);

// The '=' right after the name makes this a whole-name match: DISPLAY matches "DISPLAY=:0" but not
// "DISPLAY_X=1".
bool named(std::string_view entry, const std::vector<std::string>& names) {
  for (const auto& name : names)
    if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=') return true;
  return false;
}

}  // namespace

Outcome runSkyrend(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                   const RunOptions& options) {
  std::string outPath = outputFile.string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order they were added, so descriptor 1 must already be the file when
  // it is copied to 2. Both streams then share one offset and do not overwrite each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<std::string> argStrings = {SKYREND_EXE};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken after the list is complete, since a growing vector would move the strings.
  // The environment below follows the same rule.
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A sanitizer build of the executable reports leaks at exit; fontconfig's caches are not ours.
  std::vector<std::string> env = {std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + SKYREND_LSAN_SUPPRESSIONS};
  std::vector<std::string> replaced = options.unsetEnvironment;
  replaced.push_back("LSAN_OPTIONS");
  // "DISPLAY=:7931" yields DISPLAY, so the inherited value is dropped and the child sees one entry
  // for it.
  for (const auto& set : options.setEnvironment) replaced.push_back(set.substr(0, set.find('=')));
  for (char** e = environ; *e; ++e)
    if (!named(*e, replaced)) env.emplace_back(*e);
  env.insert(env.end(), options.setEnvironment.begin(), options.setEnvironment.end());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  Outcome result;
  // If the spawn fails, status stays -1, which no exit status equals.
  if (posix_spawn(&pid, SKYREND_EXE, &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + kWatchdog;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        result.hung = true;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    result.signalled = WIFSIGNALED(status);
    // A child killed by the watchdog gets 128 + 9 = 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream out(outPath);
  std::stringstream text;
  text << out.rdbuf();
  result.output = text.str();
  return result;
}

std::string sanitizerReport(const std::string& output) {
  for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "WARNING: ThreadSanitizer"}) {
    auto at = output.find(mark);
    // Without a newline after the mark, the length is huge and substr stops at the end of the
    // text.
    if (at != std::string::npos) return output.substr(at, output.find('\n', at) - at);
  }
  return "";
}

}  // namespace clitest
