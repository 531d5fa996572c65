/*
 * Checks JSON parsing, its depth limit and the two output forms, compact and indented.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rt/data/Json.h"
#include "rt/value/Error.h"

namespace {

TEST(Json, ByteOrderMarkIsAcceptedAndBadTextThrows) {
  rt::Value v = rt::parseJson("\xEF\xBB\xBF{\"weights\": [1, 2.5], \"name\": \"adm\"}");
  // A number written without a fraction becomes an Int, while 2.5 stays a floating-point value.
  EXPECT_EQ(v.get("weights").at(0).type(), rt::Value::Type::Int);
  EXPECT_EQ(v.get("weights").at(1), rt::Value(2.5));
  EXPECT_EQ(v.get("name"), rt::Value("adm"));
  EXPECT_THROW(rt::parseJson("\xEF\xBB\xBF{bad"), rt::Error);
  EXPECT_THROW(rt::parseJson(""), rt::Error);
}

std::string nested(int depth, const std::string& open, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(Json, NestingPastTheLimitIsAParseError) {
  // Arrays and objects count towards one shared limit: limit / 2 + 1 pairs of both go past it,
  // though neither kind does alone. The 50000 levels must end in the same error and not exhaust
  // the stack.
  const int limit = rt::Value::kMaxJsonDepth;
  struct Case {
    std::string text;
    bool parses;
  } cases[] = {
      {nested(limit, "[", "]"), true},
      {nested(limit, R"({"a":)", "}"), true},
      {nested(limit + 1, "[", "]"), false},
      {nested(limit / 2 + 1, R"([{"a":)", "}]"), false},
      {nested(50000, "[", "]"), false},
      {nested(50000, R"({"a":)", "}"), false},
  };
  for (const auto& c : cases) {
    if (c.parses) {
      EXPECT_NO_THROW(rt::parseJson(c.text)) << c.text.size();
      continue;
    }
    try {
      rt::parseJson(c.text);
      // Reached when nothing was thrown. Only the start of the text is printed, as it can be very
      // long.
      ADD_FAILURE() << "parsed " << c.text.substr(0, 40);
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.errorID(), 1132);
    }
  }
}

TEST(Json, StringifyCompactOrIndented) {
  // JSON has no NaN, so it is written as null.
  auto record = rt::makeRecord({{"a", 1}, {"b", rt::makeList({true, std::numeric_limits<double>::quiet_NaN()})}});
  EXPECT_EQ(rt::stringifyJson(record), R"({"a":1,"b":[true,null]})");
  EXPECT_EQ(rt::stringifyJson(record, 2), "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    null\n  ]\n}");
  // Indentation is lost in parsing, so the compact forms must agree.
  EXPECT_EQ(rt::stringifyJson(rt::parseJson(rt::stringifyJson(record, 4))), rt::stringifyJson(record));
}

}  // namespace
