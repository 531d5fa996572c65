// maker-server [--port N] [--replies FILE.json] [--log FILE.json] [--dso FILE.json] [--daily DIR]
// Serves the scripted replies on 127.0.0.1 until interrupted, then writes the request log.
#include <signal.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "maker-server/MakerServer.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: maker-server [--port N] [--replies FILE.json] [--log FILE.json] [--dso FILE.json] [--daily DIR]\n");
  return 2;
}

// 0 (the system chooses) to 65535, digits only.
bool parsePort(const char* text, int& port) {
  const char* end = text + std::strlen(text);
  auto [stop, failure] = std::from_chars(text, end, port);
  // "80x" stops at the x, before end, and "" stops where it began, so both are refused; a number
  // too large for int sets the error code.
  return stop != text && stop == end && failure == std::errc() && port >= 0 && port <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  std::string repliesPath, logPath, dsoPath, dailyDir;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    // Every option takes a value, so a last argument standing alone is an error whatever its name.
    // A repeated option keeps its last value.
    if (i + 1 >= argc) return usage();
    if (option == "--port") {
      if (!parsePort(argv[++i], port)) return usage();
    } else if (option == "--replies")
      repliesPath = argv[++i];
    else if (option == "--log")
      logPath = argv[++i];
    else if (option == "--dso")
      dsoPath = argv[++i];
    else if (option == "--daily")
      dailyDir = argv[++i];
    else
      return usage();
  }

  makerserver::ReplyTable replies;
  if (!repliesPath.empty()) {
    std::ifstream in(repliesPath);
    if (!in) {
      std::fprintf(stderr, "maker-server: cannot read %s\n", repliesPath.c_str());
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
      replies = makerserver::ReplyTable::fromJsonText(text.str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "maker-server: %s\n", e.what());
      return 1;
    }
  }

  // The signals are taken synchronously on the main thread, so the server threads never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit the mask of the thread that creates them, so this must come before the server
  // starts any. sigwait() below also needs the signals blocked, or their default action would end
  // the process before the log is written.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  makerserver::MakerServer server(std::move(replies));
  server.services().setDailyDir(dailyDir);
  // Loaded before start(), so the first request already sees these settings and a bad file ends
  // the program before it listens.
  if (!dsoPath.empty()) {
    try {
      server.services().loadDsoConfig(dsoPath);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "maker-server: %s\n", e.what());
      return 1;
    }
  }
  try {
    server.start(port);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "maker-server: %s\n", e.what());
    return 1;
  }
  std::printf("listening on 127.0.0.1:%d\n", server.port());
  // Output to a pipe or file is buffered, and main blocks next; without the flush, a script
  // waiting for this line to learn the port would not see it.
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  // The server is stopped before its requests are read for the log. The earlier error exits write
  // no log.
  server.stop();
  if (!logPath.empty()) std::ofstream(logPath) << server.requestsJson().dump(2) << "\n";
  return 0;
}
