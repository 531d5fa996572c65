/*
 * Checks that seeded random sequences repeat and stay in range, and that the runtime's default
 * folders follow the environment.
 */
#include <gtest/gtest.h>

#include "rt/core/Random.h"
#include "rt/core/RuntimeOptions.h"

namespace rt {
namespace {

TEST(Random, SameSeedSameSequenceAndInRange) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    double x = a.nextDouble();
    EXPECT_EQ(x, b.nextDouble());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    differs |= x != c.nextDouble();
    std::int64_t n = a.nextInt(6);
    // b and c draw here too, with the result unused, so that the three sequences stay in step for
    // the next comparison.
    b.nextInt(6);
    c.nextInt(6);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 6);
  }
  EXPECT_TRUE(differs);
  // An empty range gives 0.
  EXPECT_EQ(a.nextInt(0), 0);
}

TEST(RuntimeOptions, DefaultsFollowEnvironmentAndAppFolder) {
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  RuntimeOptions o = RuntimeOptions::defaults();
  EXPECT_EQ(o.storageDir, "/tmp/xdg-test/skyrend");
  EXPECT_EQ(o.appDir, executableDir() + "/app");
  EXPECT_EQ(o.descriptorPath, o.appDir + "/skyrend-app.xml");

  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/someone", 1);
  RuntimeOptions given;
  given.appDir = "/opt/game/app";
  // Fields already set are kept, and the descriptor path is built from the given appDir. Without
  // XDG_DATA_HOME the storage folder falls back to HOME.
  given.completeWithDefaults();
  EXPECT_EQ(given.storageDir, "/home/someone/.local/share/skyrend");
  EXPECT_EQ(given.descriptorPath, "/opt/game/app/skyrend-app.xml");
}

}  // namespace
}  // namespace rt
