#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "rt/core/RuntimeOptions.h"
#include "rt/net/LinkOpener.h"
#include "rt/store/StorageFixture.h"

namespace {

namespace fs = std::filesystem;

class LinkOpenerTest : public rt::test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    record_ = dir_.path() / "opened";
    setenv("LINK_RECORD_FILE", record_.c_str(), 1);
    rt::setLinkOpener(rt::executableDir() + "/link_recorder");
  }
  void TearDown() override {
    rt::setLinkOpener("");
    unsetenv("LINK_RECORD_FILE");
    StorageFixture::TearDown();
  }
  // Each call the recorder saw, as its argument list.
  std::vector<std::vector<std::string>> calls() const {
    std::ifstream in(record_, std::ios::binary);
    std::vector<std::vector<std::string>> result;
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> args;
      std::istringstream parts(line);
      std::string arg;
      while (std::getline(parts, arg, '\0')) args.push_back(arg);
      result.push_back(args);
    }
    return result;
  }
  std::vector<std::vector<std::string>> waitForCalls(std::size_t count) const {
    for (int i = 0; i < 1000 && calls().size() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return calls();
  }
  // Children of this process that are still there (running or zombies).
  static int childProcesses() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string text;
      if (!std::getline(stat, text)) continue;
      std::istringstream fields(text.substr(text.rfind(')') + 2));
      std::string state;
      int parent = 0;
      fields >> state >> parent;
      count += parent == getpid();
    }
    return count;
  }

  fs::path record_;
};

TEST_F(LinkOpenerTest, OnlyAllowedSchemesReachTheOpener) {
  rt::allowLinkScheme("AMZN");
  const std::string allowed[] = {"http://example.com/a", "HTTPS://example.com/b", "mailto:pilot@example.com",
                                 "amzn://apps/android?p=com.example"};
  const std::string refused[] = {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.com/x", "market://details?id=x",
                                 "no scheme here", "", "-n http://example.com", std::string("http://a\0b", 10)};
  for (const auto& link : refused) {
    logged.clear();
    EXPECT_FALSE(rt::navigateToURL(link)) << link;
    EXPECT_TRUE(loggedContaining("refused")) << link;
  }
  for (const auto& link : allowed) EXPECT_TRUE(rt::navigateToURL(link)) << link;
  auto seen = waitForCalls(std::size(allowed));
  ASSERT_EQ(seen.size(), std::size(allowed));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Calls may finish in any order; every allowed link arrives exactly once.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::vector<std::string>{allowed[i]}), 1) << allowed[i];
  }
}

TEST_F(LinkOpenerTest, ShellCharactersArriveAsOneUnchangedArgument) {
  const std::string link = "https://example.com/?q=$(touch pwned);a|b&c 'd\" `e` > f\\g *";
  ASSERT_TRUE(rt::navigateToURL(link));
  auto seen = waitForCalls(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], std::vector<std::string>{link});
  EXPECT_FALSE(fs::exists("pwned"));
}

// Headless runs and tests: no program is started, the link is logged; refusals still apply.
TEST_F(LinkOpenerTest, WithoutAProgramTheLinkIsOnlyLogged) {
  rt::setLinkOpener("");
  EXPECT_TRUE(rt::navigateToURL("https://example.com/page"));
  EXPECT_TRUE(loggedContaining("open https://example.com/page"));
  EXPECT_FALSE(rt::navigateToURL("javascript:alert(1)"));
  EXPECT_FALSE(loggedContaining("open javascript:"));
  EXPECT_EQ(childProcesses(), 0);
  EXPECT_FALSE(fs::exists(record_));
}

TEST_F(LinkOpenerTest, OpenerIsReapedAndAMissingOneIsLogged) {
  ASSERT_TRUE(rt::navigateToURL("https://example.com/"));
  waitForCalls(1);
  for (int i = 0; i < 1000 && childProcesses() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(childProcesses(), 0) << "no zombie is left behind";

  rt::setLinkOpener((dir_.path() / "no-such-opener").string());
  EXPECT_FALSE(rt::navigateToURL("https://example.com/"));
  EXPECT_TRUE(loggedContaining("cannot start"));
}

}  // namespace
