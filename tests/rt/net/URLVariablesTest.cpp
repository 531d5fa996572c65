/*
 * Checks that form fields survive encoding and parsing back, and that an address's scheme is read
 * whatever its letter case.
 */
#include <gtest/gtest.h>

#include "rt/net/Address.h"
#include "rt/net/URLVariables.h"

namespace {

TEST(URLVariables, EncodeDecodeRoundTrip) {
  rt::URLVariables fields;
  fields.set("name", "Ace Pilot");
  fields.set("mark", "a&b=c%d+e/\xc3\xa9");
  fields.set("name", "Red Baron");  // replaced in place
  EXPECT_EQ(fields.toString(), "name=Red%20Baron&mark=a%26b%3Dc%25d%2Be%2F%C3%A9");
  rt::URLVariables back(fields.toString());
  EXPECT_EQ(back.fields(), fields.fields());
  // A plus decodes to a space, a name without an equals sign still counts as present, and the
  // malformed escape %zz is kept as typed.
  rt::URLVariables loose("a=1+2&&flag&b=%zz&c=%41");
  EXPECT_EQ(loose.get("a"), "1 2");
  EXPECT_TRUE(loose.has("flag"));
  EXPECT_EQ(loose.get("b"), "%zz");
  EXPECT_EQ(loose.get("c"), "A");
}

TEST(Address, SchemeIsReadCaseInsensitively) {
  EXPECT_EQ(rt::addressScheme("HTTPS://x"), "https");
  EXPECT_EQ(rt::addressScheme("app-storage:/a"), "app-storage");
  EXPECT_EQ(rt::addressScheme("ads/list.xml"), "");
  EXPECT_EQ(rt::addressScheme("a b:c"), "");
  EXPECT_EQ(rt::addressScheme(":x"), "");
}

}  // namespace
