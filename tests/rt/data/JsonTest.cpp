#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rt/data/Json.h"
#include "rt/value/Error.h"

namespace {

TEST(Json, ByteOrderMarkIsAcceptedAndBadTextThrows) {
  rt::Value v = rt::parseJson("\xEF\xBB\xBF{\"weights\": [1, 2.5], \"name\": \"adm\"}");
  EXPECT_EQ(v.get("weights").at(0).type(), rt::Value::Type::Int);
  EXPECT_EQ(v.get("weights").at(1), rt::Value(2.5));
  EXPECT_EQ(v.get("name"), rt::Value("adm"));
  EXPECT_THROW(rt::parseJson("\xEF\xBB\xBF{bad"), rt::Error);
  EXPECT_THROW(rt::parseJson(""), rt::Error);
}

TEST(Json, StringifyCompactOrIndented) {
  auto record = rt::makeRecord({{"a", 1}, {"b", rt::makeList({true, std::numeric_limits<double>::quiet_NaN()})}});
  EXPECT_EQ(rt::stringifyJson(record), R"({"a":1,"b":[true,null]})");
  EXPECT_EQ(rt::stringifyJson(record, 2), "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    null\n  ]\n}");
  EXPECT_EQ(rt::stringifyJson(rt::parseJson(rt::stringifyJson(record, 4))), rt::stringifyJson(record));
}

}  // namespace
