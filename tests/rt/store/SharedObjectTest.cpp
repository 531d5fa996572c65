/*
 * Exercises named stores that keep a record of typed values in SQLite files: round trips, sharing
 * by name, saving, and recovery from damage, locks, lost files and a killed process. While
 * somebody holds a store, getLocal gives that same object, so a test that wants to see what
 * reached the disk must first let go of its last holder. The inner blocks and resets before
 * reopening are there for this. Some tests change the file directly, either between two openings
 * or under an open store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "rt/store/SharedObject.h"
#include "rt/store/StorageFixture.h"

namespace {

using rt::SharedObject;
using rt::Value;
namespace fs = std::filesystem;

class SharedObjectTest : public rt::test::StorageFixture {
 protected:
  // Repeats the layout the runtime uses, one .db file per name in the stores folder, so tests can
  // reach the file directly.
  fs::path storeFile(const std::string& name) const { return dir_.path() / "stores" / (name + ".db"); }
  void saveTwoFields() {
    // The local holder goes away on return, so the file can then be altered and the next getLocal
    // reads it afresh.
    auto store = SharedObject::getLocal("skyrend_save");
    (*store->data())["a"] = 1;
    (*store->data())["b"] = 2;
    store->flush();
  }
  // Alters the closed store file behind the runtime's back.
  void changeFile(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile("skyrend_save").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
  }
  std::vector<fs::path> setAsideFiles() const {
    std::vector<fs::path> found;
    // Throws when the stores folder does not exist, so call it only after a store or the test has
    // made it.
    for (const auto& entry : fs::directory_iterator(dir_.path() / "stores"))
      if (entry.path().filename().string().find(".unreadable-") != std::string::npos) found.push_back(entry.path());
    return found;
  }
};

TEST_F(SharedObjectTest, TypedValuesComeBackWithTheirKinds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* key;
    Value value;
    std::function<bool(const Value&)> same;
  };
  // Equality alone is too weak, because numbers of different kinds compare equal: the nested case
  // below matches a UInt 5 with Value(5). The type is therefore compared as well.
  auto kindAndValue = [](Value::Type type, Value expected) {
    return [type, expected](const Value& v) { return v.type() == type && v == expected; };
  };
  // NaN never equals itself and -0.0 equals 0.0, so these two need isnan and signbit instead of a
  // comparison. Strings holding a NUL are built with an explicit length, or they would end at it.
  std::vector<Case> cases = {
      {"whole", 7, kindAndValue(Value::Type::Int, 7)},
      {"negative", -2147483647 - 1, kindAndValue(Value::Type::Int, -2147483647 - 1)},
      {"unsigned", std::uint32_t(4294967295u), kindAndValue(Value::Type::UInt, std::uint32_t(4294967295u))},
      {"fraction", 0.1, kindAndValue(Value::Type::Number, 0.1)},
      {"wholeDouble", 3.0, kindAndValue(Value::Type::Number, 3.0)},
      {"nan", nan, [](const Value& v) { return v.type() == Value::Type::Number && std::isnan(v.toNumber()); }},
      {"infinity", inf, kindAndValue(Value::Type::Number, inf)},
      {"minusInfinity", -inf, kindAndValue(Value::Type::Number, -inf)},
      {"minusZero", -0.0, [](const Value& v) { return v.type() == Value::Type::Number && std::signbit(v.toNumber()); }},
      {"yes", true, kindAndValue(Value::Type::Bool, true)},
      {"no", false, kindAndValue(Value::Type::Bool, false)},
      {"text", std::string("B-17 \"Fortress\"\n\xc3\xa9", 17), kindAndValue(Value::Type::String, std::string("B-17 \"Fortress\"\n\xc3\xa9", 17))},
      {"textWithNul", std::string("a\0b", 3), kindAndValue(Value::Type::String, std::string("a\0b", 3))},
      {"none", Value(), [](const Value& v) { return v.isNone(); }},
      {"nested", rt::makeList({1, rt::makeList({"x", Value()}), rt::makeRecord({{"deep", rt::makeRecord({{"n", std::uint32_t(5)}})}})}),
       [](const Value& v) {
         return v.isList() && v.asList()->size() == 3 && v.at(0).type() == Value::Type::Int &&
                v.at(1).at(0) == Value("x") && v.at(1).at(1).isNone() &&
                v.at(2).get("deep").get("n").type() == Value::Type::UInt && v.at(2).get("deep").get("n") == Value(5);
       }},
      {"emptyList", rt::makeList(), [](const Value& v) { return v.isList() && v.asList()->empty(); }},
  };
  {
    // The block drops the only holder, so the values checked afterwards come from the file and not
    // from memory.
    auto store = SharedObject::getLocal("skyrend_save");
    for (const auto& c : cases) (*store->data())[c.key] = c.value;
    EXPECT_EQ(store->flush(), "flushed");
  }
  auto reopened = SharedObject::getLocal("skyrend_save");
  // The loop below looks up expected keys only; comparing the sizes catches extra ones.
  EXPECT_EQ(reopened->data()->size(), cases.size());
  for (const auto& c : cases) EXPECT_TRUE(c.same(reopened->data()->at(c.key))) << c.key << " came back as " << reopened->data()->at(c.key).toString();
}

TEST_F(SharedObjectTest, OneNameGivesOneObjectAndClearEmptiesTheFile) {
  auto a = SharedObject::getLocal("sel_name");
  auto b = SharedObject::getLocal("sel_name");
  EXPECT_EQ(a, b);
  (*a->data())["player"] = "Ace";
  a->flush();
  a->clear();
  EXPECT_TRUE(b->data()->empty());
  // Both holders must go first. Otherwise the next getLocal would return this same emptied object
  // and say nothing about the file.
  a.reset();
  b.reset();
  EXPECT_TRUE(SharedObject::getLocal("sel_name")->data()->empty());
}

TEST_F(SharedObjectTest, LastHolderLettingGoSavesTheRecord) {
  (*SharedObject::getLocal("Skyrend_Data")->data())["music"] = false;
  // The only holder was a temporary that ended with the statement above, and nobody called flush.
  // Finding the value here shows that letting go wrote it.
  EXPECT_EQ(SharedObject::getLocal("Skyrend_Data")->data()->at("music"), Value(false));
}

TEST_F(SharedObjectTest, NamesStayInsideTheStoreFolder) {
  for (std::string name : {"../escape", "/abs", "a/b", ".pellixtrans", "dev:ice id"}) {
    auto store = SharedObject::getLocal(name);
    (*store->data())["k"] = 1;
    store->flush();
  }
  // The walk starts one level above the stores folder, so a file that "../escape" put beside that
  // folder would be found.
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
    if (entry.is_regular_file()) {
      EXPECT_EQ(entry.path().parent_path(), dir_.path() / "stores") << entry.path();
    }
  }
  // These names are refused outright, unlike the odd ones above, which are accepted and kept
  // inside the folder.
  EXPECT_THROW(SharedObject::getLocal(""), rt::Error);
  EXPECT_THROW(SharedObject::getLocal(std::string("a\0b", 3)), rt::Error);
}

TEST_F(SharedObjectTest, DamagedFileIsSetAsideAndTheNextFlushWorks) {
  fs::create_directories(dir_.path() / "stores");
  std::ofstream(storeFile("skyrend_save"), std::ios::binary) << std::string(8192, '\x5a');
  {
    auto store = SharedObject::getLocal("skyrend_save");
    EXPECT_TRUE(store->data()->empty());
    EXPECT_TRUE(loggedContaining("set aside"));
    (*store->data())["level"] = 12;
    EXPECT_EQ(store->flush(), "flushed");
  }
  auto aside = setAsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // The size is that of the bytes written above, so the damaged file was moved whole, neither
  // truncated nor overwritten.
  EXPECT_EQ(fs::file_size(aside[0]), 8192u);
  EXPECT_EQ(SharedObject::getLocal("skyrend_save")->data()->at("level"), Value(12));
}

TEST_F(SharedObjectTest, FileFromANewerFormatOrWithADamagedValueIsSetAsideWhole) {
  struct Case {
    const char* change;
    const char* logged;
  } cases[] = {
      {"PRAGMA user_version=99", "newer"},
      {"UPDATE entries SET value = x'03ff' WHERE key = 'b'", "damaged (key b)"},
  };
  for (const auto& c : cases) {
    // Saved anew in each round, since the round before had its file set aside.
    saveTwoFields();
    changeFile(c.change);
    // The second change damages only field b, yet a must not come back either: the record is empty
    // as a whole.
    EXPECT_TRUE(SharedObject::getLocal("skyrend_save")->data()->empty()) << "never a part of a store: " << c.change;
    EXPECT_TRUE(loggedContaining(c.logged)) << c.change;
  }
  EXPECT_EQ(setAsideFiles().size(), std::size(cases));
}

TEST_F(SharedObjectTest, FileHeldByAnotherProgramIsNotSetAside) {
  saveTwoFields();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(storeFile("skyrend_save").c_str(), &other), SQLITE_OK);
  // With a write-ahead log, BEGIN EXCLUSIVE alone still lets others read. The exclusive locking
  // mode keeps readers out as well.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // A lock gives an error and not an empty record as damage does, so the caller cannot mistake
  // good data for missing data.
  EXPECT_THROW(SharedObject::getLocal("skyrend_save"), rt::Error);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(setAsideFiles().empty()) << "a busy file is not a damaged one";
  EXPECT_EQ(SharedObject::getLocal("skyrend_save")->data()->at("b"), Value(2));
}

TEST_F(SharedObjectTest, FileRemovedOrReplacedWhileOpenGetsTheNextFlush) {
  const std::string file = storeFile("skyrend_save").string();
  // Each change runs while the store is open. The -wal and -shm files are SQLite's companions of
  // the database, and the second case leaves them behind without it.
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"removed with its journal", [&] { for (const char* s : {"", "-wal", "-shm"}) fs::remove(file + s); }},
      {"removed, journal left", [&] { fs::remove(file); }},
      {"replaced by other bytes", [&] {
         // Written under another name and renamed into place, so the open store still has the old
         // file while the path leads to a new one.
         std::ofstream(file + ".new", std::ios::binary) << std::string(8192, 'z');
         fs::rename(file + ".new", file);
       }},
  };
  for (const auto& c : cases) {
    {
      auto store = SharedObject::getLocal("skyrend_save");
      (*store->data())["level"] = 1;
      store->flush();
      c.change();
      (*store->data())["level"] = 2;
      // An open handle to a removed or replaced file stays writable on POSIX, so a flush could
      // succeed there and still be lost. Reopening by name below shows where level 2 really went.
      EXPECT_EQ(store->flush(), "flushed") << c.what;
    }
    auto reopened = SharedObject::getLocal("skyrend_save");
    ASSERT_TRUE(reopened->data()->contains("level")) << c.what;
    EXPECT_EQ(reopened->data()->at("level"), Value(2)) << c.what;
  }
}

TEST_F(SharedObjectTest, FlushIntoAVanishedFolderFailsAndTheNextOneAfterItIsBackWorks) {
  auto store = SharedObject::getLocal("skyrend_save");
  (*store->data())["level"] = 1;
  store->flush();
  fs::remove_all(dir_.path() / "stores");
  (*store->data())["level"] = 2;
  EXPECT_THROW(store->flush(), rt::Error);
  EXPECT_EQ(store->data()->at("level"), Value(2)) << "the record is kept for the next flush";
  fs::create_directories(dir_.path() / "stores");
  (*store->data())["coins"] = 5;
  // Must write the whole record, not just the latest change: level 2 dates from before the failed
  // flush and coins from after it.
  EXPECT_EQ(store->flush(), "flushed");
  store.reset();
  auto reopened = SharedObject::getLocal("skyrend_save");
  EXPECT_EQ(reopened->data()->at("level"), Value(2));
  EXPECT_EQ(reopened->data()->at("coins"), Value(5));
}

// The child flushes generation after generation and reports each flush that returned; the
// parent kills it mid-loop. The file must hold the last reported generation or a later one,
// with every field of that one generation.
TEST_F(SharedObjectTest, KilledDuringFlushesKeepsTheLastCompletedOne) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  // Forked before this test opens any store, because an SQLite connection must not be carried
  // across a fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(report[0]);
    rt::setLogToStderr(false);
    auto store = SharedObject::getLocal("skyrend_save");
    for (std::int32_t generation = 1;; ++generation) {
      auto& data = *store->data();
      data["generation"] = generation;
      // The text length follows the generation, so the stored size keeps changing: generation 350
      // gives 200 + 50 = 250 characters.
      data["copy"] = rt::makeList({generation, std::string(200 + generation % 300, 'x')});
      for (int slot = 0; slot < 20; ++slot) data["slot" + std::to_string(slot)] = generation;
      store->flush();
      // Reported only after flush has returned, so a number in the pipe stands for a completed
      // flush. _exit leaves without running the test program's cleanup in the child.
      if (write(report[1], &generation, sizeof generation) != sizeof generation) _exit(1);
    }
  }
  // The parent's copy of the write end has to be closed, or the draining loop below would never
  // see the end of the pipe.
  close(report[1]);
  std::int32_t lastReported = 0;
  // Waits for 150 completed flushes so that the kill lands in a busy loop. If the child dies
  // early, the read comes up short and the test fails instead of hanging.
  for (int reads = 0; reads < 150; ++reads) ASSERT_EQ(read(report[0], &lastReported, sizeof lastReported), ssize_t(sizeof lastReported));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  // The child may have reported more before it died; those numbers are still in the pipe and raise
  // the lower limit.
  std::int32_t more;
  while (read(report[0], &more, sizeof more) == ssize_t(sizeof more)) lastReported = more;
  close(report[0]);

  auto store = SharedObject::getLocal("skyrend_save");
  const auto& data = *store->data();
  std::int32_t generation = data.at("generation").toInt();
  // The kill can fall between a flush and its report, so a later generation is fine: after a last
  // report of 173, 174 passes and 172 fails.
  EXPECT_GE(generation, lastReported);
  // The other fields must match the generation just read; a mix of two generations would mean that
  // a flush was applied in part.
  EXPECT_EQ(data.at("copy").at(0), Value(generation));
  EXPECT_EQ(data.at("copy").at(1).asString().size(), std::size_t(200 + generation % 300));
  for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(data.at("slot" + std::to_string(slot)), Value(generation)) << slot;
  EXPECT_TRUE(setAsideFiles().empty());
}

}  // namespace
