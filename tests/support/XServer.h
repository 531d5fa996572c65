#pragma once
// An X server of the test's own (Xvfb on a display number it picks itself), for tests that open
// real windows; stopped when the object goes.
#include <optional>
#include <string>
#include <sys/types.h>

namespace testsupport {

bool onPath(const std::string& program);

class XServer {
 public:
  explicit XServer(std::string screen = "1280x800x24");
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // True once a client gets through. A server that never takes clients (seen now and then on a
  // loaded machine) is stopped and another started, a few times over.
  bool start();
  // ":N", valid after start().
  const std::string& display() const { return display_; }
  // What the last server wrote to its error output, for a report.
  std::string log() const;
  // What a shell command run as a client of this server printed; nothing when it failed.
  std::optional<std::string> output(const std::string& command) const;

 private:
  bool startOnce();
  void stop();

  std::string screen_;
  pid_t pid_ = -1;
  std::string display_;
  std::string logPath_;
};

}  // namespace testsupport
