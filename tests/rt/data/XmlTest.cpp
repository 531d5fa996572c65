/*
 * Checks the XML reader on one descriptor that mixes a default namespace, a prefix, entities and
 * CDATA, then on its own output and on text it must refuse. Elements are looked up from the
 * document's root by local name, or by namespace and local name. A lookup that finds nothing gives
 * an empty element and not an error, while bad text throws a TypeError with one fixed id.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "rt/data/Xml.h"
#include "rt/value/Error.h"

namespace {

// The two dso elements share a local name but not a namespace, which is what the lookups by
// namespace need to tell them apart.
const char* kDescriptor =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<application xmlns=\"http://ns.example.com/air/application/3.1\" xmlns:m=\"urn:maker\">\n"
    "  <id>com.example.skyrend</id>\n"
    "  <initialWindow><renderMode>direct</renderMode></initialWindow>\n"
    "  <description>\n"
    "    <text xml:lang=\"en\">Fly &amp; fight</text>\n"
    "    <text xml:lang=\"de\"><![CDATA[Fliegen <und> k\xc3\xa4mpfen]]></text>\n"
    "  </description>\n"
    "  <m:settings m:ctx=\"desktop\" plain=\"1\"><m:dso>skip</m:dso><dso>default ns</dso></m:settings>\n"
    "</application>\n";

TEST(Xml, NamesPrefixesAndNamespaces) {
  auto doc = rt::XmlDocument::parse(kDescriptor);
  rt::XmlElement root = doc.root();
  EXPECT_EQ(root.localName(), "application");
  EXPECT_EQ(root.prefix(), "");
  EXPECT_EQ(root.namespaceURI(), "http://ns.example.com/air/application/3.1");

  // The lookup goes by local name, so settings finds the element written as m:settings.
  rt::XmlElement settings = root.child("settings");
  EXPECT_EQ(settings.name(), "m:settings");
  EXPECT_EQ(settings.prefix(), "m");
  EXPECT_EQ(settings.namespaceURI(), "urn:maker");
  // Children keep the namespace of their own prefix, or the default one in scope.
  ASSERT_EQ(settings.children("dso").size(), 2u);
  EXPECT_EQ(settings.children("urn:maker", "dso").at(0).text(), "skip");
  EXPECT_EQ(settings.children("http://ns.example.com/air/application/3.1", "dso").at(0).text(), "default ns");
  EXPECT_EQ(settings.parent().localName(), "application");

  auto attributes = settings.attributes();
  ASSERT_EQ(attributes.size(), 2u);
  EXPECT_EQ(attributes[0].name, "m:ctx");
  EXPECT_EQ(attributes[0].localName, "ctx");
  EXPECT_EQ(attributes[0].namespaceURI, "urn:maker");
  EXPECT_EQ(attributes[0].value, "desktop");
  EXPECT_EQ(attributes[1].namespaceURI, "") << "an attribute without prefix is in no namespace";
  // Namespace declarations can also be read as plain attributes under their full name.
  EXPECT_EQ(root.attribute("xmlns:m"), "urn:maker");
  EXPECT_EQ(root.attribute("missing"), std::nullopt);
}

TEST(Xml, TextContentAndMissingElements) {
  auto root = rt::XmlDocument::parse(kDescriptor).root();
  EXPECT_EQ(root.child("id").text(), "com.example.skyrend");
  EXPECT_EQ(root.child("initialWindow").child("renderMode").text(), "direct");
  auto texts = root.child("description").children("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text(), "Fly & fight");
  // The xml prefix is bound by the XML standard itself and needs no declaration in the document.
  EXPECT_EQ(texts[0].attributes().at(0).namespaceURI, "http://www.w3.org/XML/1998/namespace");
  EXPECT_EQ(texts[1].text(), "Fliegen <und> k\xc3\xa4mpfen");
  // The text of a parent joins the text of its children, and the white space that indents them is
  // left out.
  EXPECT_EQ(root.child("description").text(), "Fly & fightFliegen <und> k\xc3\xa4mpfen");

  // The second child() is called on an element that was not found, so chained lookups need no
  // check in between.
  rt::XmlElement missing = root.child("nothing").child("deeper");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.text(), "");
  EXPECT_TRUE(missing.children().empty());
  EXPECT_FALSE(root.parent());
}

// The settings reader rewrites the document as text to drop its namespaces, then reads it again.
TEST(Xml, WrittenBackAsTextItParsesToTheSameDocument) {
  auto doc = rt::XmlDocument::parse(kDescriptor);
  std::string text = doc.toString();
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>")) << text;
  auto again = rt::XmlDocument::parse(text);
  // Writing is stable: what was written, read and written again is the same text.
  EXPECT_EQ(again.toString(), text);
  EXPECT_EQ(again.root().child("description").children("text").at(1).text(), "Fliegen <und> k\xc3\xa4mpfen");

  // The order matters. First xmlns:m= becomes ns:m=, so that nothing declares a namespace any
  // more, then ns:m= becomes ns=, and last the remaining prefixes go, as in m:settings. Were the
  // first step left out, the second would turn xmlns:m= into xmlns=, a default namespace.
  std::string stripped = std::regex_replace(text, std::regex("xmlns", std::regex::icase), "ns");
  stripped = std::regex_replace(stripped, std::regex("ns:[a-z]+", std::regex::icase), "ns");
  stripped = std::regex_replace(stripped, std::regex("[a-z]+:", std::regex::icase), "");
  auto plain = rt::XmlDocument::parse(stripped).root();
  EXPECT_EQ(plain.namespaceURI(), "");
  // Without prefixes both dso elements have the same name, and child() returns the first, which
  // was m:dso.
  EXPECT_EQ(plain.child("settings").child("dso").text(), "skip");

  EXPECT_EQ(doc.root().child("initialWindow").toString(), "<initialWindow>\n  <renderMode>direct</renderMode>\n</initialWindow>\n");
}

TEST(Xml, MalformedTextIsATypeError) {
  // The list covers text without a root element, tags left open or closed by another name, an
  // unquoted attribute value, and two roots.
  for (const char* text : {"", "   ", "<a>", "<a></b>", "<a x=1/>", "text only", "<a/><b/>"}) {
    try {
      rt::XmlDocument::parse(text);
      ADD_FAILURE() << "parsed: " << text;
    } catch (const rt::TypeError& e) {
      EXPECT_EQ(e.errorID(), 1090) << text;
    }
  }
}

// The innermost x lets the caller see that parsing reached the deepest level.
std::string nestedElements(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  text += "x";
  for (int i = 0; i < depth; ++i) text += "</e>";
  return text;
}

TEST(Xml, NestingPastTheLimitIsATypeError) {
  // A document exactly at the limit still parses, so the first depth refused is one more.
  EXPECT_EQ(rt::XmlDocument::parse(nestedElements(rt::kMaxXmlDepth)).root().text(), "x");
  for (int depth : {rt::kMaxXmlDepth + 1, 50000}) {
    try {
      rt::XmlDocument::parse(nestedElements(depth));
      ADD_FAILURE() << "parsed " << depth << " levels";
    } catch (const rt::TypeError& e) {
      EXPECT_EQ(e.errorID(), 1090);
      // Malformed text has the same error id, so the message is what shows that depth was the
      // reason.
      EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
