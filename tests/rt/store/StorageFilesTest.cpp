/*
 * Checks the plain file functions of the storage directory: writing, replacing, reading, deleting,
 * making folders and refusing names that lead outside. The fixture gives each test an empty
 * directory and collects the log lines that the refusal test counts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "rt/store/StorageFiles.h"
#include "rt/store/StorageFixture.h"
#include "rt/value/Error.h"

namespace {

namespace fs = std::filesystem;
using StorageFilesTest = rt::test::StorageFixture;

TEST_F(StorageFilesTest, WriteReadReplaceDelete) {
  EXPECT_FALSE(rt::storageFileExists(".uniqid"));
  rt::writeStorageFile(".uniqid", "first");
  // The explicit length 7 takes in the NUL, so neither writing nor reading may stop at it.
  rt::writeStorageFile(".uniqid", std::string("se\0cond", 7));
  EXPECT_TRUE(rt::storageFileExists(".uniqid"));
  EXPECT_EQ(rt::readStorageFile(".uniqid"), std::string("se\0cond", 7));
  // The daily folder does not exist yet, so the write has to make it.
  rt::writeStorageFile("daily/level1.xml", "<x/>");
  EXPECT_EQ(rt::readStorageFile("daily/level1.xml"), "<x/>");

  std::size_t files = 0;
  // Each regular file adds 1. Three writes to two names must leave two files.
  for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u) << "no temporary file is left behind";

  EXPECT_TRUE(rt::deleteStorageFile(".uniqid"));
  EXPECT_FALSE(rt::storageFileExists(".uniqid"));
  EXPECT_TRUE(rt::deleteStorageFile(".uniqid")) << "already gone counts as deleted";
  EXPECT_THROW(rt::readStorageFile(".uniqid"), rt::IOError);
  EXPECT_THROW(rt::readStorageFile("daily"), rt::IOError) << "a folder is not a file";
}

TEST_F(StorageFilesTest, AFolderIsMadeInsideTheDirectoryWhenMissing) {
  std::string folder = rt::storageFolderPath("stores/nested");
  EXPECT_EQ(fs::path(folder), dir_.path() / "stores" / "nested");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(rt::storageFolderPath("stores/nested"), folder) << "an existing folder is kept";
}

TEST_F(StorageFilesTest, NamesThatLeaveTheDirectoryAreRefused) {
  const std::string refused[] = {"", "..", "../x", "a/../../x", "a/..", "/etc/passwd", std::string("a\0b", 3)};
  for (const auto& name : refused) {
    // Cleared for each name so that the count below covers just its six calls. The last two return
    // false instead of throwing, but must log as well.
    logged.clear();
    EXPECT_THROW(rt::storageFilePath(name), rt::SecurityError) << name;
    EXPECT_THROW(rt::storageFolderPath(name), rt::SecurityError) << name;
    EXPECT_THROW(rt::writeStorageFile(name, "x"), rt::SecurityError) << name;
    EXPECT_THROW(rt::readStorageFile(name), rt::SecurityError) << name;
    EXPECT_FALSE(rt::storageFileExists(name)) << name;
    EXPECT_FALSE(rt::deleteStorageFile(name)) << name;
    EXPECT_EQ(logged.size(), 6u) << "every refusal is logged: " << name;
  }
  // Dots inside a name, or a single dot as a folder, do not lead outside and are accepted.
  for (std::string name : {"a..b", "..hidden", ".uniqid", "image_for_share.jpg", "sub/./file"})
    EXPECT_NO_THROW(rt::writeStorageFile(name, "ok")) << name;
}

}  // namespace
