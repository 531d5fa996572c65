/*
 * Checks how settings get from an application descriptor into lookups, and how game variables are
 * stored and expanded. Descriptor text is first stripped of namespaces, then parsed, and its
 * language-keyed texts are served as settings, some of them holding lists of their own. Variables
 * come from a delimited string and can be inserted into text by name in braces. Both stores are
 * static, so the fixtures load or clear them before each test, and tables show the edge cases of
 * the text handling.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mvgamewrapper/ALSettings.h"
#include "mvgamewrapper/GameConfig.h"
#include "mvgamewrapper/HostLog.h"

namespace mw = morvane::mvgamewrapper;
using mw::ALSettings;
using mw::GameConfig;

namespace {

// Holds the awkward cases on purpose: an empty text, a repeated key, and a list with a repeated
// name, a surplus field and an item without a value.
const char* kDescriptor = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>
<application xmlns="http://ns.example.com/air/application/20.0" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <id>com.morvane.skyrend</id>
  <initialWindow><renderMode>direct</renderMode></initialWindow>
  <description>
    <text xml:lang="ctx">googleplay</text>
    <text xml:lang="adm"></text>
    <text xml:lang="dup">first</text>
    <text xml:lang="dup">second</text>
    <text xml:lang="pellix">a,1;b,2,extra;c;a,3</text>
    <text xml:lang="qua">BEST</text>
  </description>
</application>)";

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ALSettings::loadXML(kDescriptor); }
};

TEST_F(SettingsTest, ReadsIdRenderModeAndTextChildrenByLanguageKey) {
  EXPECT_EQ(ALSettings::applicationId(), "com.morvane.skyrend");
  EXPECT_EQ(ALSettings::renderMode(), "direct");
  EXPECT_EQ(ALSettings::getSetting("ctx"), "googleplay");
  // Present with an empty text still counts as present.
  EXPECT_EQ(ALSettings::getSetting("adm"), "");
  EXPECT_TRUE(ALSettings::has("adm"));
  // An absent key gives no value at all, which callers can tell apart from the empty text above.
  EXPECT_EQ(ALSettings::getSetting("mod"), std::nullopt);
  // The later of two children with one key wins.
  EXPECT_EQ(ALSettings::getSetting("dup"), "second");
  // Comparisons are exact.
  EXPECT_FALSE(ALSettings::is("qua", "best"));
  EXPECT_TRUE(ALSettings::is("qua", "BEST"));
}

TEST_F(SettingsTest, SubSettingsTakeTheFirstItemAndTheTextUpToTheNextComma) {
  struct Case {
    const char* key;
    const char* name;
    std::optional<std::string> expected;
  };
  // In "a,1;b,2,extra;c;a,3" the first a wins with 1, b ends at its second comma and gives 2, and
  // c has no comma and so no value. This is the opposite of repeated descriptor keys, where the
  // later one wins. A missing key and a text without any comma give no value either.
  const Case cases[] = {
      {"pellix", "a", "1"},           {"pellix", "b", "2"},         {"pellix", "c", std::nullopt},
      {"pellix", "d", std::nullopt}, {"missing", "a", std::nullopt}, {"ctx", "googleplay", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ALSettings::getSubSetting(c.key, c.name), c.expected) << c.key << "/" << c.name;
}

TEST(SettingsStrip, NamespacesBecomePlainAttributesAndPrefixesGoFromTagsOnly) {
  struct Case {
    const char* descriptor;
    const char* stripped;
  };
  // Within a tag, xmlns in any letter case becomes ns, and a run of letters ending in a colon is
  // dropped, even inside attribute values. Digits break such a run, so q1:r stays, and so do a
  // control character or an accented letter before a colon. A > inside quotes doesn't end the tag.
  // Comments, CDATA and text between tags keep their colons.
  const Case cases[] = {
      {R"(<a xmlns="u" XMLNS:xsi="v"><text xml:lang="ctx">x</text></a>)",
       R"(<a ns="u" ns="v"><text lang="ctx">x</text></a>)"},
      {R"(<aaa:a><aaa:text xml:lang="var">url,http://x.example/a|clock,Time: 10</aaa:text></aaa:a>)",
       R"(<a><text lang="var">url,http://x.example/a|clock,Time: 10</text></a>)"},
      {R"(<a><!-- see: notes --><text x:y="a>b:c">v<![CDATA[tag:<b:c>]]></text></a>)",
       R"(<a><!-- see: notes --><text y="a>c">v<![CDATA[tag:<b:c>]]></text></a>)"},
      {R"(<XmLnS:Foo a="1">)", R"(<ns a="1">)"},
      {R"(<a b:c:d="x" ns:="y" NS:Q9="z">)", R"(<a d="x" ="y" ns9="z">)"},
      {R"(<xmlnsxmlns:a>)", R"(<nsns>)"},
      {R"(<p:q1:r s2:t>)", R"(<q1:r s2:t>)"},
      {R"(<a:></x:text>)", R"(<></text>)"},
      {"<a \x1a:b \xc3\xa9:c>", "<a \x1a:b \xc3\xa9:c>"},
  };
  for (const auto& c : cases) EXPECT_EQ(ALSettings::stripXMLNamespaces(c.descriptor), c.stripped) << c.descriptor;
}

// Tags of hundreds of thousands of letters, as a damaged or hostile descriptor may hold.
TEST(SettingsStrip, LongRunsOfLettersInATagAreHandledInOnePass) {
  const std::string run(300000, 'q');
  struct Case {
    std::string descriptor;
    std::string stripped;
  };
  // The long run is tried as a plain name, as a prefix before a colon, and as a namespace,
  // attribute name and value prefix. Without a colon it must survive whole; as a prefix it must
  // vanish whole.
  const Case cases[] = {
      {"<" + run + ">x</" + run + ">", "<" + run + ">x</" + run + ">"},
      {"<" + run + ":text>x</" + run + ":text>", "<text>x</text>"},
      {"<a xmlns:" + run + "=\"u\" " + run + "=\"" + run + ":v\">", "<a ns=\"u\" " + run + "=\"v\">"},
  };
  for (const auto& c : cases) EXPECT_EQ(ALSettings::stripXMLNamespaces(c.descriptor), c.stripped);
  // A tag that is never closed must end in an exception.
  EXPECT_THROW(ALSettings::loadXML("<" + run), std::exception);
}

TEST(SettingsLoad, ValuesWithColonsSurviveTheNamespaceStripping) {
  ALSettings::loadXML(R"(<application xmlns="http://ns.example.com/a"><description>)"
                      R"(<text xml:lang="var">link,https://games.example/x;note,Round: 2</text></description></application>)");
  // Both colons stand in text, outside any tag, so neither "https:" nor "Round:" may be taken for
  // a prefix.
  EXPECT_EQ(ALSettings::getSetting("var"), "link,https://games.example/x;note,Round: 2");
}

TEST(SettingsLoad, MalformedDescriptorThrows) {
  // The id element is closed by the wrong tag, so parsing fails with an exception.
  EXPECT_THROW(ALSettings::loadXML("<application><id>x</application>"), std::exception);
}

// Starts with no variables and captures the host log. The sink refers to the fixture object, so it
// is removed before that object is destroyed.
class GameConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameConfig::clear();
    mw::setHostLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override { mw::setHostLogSink(nullptr); }
  std::vector<std::string> logged;
};

TEST_F(GameConfigTest, VarSplitsOnBarOrElseOnSemicolon) {
  struct Case {
    const char* var;
    std::vector<std::pair<std::string, std::optional<std::string>>> expected;
  };
  // A bar anywhere makes the bar the separator, and semicolons then belong to the values:
  // "a,1;x|b,2" gives a the value "1;x". A third field is ignored, and a name without a comma has
  // no value.
  const Case cases[] = {
      {"a,1;b,2", {{"a", "1"}, {"b", "2"}}},
      {"a,1;x|b,2", {{"a", "1;x"}, {"b", "2"}}},
      {"a,1,dropped|flag", {{"a", "1"}, {"flag", std::nullopt}}},
  };
  for (const auto& c : cases) {
    GameConfig::clear();
    GameConfig::loadVariables(c.var);
    for (const auto& [name, value] : c.expected) EXPECT_EQ(GameConfig::get(name), value) << c.var << " " << name;
  }
  // The log is not cleared between the cases, so its first two lines come from the first one.
  EXPECT_EQ(logged.front(), "Found var values");
  EXPECT_EQ(logged[1], "Adding variable:a with value:1");
}

TEST_F(GameConfigTest, ReplaceTextExpandsAndAlwaysEnds) {
  GameConfig::set("name", "Ace");
  GameConfig::set("greeting", "Hello {name}");
  GameConfig::set("self", "{self}");
  GameConfig::set("ping", "{pong}");
  GameConfig::set("pong", "{ping}");
  GameConfig::set("grow", "{grow}{grow}");
  struct Case {
    const char* text;
    const char* expected;
  };
  // An unknown name becomes "null", and unpaired braces stay. Expansion stops when the next
  // closing brace comes before the next opening one: "{name} } {name}" turns into "Ace } {name}"
  // and goes no further. Variables leading back to themselves, directly or through ping and pong,
  // leave their placeholder standing.
  const Case cases[] = {
      {"Hi {name}!", "Hi Ace!"},
      {"{missing} here", "null here"},
      {"open { only", "open { only"},
      {"close } only", "close } only"},
      {"{name} and {name}", "Ace and Ace"},
      {"{greeting}", "Hello Ace"},
      {"} before {name}", "} before {name}"},
      {"{self}", "{self}"},
      {"{ping}", "{ping}"},
      {"{grow}", "{grow}"},
      {"{name} {grow}", "Ace {grow}"},
      {"{name} } {name}", "Ace } {name}"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameConfig::replaceText(c.text), c.expected) << c.text;
  // A value that grows through another variable stops after a bounded number of passes.
  GameConfig::set("a", "x{b}");
  GameConfig::set("b", "{a}");
  // Going round once turns {a} into x{b} and then x{a}, the next round gives xx{b}, so the text
  // gains an x per round. Only the first two are checked, leaving the exact limit open.
  EXPECT_TRUE(GameConfig::replaceText("{a}").starts_with("xx"));
}

}  // namespace
