/*
 * Feeds the value codec damaged, cyclic and very deeply nested input. Bad bytes must end in an
 * Error, while values that cannot be written whole are cut and the rest survives.
 */
#include <gtest/gtest.h>

#include "rt/store/ValueCodec.h"
#include "rt/value/Error.h"

namespace {

TEST(ValueCodec, DamagedBytesAreRejected) {
  std::string good = rt::encodeValue(rt::makeRecord({{"list", rt::makeList({1, "two", 3.5})}}));
  ASSERT_EQ(rt::decodeValue(good).get("list").at(1), rt::Value("two"));
  std::vector<std::string> damaged = {"", "\x09", good + "x", std::string("\x07\xff\xff\xff\x7f", 5)};
  // Every proper prefix must be refused, so a value cut off at any byte is noticed; the empty one
  // is already in the list.
  for (std::size_t cut = 1; cut < good.size(); ++cut) damaged.push_back(good.substr(0, cut));
  for (const auto& bytes : damaged) EXPECT_THROW(rt::decodeValue(bytes), rt::Error) << bytes.size();
}

TEST(ValueCodec, SelfContainingListIsCutAtTheRepeat) {
  auto list = rt::makeList({1});
  list->push_back(list);
  rt::Value back = rt::decodeValue(rt::encodeValue(list));
  EXPECT_EQ(back.at(0), rt::Value(1));
  EXPECT_TRUE(back.at(1).isNone());
  list->clear();  // break the cycle so the test does not leak
}

TEST(ValueCodec, DeepNestingBeyondTheLimitDoesNotOverflow) {
  std::string bytes;
  // Decoding must stop with an Error at its depth limit instead of recursing until the stack runs
  // out.
  for (int i = 0; i < 100000; ++i) bytes += std::string("\x07\x01\x00\x00\x00", 5);
  EXPECT_THROW(rt::decodeValue(bytes), rt::Error);
}

TEST(ValueCodec, NestingCutAtTheLimitLeavesTheRestWhole) {
  // The shared row appears at every level of a chain deeper than the limit, and again on top.
  auto shared = rt::makeList({7});
  auto deep = rt::makeList();
  auto level = deep;
  for (int i = 0; i < 300; ++i) {
    auto next = rt::makeList();
    level->push_back(shared);
    level->push_back(next);
    level = next;
  }
  rt::Value back = rt::decodeValue(rt::encodeValue(rt::makeList({deep, shared, rt::makeList({1})})));
  EXPECT_EQ(back.at(0).at(0).at(0), rt::Value(7));
  // What follows the cut chain must still decode in its place. The shared row is repeated but does
  // not contain itself, so it stays whole.
  EXPECT_EQ(back.at(1).at(0), rt::Value(7));
  EXPECT_EQ(back.at(2).at(0), rt::Value(1));
}

}  // namespace
