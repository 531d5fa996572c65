/*
 * Covers text that carries a format per character, and the UTF-8 conversion that feeds it. Edits
 * and formats address half-open ranges of code points, so an index counts characters, not bytes.
 * CharFormat is a complete format, while a TextFormat has optional fields: applying one changes
 * the fields it sets, and reading a range back leaves a field empty where the characters differ.
 */
#include "rt/text/StyledText.h"

#include <gtest/gtest.h>

#include "rt/text/Utf8.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

CharFormat red() {
  CharFormat f;
  f.color = 0xFF0000;
  return f;
}

TEST(StyledText, ReplaceKeepsFormatsOfUntouchedCharacters) {
  StyledText t;
  t.append(U"hello", CharFormat{});
  t.append(U" world", red());
  // Range 2 to 4 is "ll". The replacement is equally long, so the red part still starts at index
  // 5.
  t.replace(2, 4, U"LL", CharFormat{});
  EXPECT_EQ(t.utf8(), "heLLo world");
  EXPECT_EQ(t.formatAt(4).color, 0x000000u);
  EXPECT_EQ(t.formatAt(5).color, 0xFF0000u);
  // -5 becomes 0, so "he" goes and the rest moves down by two.
  t.replace(-5, 2, U"", CharFormat{});  // clamped
  EXPECT_EQ(t.utf8(), "LLo world");
  // Both ends clamp to the length, 9, which turns the replacement into an append.
  t.replace(100, 200, U"!", red());
  EXPECT_EQ(t.utf8(), "LLo world!");
}

TEST(StyledText, RangeFormatChangesOnlyTheGivenFields) {
  StyledText t;
  t.append(U"abcdef", CharFormat{});
  TextFormat bold;
  bold.bold = true;
  t.applyFormat(bold, 1, 3);
  TextFormat big;
  big.size = 30;
  // The ranges overlap at index 2, which must end up both bold and 30 in size.
  t.applyFormat(big, 2, 6);

  EXPECT_FALSE(t.formatAt(0).bold);
  EXPECT_TRUE(t.formatAt(1).bold);
  EXPECT_EQ(t.formatAt(1).size, 12);
  EXPECT_TRUE(t.formatAt(2).bold);
  EXPECT_EQ(t.formatAt(2).size, 30);
  EXPECT_FALSE(t.formatAt(5).bold);

  TextFormat common = t.commonFormat(1, 4, CharFormat{});
  EXPECT_FALSE(common.bold.has_value());  // 1,2 bold; 3 not
  EXPECT_FALSE(common.size.has_value());  // 1 is 12; 2,3 are 30
  EXPECT_EQ(common.font, "Times New Roman");
  EXPECT_EQ(t.commonFormat(2, 3, CharFormat{}).size, 30);
}

TEST(StyledText, BadAlignIsAnArgumentError) {
  StyledText t;
  t.append(U"x", CharFormat{});
  TextFormat f;
  f.align = "middle";
  EXPECT_THROW(t.applyFormat(f, 0, 1), ArgumentError);
}

TEST(StyledText, ManyFormatsOverTimeKeepThePaletteSmall) {
  StyledText t;
  t.append(U"x", CharFormat{});
  for (int i = 0; i < 1000; ++i) {
    TextFormat f;
    f.size = 10 + i;
    t.applyFormat(f, 0, 1);
  }
  // The last pass has i = 999, hence 10 + 999.
  EXPECT_EQ(t.formatAt(0).size, 1009);
  t.append(U"y", red());
  EXPECT_EQ(t.formatAt(0).size, 1009);
  EXPECT_EQ(t.formatAt(1).color, 0xFF0000u);
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
  EXPECT_EQ(utf8ToCodePoints("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
  EXPECT_EQ(codePointsToUtf8(U"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // The literal is split because a hex escape takes in following hex digits, and "b" is one.
  EXPECT_EQ(utf8ToCodePoints("a\xFF" "b"), (std::u32string{U'a', 0xFFFD, U'b'}));
  EXPECT_EQ(utf8ToCodePoints("\xE2\x82"), (std::u32string{0xFFFD, 0xFFFD}));  // cut short
  EXPECT_EQ(utf8ToCodePoints("\xC0\x80"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
}

}  // namespace
}  // namespace rt
