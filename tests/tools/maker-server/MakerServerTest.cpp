/*
 * Checks the scripted HTTP server from outside, with real libcurl requests, both in-process and as
 * a separate program. fetch boils each exchange down to a Reply, which the tests compare with the
 * reply table, the default services and the server's own request log. The in-process tests start
 * on a free port, so start() has to run before baseUrl() is of use.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "maker-server/MakerServer.h"
#include "rt/core/RuntimeOptions.h"
#include "rt/store/TempDirectory.h"

namespace {

using makerserver::MakerServer;
using makerserver::ReplyTable;

// The status stays 0 unless the transfer completes, even if a status line arrived; the
// dropped-connection check depends on that.
struct Reply {
  long status = 0;
  std::string body;
  std::string headers;
};

// One blocking request; body given means POST.
Reply fetch(const std::string& url, const char* postBody = nullptr, const char* header = nullptr) {
  Reply reply;
  CURL* curl = curl_easy_init();
  curl_slist* headers = header ? curl_slist_append(nullptr, header) : nullptr;
  // The unary plus turns the lambda into a plain function pointer, which the variadic
  // curl_easy_setopt needs. libcurl aborts the transfer if the callback returns anything but the
  // byte count it was given.
  auto append = +[](char* data, size_t size, size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
  };
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, append);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply.headers);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // Ends a request to a server that hangs, so a broken test fails instead of blocking for good.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  // This option also switches the request to POST. libcurl keeps only the pointer, so the text has
  // to live until the transfer is over.
  if (postBody) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postBody);
  if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  // The header list is not copied by libcurl either, so it is freed only after the transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return reply;
}

const char* kReplies = R"([
  {"path": "/api/network", "method": "GET", "body": "{\"weights\":[1]}", "headers": {"Content-Type": "application/json", "X-Served": "yes"}},
  {"path": "/api/*", "status": 201, "body": "any api"},
  {"path": "/daily_level/*", "method": "POST", "status": 500}
])";

TEST(MakerServer, AnswersFromTheTableInOrderAndRecordsEveryRequest) {
  MakerServer server(ReplyTable::fromJsonText(kReplies));
  int port = server.start();
  ASSERT_GT(port, 0);
  struct Case {
    std::string path;
    const char* post;
    long status;
    std::string body;
  } cases[] = {
      {"/api/network?c=1&o=2", nullptr, 200, R"({"weights":[1]})"},
      {"/api/network", "x=1", 201, "any api"},  // the first entry is GET only
      {"/api/logStat", nullptr, 201, "any api"},
      {"/daily_level/flm", nullptr, 404, "no scripted reply for /daily_level/flm"},
      {"/daily_level/flm", "a", 500, ""},
  };
  // The GET of /daily_level/flm finds only a POST entry and no service that answers, so it ends in
  // the 404 text; the POST to the same path gets the scripted 500.
  for (const auto& c : cases) {
    Reply reply = fetch(server.baseUrl() + c.path, c.post, "dso-parvi: abc");
    EXPECT_EQ(reply.status, c.status) << c.path;
    EXPECT_EQ(reply.body, c.body) << c.path;
  }
  // This request carries no extra header and adds one entry to the log, hence the + 1 below: 5
  // cases and this one make 6.
  EXPECT_NE(fetch(server.baseUrl() + "/api/network").headers.find("X-Served: yes"), std::string::npos);

  auto log = server.requests();
  ASSERT_EQ(log.size(), std::size(cases) + 1);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].path, "/api/network");
  EXPECT_EQ(log[0].query, "c=1&o=2");
  // Lookup ignores case, whereas the JSON form further down keeps the name as it was sent.
  EXPECT_EQ(log[0].header("DSO-PARVI"), "abc");
  EXPECT_EQ(log[1].method, "POST");
  EXPECT_EQ(log[1].body, "x=1");
  auto json = server.requestsJson();
  EXPECT_EQ(json[1]["body"], "x=1");
  EXPECT_EQ(json[0]["headers"]["dso-parvi"], "abc");

  Reply dumped = fetch(server.baseUrl() + MakerServer::LOG_PATH);
  EXPECT_EQ(nlohmann::json::parse(dumped.body).size(), log.size()) << "the log itself is not recorded";
}

// Covers the fallback: the table holds just /gone, so the other requests here reach the default
// services.
TEST(MakerServer, WhatTheTableLeavesTheDefaultServicesAnswer) {
  rt::test::TempDirectory daily;
  std::filesystem::create_directories(daily.path() / "flm");
  // The temporary stream closes at the end of the statement, so the five bytes are on disk before
  // the server lists them.
  std::ofstream(daily.path() / "flm" / "level.dat") << "bytes";
  MakerServer server(ReplyTable::fromJsonText(R"([{"path": "/gone", "drop": true}])"));
  server.services().setDailyDir(daily.path().string());
  server.services().setDsoConfig({{"serverSettings", {{"mode", "a"}}}, {"packageNames", {"p.one"}}});
  server.start();
  const std::string base = server.baseUrl();
  // With exceptions off, a malformed body becomes a discarded value that fails the comparison
  // instead of throwing out of the test.
  auto json = [](const Reply& r) { return nlohmann::json::parse(r.body, nullptr, false); };
  EXPECT_EQ(json(fetch(base + "/", nullptr, "dso-parvi: A")),
            (nlohmann::json{{"subObjects", nlohmann::json::object()}, {"serverSettings", {{"mode", "a"}}}, {"packageNames", {"p.one"}}}));
  // Posted keys pile up under the dso-parvi value: after two posts A holds both k1 and k2, with 2
  // still a number, while B still sees an empty object.
  fetch(base + "/", R"({"k1": "v1"})", "dso-parvi: A");
  fetch(base + "/", R"({"k2": 2})", "dso-parvi: A");
  EXPECT_EQ(json(fetch(base + "/event", R"({"event": "e", "data": ""})", "dso-parvi: A"))["subObjects"],
            (nlohmann::json{{"k1", "v1"}, {"k2", 2}}));
  EXPECT_EQ(json(fetch(base + "/", nullptr, "dso-parvi: B"))["subObjects"], nlohmann::json::object());
  EXPECT_EQ(fetch(base + "/api/logInstall", "a=1").body, "true");
  EXPECT_EQ(fetch(base + "/web_services/google_play_notification.php", "a=1").body, "ok");
  std::string listing = fetch(base + "/daily_level/flm/").body;
  EXPECT_NE(listing.find("<file name=\"level.dat\" md5=\""), std::string::npos) << listing;
  EXPECT_NE(listing.find("size=\"5\""), std::string::npos) << listing;
  // The query is no part of the file name, so the same file is found with it.
  EXPECT_EQ(fetch(base + "/daily_level/flm/level.dat?0.25").body, "bytes");
  // The encoded slashes keep the client from resolving the .. segments itself, so the climb out of
  // the folder reaches the server.
  EXPECT_EQ(fetch(base + "/daily_level/flm/..%2F..%2Fetc").status, 404);
  // A new version text once the bytes change.
  std::ofstream(daily.path() / "flm" / "level.dat") << "other";
  // Both contents are five bytes long, so the size attribute cannot be what makes the listings
  // differ.
  EXPECT_NE(fetch(base + "/daily_level/flm/").body, listing);
  // A dropped connection gives no complete reply.
  EXPECT_EQ(fetch(base + "/gone").status, 0);
}

TEST(MakerServer, TheAdvertisingFeedsHaveDefaultRepliesThatTheTableOverrides) {
  MakerServer plain(ReplyTable::fromJsonText("[]"));
  plain.start();
  EXPECT_EQ(fetch(plain.baseUrl() + "/api/network?c=googleplay").status, 200);
  EXPECT_EQ(nlohmann::json::parse(fetch(plain.baseUrl() + "/api/getRewardedAdOrder").body).size(), 6u);
  auto adverts = fetch(plain.baseUrl() + "/selector/ads/?d=nook&g=picker");
  EXPECT_EQ(adverts.status, 200);
  EXPECT_NE(adverts.body.find("<advert id=\"7\""), std::string::npos);
  MakerServer scripted(ReplyTable::fromJsonText(kReplies));
  scripted.start();
  // The same path had a default reply above; the table is asked first, so its body wins.
  EXPECT_EQ(fetch(scripted.baseUrl() + "/api/network").body, R"({"weights":[1]})");
}

TEST(MakerServer, ABodyFileIsServedByteForByteAndAMissingOneIsNotFound) {
  rt::test::TempDirectory files;
  // The explicit length of 10 keeps the zero byte and the one after it; built from the literal
  // alone, the string would end after 8 bytes.
  std::string picture("\x89PNG\r\n\x1a\n\0\xff", 10);
  std::ofstream(files.path() / "ad.png", std::ios::binary) << picture;
  nlohmann::json table = nlohmann::json::array(
      {{{"path", "/pictures/ad.png"}, {"bodyFile", (files.path() / "ad.png").string()}, {"headers", {{"Content-Type", "image/png"}}}},
       {{"path", "/pictures/gone.png"}, {"bodyFile", (files.path() / "gone.png").string()}}});
  // A table naming a missing body file still loads; the 404 shows only when that path is
  // requested.
  MakerServer server(ReplyTable::fromJson(table));
  server.start();
  auto reply = fetch(server.baseUrl() + "/pictures/ad.png");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, picture);
  EXPECT_EQ(fetch(server.baseUrl() + "/pictures/gone.png").status, 404);
}

TEST(MakerServer, MalformedTablesAreRejectedWithTheEntry) {
  // In turn: text that is not JSON, JSON that is not an array, an entry without a path, and a
  // status of the wrong type.
  for (const char* text : {"not json", "{}", R"([{"status": 200}])", R"([{"path": "/a", "status": "x"}])"})
    EXPECT_THROW(ReplyTable::fromJsonText(text), std::invalid_argument) << text;
}

TEST(MakerServer, StopCutsADelayedReplyShort) {
  MakerServer server(ReplyTable::fromJsonText(R"([{"path": "/slow", "delayMs": 600000}])"));
  server.start();
  // The reply is due after ten minutes, so the fetch needs a thread of its own. The loop below
  // waits until the request is logged; the handler logs it and begins its delay under one lock, so
  // stop() then meets a reply that is already waiting.
  std::thread client([&] { fetch(server.baseUrl() + "/slow"); });
  while (server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  server.stop();
  client.join();
}

TEST(MakerServerProgram, PrintsItsPortServesAndWritesTheLogOnTermination) {
  rt::test::TempDirectory dir;
  std::ofstream(dir.path() / "replies.json") << kReplies;
  std::string program = rt::executableDir() + "/maker-server";
  std::string replies = (dir.path() / "replies.json").string();
  std::string logFile = (dir.path() / "log.json").string();
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t child = fork();
  // The child's standard output becomes the pipe. _exit runs only if execl fails, and leaves
  // without running the test process's exit handlers in the copy.
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", "0", "--replies", replies.c_str(), "--log", logFile.c_str(), nullptr);
    _exit(127);
  }
  // With the parent's write end open, fgets would never see end of file if the child died before
  // printing.
  close(out[1]);
  std::FILE* lines = fdopen(out[0], "r");
  char line[128] = {};
  // Doubles as the ready signal: the read blocks until the program reports the port it was given
  // for --port 0.
  ASSERT_NE(std::fgets(line, sizeof line, lines), nullptr);
  int port = 0;
  ASSERT_EQ(std::sscanf(line, "listening on 127.0.0.1:%d", &port), 1) << line;
  EXPECT_EQ(fetch("http://127.0.0.1:" + std::to_string(port) + "/api/network").status, 200);
  kill(child, SIGTERM);
  int status = 0;
  // The log is written on termination, so it is read only once the child has gone.
  waitpid(child, &status, 0);
  std::fclose(lines);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream written(logFile);
  auto log = nlohmann::json::parse(written);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["path"], "/api/network");
}

// Each value must end the program with exit code 2. A failed exec gives 127 and so cannot pass for
// a usage error. 65536 is one above the highest port, and 80x checks that trailing characters are
// refused.
TEST(MakerServerProgram, PortsThatAreNoPortAreUsageErrors) {
  std::string program = rt::executableDir() + "/maker-server";
  for (const char* port : {"abc", "-1", "65536", "80x", ""}) {
    pid_t child = fork();
    if (child == 0) {
      execl(program.c_str(), program.c_str(), "--port", port, nullptr);
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "--port \"" << port << "\"";
  }
}

}  // namespace
