/*
 * Pins down how a Value converts to truth, integers, text, numbers and JSON, and how Values
 * compare. The number rules match ECMAScript's, such as wrapping to 32 bits and the switch to
 * exponents at 1e21, but the text "1" does not equal the number 1. Lists are shared by copies of a
 * Value and not duplicated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rt/value/Value.h"

using rt::Value;

// The text "0" is true although the number is not, and a list or record is true even with nothing
// in it.
TEST(Value, TruthyFollowsTheAbsentRule) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Value v;
    bool truthy;
  } cases[] = {
      {Value(), false},        {Value(false), false}, {Value(0), false},          {Value(0.0), false},
      {Value(nan), false},     {Value(""), false},    {Value(std::uint32_t(0)), false},
      {Value(true), true},     {Value(-1), true},     {Value(0.5), true},         {Value("0"), true},
      {Value(rt::makeList()), true}, {Value(rt::makeRecord()), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.truthy(), c.truthy) << c.v.toString();
}

TEST(Value, ListsAndRecordsShareRows) {
  auto row = rt::makeList({1, "B17"});
  Value a(row);
  // Copying the Value copies the hold on the list, not its rows, so a change made through either
  // one shows in both.
  Value b = a;
  b.asList()->push_back(3);
  EXPECT_EQ(a.asList()->size(), 3u);
  a.asList()->clear();  // emptied in place: every holder sees it
  EXPECT_TRUE(b.asList()->empty());
  EXPECT_TRUE(a == b);
  // Lists are equal only when they are the same list; two with equal contents are not.
  EXPECT_FALSE(Value(rt::makeList()) == Value(rt::makeList()));
}

// The fraction is cut towards zero, then the result wraps modulo 2^32. So -3.9 becomes -3, which
// is 4294967296 - 3 = 4294967293 unsigned, and 2^31 keeps its bits but reads as INT32_MIN when
// signed. NaN and infinity give 0.
TEST(Value, NumberConversionsCutAndWrap) {
  struct Case {
    double in;
    std::int32_t asInt;
    std::uint32_t asUint;
  } cases[] = {
      {3.9, 3, 3}, {-3.9, -3, 4294967293u}, {4294967296.0 + 5, 5, 5}, {2147483648.0, INT32_MIN, 2147483648u},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0}, {std::numeric_limits<double>::infinity(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(c.in).toInt(), c.asInt) << c.in;
    EXPECT_EQ(Value(c.in).toUInt(), c.asUint) << c.in;
  }
}

TEST(Value, TextOfNumbersAndTextToNumbers) {
  EXPECT_EQ(Value(5.0).toString(), "5");
  EXPECT_EQ(Value(0.1).toString(), "0.1");
  EXPECT_EQ(Value(-2.5).toString(), "-2.5");
  EXPECT_EQ(Value(1e21).toString(), "1e+21");
  // Plain notation from 1e-6 up to 1e21, exponents without padding outside it.
  const std::pair<double, const char*> texts[] = {
      {0.0001, "0.0001"},   {0.0002, "0.0002"},       {0.000001, "0.000001"}, {1e-7, "1e-7"},
      {-2.5e-8, "-2.5e-8"}, {123456.789, "123456.789"}, {1e20, "100000000000000000000"},
      {1.5e300, "1.5e+300"}, {-1e21, "-1e+21"},        {1.0 / 3, "0.3333333333333333"},
  };
  for (auto [number, text] : texts) EXPECT_EQ(Value(number).toString(), text);
  EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).toString(), "NaN");
  // The none at the end adds no text but keeps its comma.
  EXPECT_EQ(Value(rt::makeList({1, "a", Value()})).toString(), "1,a,");
  EXPECT_EQ(Value(" 42 ").toNumber(), 42);
  EXPECT_EQ(Value("0x10").toNumber(), 16);
  EXPECT_EQ(Value("").toNumber(), 0);
  // Text that is only partly a number is NaN as a whole; the leading 12 is not picked out. Blanks
  // around a number are allowed.
  EXPECT_TRUE(std::isnan(Value("12px").toNumber()));
}

TEST(Value, NumbersCompareAcrossKinds) {
  EXPECT_TRUE(Value(1) == Value(1.0));
  EXPECT_TRUE(Value(std::uint32_t(7)) == Value(7));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(Value(nan) == Value(nan));
  EXPECT_FALSE(Value("1") == Value(1));
}

TEST(Value, JsonRoundTrip) {
  Value v = Value::parseJson(R"({"a":[1,2.5,"x",null,true],"b":{"c":-3},"big":5000000000})");
  EXPECT_EQ(v.get("a").at(0).type(), Value::Type::Int);
  EXPECT_EQ(v.get("a").at(1).type(), Value::Type::Number);
  EXPECT_TRUE(v.get("a").at(3).isNone());
  EXPECT_EQ(v.get("b").get("c").toInt(), -3);
  // Too large for 32 bits, so it is read as a double, which holds it exactly.
  EXPECT_EQ(v.get("big").toNumber(), 5000000000.0);
  // Compares the texts because two separately parsed lists would not be equal as Values.
  EXPECT_EQ(Value::parseJson(v.stringifyJson()).stringifyJson(), v.stringifyJson());
  EXPECT_THROW(Value::parseJson("{bad"), rt::Error);
}
