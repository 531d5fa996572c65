/*
 * Runs a private Xvfb process and reports it as started only when a client can connect. start()
 * makes up to three attempts, with stop() after each failure so that the old child is reaped
 * before its pid is overwritten. Each attempt forks the server, learns its display number through
 * a pipe and then probes that display.
 */
#include "support/XServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // With "/usr/bin:/bin" the start moves from 0 to 9 and then to 14, past the length of 13, which
  // ends the loop.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

XServer::XServer(std::string screen)
    : screen_(std::move(screen)),
      logPath_((std::filesystem::temp_directory_path() / ("xvfb-" + std::to_string(::getpid()) + ".log")).string()) {}

XServer::~XServer() {
  stop();
  std::filesystem::remove(logPath_);
}

bool XServer::start() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (startOnce()) return true;
    stop();
  }
  return false;
}

std::string XServer::log() const {
  std::ifstream in(logPath_);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> XServer::output(const std::string& command) const {
  std::string line = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
  FILE* pipe = ::popen(line.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // A failing exit status discards whatever was read.
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

bool XServer::startOnce() {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    int log = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) ::dup2(log, 2);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen_.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  pid_ = child;
  char buf[16] = {};
  // Blocks until the server writes its number or exits; the exit closes the last write end, and
  // the read returns 0.
  ssize_t n = ::read(fds[0], buf, sizeof buf - 1);  // the display number, once it listens
  ::close(fds[0]);
  if (n <= 0) return false;
  display_ = ":" + std::to_string(std::atoi(buf));
  // The display number comes before the server has finished starting (keymap compilation and
  // all), which on a loaded machine can take seconds: wait until a client gets through.
  std::string probe = "xwd -root -silent -display " + display_ + " > /dev/null 2>&1";
  for (int attempt = 0; attempt < 150; ++attempt) {
    if (std::system(probe.c_str()) == 0) return true;
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      // The child is already reaped here, so stop() must not signal or wait for that pid.
      pid_ = -1;
      return false;
    }
    ::usleep(100 * 1000);
  }
  return false;
}

void XServer::stop() {
  // The check matters: kill() with -1 would signal every process this user may signal.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}

}  // namespace testsupport
