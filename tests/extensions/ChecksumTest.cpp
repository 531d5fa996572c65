/*
 * Checks the checksum, package-list and device-id helpers against fixed values, zlib and a
 * simulated device. The first three tests are plain calls on strings. Those on the fixture script
 * a native answer or take the extensions away, then look at what the wrapper made of it. The id
 * file and the random source are state shared between calls, so the id test sets both before it
 * asks.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "extensions/Adler.h"
#include "extensions/CRC32.h"
#include "extensions/PackageInfo.h"
#include "extensions/ServiceFixture.h"
#include "extensions/WrapperTools.h"
#include "rt/core/Random.h"
#include "rt/store/StorageFiles.h"

namespace ext = morvane::extensions;

namespace {

TEST(Checksums, KnownValuesAndZlibAgreement) {
  // The text is the CRC-32, a dash and the Adler-32, in upper-case hex. For abc the two Adler sums
  // are 1+97+98+99 = 295 = 0x127 and 98+196+295 = 589 = 0x24D, hence 024D0127.
  EXPECT_EQ(ext::WrapperTools::hashOf("abc"), "352441C2-024D0127");
  EXPECT_EQ(ext::CRC32().getValue(), 0u);
  EXPECT_EQ(ext::Adler::stringChecksum(""), 1u);
  // Past one reduction block of 5552 bytes, and updates that chain.
  std::string bytes(20000, '\0');
  // The bytes run from 255 down to 5, so many lie above 127 and would spoil the sums if they were
  // added as negative characters.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(255 - i % 251);
  auto* raw = reinterpret_cast<const Bytef*>(bytes.data());
  EXPECT_EQ(ext::Adler::stringChecksum(bytes), adler32(1, raw, uInt(bytes.size())));
  ext::CRC32 crc;
  crc.update(std::string_view(bytes).substr(0, 7000));
  crc.update(std::string_view(bytes).substr(7000));
  EXPECT_EQ(crc.getValue(), crc32(0, raw, uInt(bytes.size())));
  crc.reset();
  EXPECT_EQ(crc.getValue(), 0u);
}

TEST(Checksums, AdlerRangesAreCutToTheBytes) {
  const std::string bytes = "0123456789";
  struct Case {
    std::size_t start, length;
    std::string covered;
  };
  // Length 0 means up to the end, and a start past the end covers nothing. With npos, start plus
  // length wraps round to 1, so the cut can't rest on that sum.
  const Case cases[] = {
      {0, 0, "0123456789"}, {3, 0, "3456789"}, {3, 4, "3456"}, {8, 50, "89"}, {40, 0, ""}, {40, 5, ""}, {2, std::string::npos, "23456789"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.length));
    EXPECT_EQ(ext::Adler::checkSum(bytes, c.start, c.length), ext::Adler::stringChecksum(c.covered));
  }
}

TEST(PackageRows, IdAndLabelFromATabbedRow) {
  auto both = ext::PackageInfo::parseFromTabbedRow("com.a.b\tLabel\tmore");
  EXPECT_EQ(both.packageId, "com.a.b");
  EXPECT_EQ(both.label, "Label");
  auto idOnly = ext::PackageInfo::parseFromTabbedRow("com.no.tab.here");
  EXPECT_EQ(idOnly.packageId, "com.no.tab.here");
  EXPECT_FALSE(idOnly.label);
}

class WrapperToolsTest : public morvane::test::ServiceFixture {};

// The nine-character row with com.a.b is dropped, while com.empty with its tab, ten characters,
// stays. Its label is empty and is left out of the labels, so the two lists don't match up by
// index.
TEST_F(WrapperToolsTest, ShortRowsAreSkippedAndRowsWithoutALabelGiveNoLabel) {
  sim::scriptCall(ext::WrapperTools::EXTENSION_ID, "getInstalledPackages",
                  sim::ScriptedAnswer::answer(rt::Value("com.a.b\tX\ncom.long.one\tLong\ncom.no.label.at.all\n\ncom.empty\t\n")));
  EXPECT_EQ(ext::WrapperTools::getInstalledPackageIDs(),
            (std::vector<std::string>{"com.long.one", "com.no.label.at.all", "com.empty"}));
  EXPECT_EQ(ext::WrapperTools::getInstalledPackageLabels(), (std::vector<std::string>{"Long"}));
}

TEST_F(WrapperToolsTest, TheUniqueIdIsKeptOnceLongerThanTwoCharacters) {
  offerOnly({});
  struct Case {
    std::optional<std::string> stored;
    bool kept;
  };
  const Case cases[] = {{std::nullopt, false}, {"ab", false}, {"", false}, {"abc", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<no file>"));
    // Without this the id written by the case before would be read in place of this case's file.
    rt::deleteStorageFile(".uniqid");
    if (c.stored) rt::writeStorageFile(".uniqid", *c.stored);
    rt::random().seed(7);
    std::string id = ext::WrapperTools::uniqueId();
    if (c.kept) {
      EXPECT_EQ(id, *c.stored);
      continue;
    }
    EXPECT_GE(id.size(), 128u);
    EXPECT_EQ(id.find('.'), std::string::npos);
    EXPECT_EQ(rt::readStorageFile(".uniqid"), id);
    // The same seed makes the same id; the device id hashes it without the extension.
    rt::deleteStorageFile(".uniqid");
    rt::random().seed(7);
    EXPECT_EQ(ext::WrapperTools::uniqueId(), id);
    EXPECT_EQ(ext::WrapperTools::getDeviceID(), ext::WrapperTools::hashOf(id));
  }
}

TEST_F(WrapperToolsTest, TheAndroidIdIsHashedAndTheUncalledOperationsFallBack) {
  EXPECT_EQ(ext::WrapperTools::getDeviceID(), ext::WrapperTools::hashOf("0000000000000000"));
  EXPECT_EQ(ext::WrapperTools::getAndroidID(), ext::WrapperTools::getDeviceID());
  EXPECT_EQ(countLogged("getAndroidID has been deprecated, please use getDeviceID instead."), 1u);
  EXPECT_THROW(ext::WrapperTools::passThrough("noSuchOperation"), rt::ArgumentError);
  // The simulated tools have no ChartBoost: the failing call is logged under its tag.
  sim::clearJournal();
  ext::WrapperTools::passThrough("chartBoostShowInterstitial", {""});
  EXPECT_EQ(sim::deviceLog(), (std::vector<std::string>{"D/WrapperTools: chartBoostShowInterstitial",
                                                        "D/WrapperTools: chartBoostShowInterstitial Error"}));
  // The empty text given as the argument is not handed on to the native call.
  EXPECT_TRUE(sim::nativeCalls()[1].args.empty());
  EXPECT_EQ(ext::WrapperTools::passThrough("getMouseY"), rt::Value(-1));
  EXPECT_NO_THROW(ext::WrapperTools::passThrough("initGameCircle"));
}

}  // namespace
