/*
 * Reads an XML application descriptor into one process-wide set of settings and answers lookups
 * from it. loadXML() strips namespace prefixes, parses, checks the nesting depth and fills a fresh
 * set, which replaces the old one only as the last step. A failed load therefore leaves the
 * earlier settings in force. Before the first load, lookups by key find nothing.
 */
#include "mvgamewrapper/ALSettings.h"

#include <algorithm>
#include <map>

#include <pugixml.hpp>

#include "mvgamewrapper/SettingsText.h"
#include "rt/data/Xml.h"
#include "rt/value/Error.h"

namespace morvane::mvgamewrapper {
namespace {

struct Settings {
  std::string applicationId;
  std::string renderMode;
  // The transparent comparator lets find() take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> values;
};

Settings& settings() {
  static Settings s;
  return s;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether the text holds the lower-case word at `at`, letters compared in any case.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  // The subtraction cannot wrap, because callers pass a position inside the text.
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = text[at + i];
    // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61). It is limited to letters because it would
    // change other characters too, such as '@' into '`'.
    if (isLetter(c)) c = char(c | 0x20);
    if (c != word[i]) return false;
  }
  return true;
}

// One tag with its namespaces stripped, in three passes of one scan each: every "xmlns"
// (any case) becomes "ns", then "ns:" and the letters after it become "ns", then every run
// of letters ending in ':' goes.
std::string stripTag(std::string_view tag) {
  // Example: <a xmlns:fx="u"> becomes <a ns:fx="u">, then <a ns="u">. The second pass must come
  // before the third, which would otherwise drop "ns:" and leave an attribute named fx.
  std::string declared;
  for (std::size_t i = 0; i < tag.size();) {
    if (startsWithNoCase(tag, i, "xmlns")) {
      declared += "ns";
      i += 5;
    } else {
      declared += tag[i++];
    }
  }
  std::string named;
  for (std::size_t i = 0; i < declared.size();) {
    if (startsWithNoCase(declared, i, "ns:") && i + 3 < declared.size() && isLetter(declared[i + 3])) {
      named += "ns";
      for (i += 3; i < declared.size() && isLetter(declared[i]);) ++i;
    } else {
      named += declared[i++];
    }
  }
  std::string bare;
  for (std::size_t i = 0; i < named.size();) {
    std::size_t end = i;
    while (end < named.size() && isLetter(named[end])) ++end;
    if (end == i) {
      bare += named[i++];
    } else if (end < named.size() && named[end] == ':') {
      i = end + 1;
    } else {
      bare.append(named, i, end - i);
      i = end;
    }
  }
  return bare;
}

}  // namespace

std::string ALSettings::stripXMLNamespaces(std::string_view descriptor) {
  // Only tags are rewritten: a setting's text such as "Time: 10" or "http://..." keeps its words.
  std::string text;
  std::size_t at = 0;
  while (at < descriptor.size()) {
    std::size_t open = descriptor.find('<', at);
    text.append(descriptor.substr(at, open == std::string_view::npos ? open : open - at));
    if (open == std::string_view::npos) break;
    std::string_view rest = descriptor.substr(open);
    // Comments, CDATA and processing instructions are recognised first because a '>' or a quote
    // inside them does not have its meaning in a tag.
    std::string_view verbatimEnd = rest.starts_with("<!--")        ? "-->"
                                   : rest.starts_with("<![CDATA[") ? "]]>"
                                   : rest.starts_with("<?")        ? "?>"
                                                                   : "";
    if (!verbatimEnd.empty()) {
      std::size_t end = rest.find(verbatimEnd);
      // Without a closing mark, everything up to the end of the input is copied unchanged.
      std::size_t length = end == std::string_view::npos ? rest.size() : end + verbatimEnd.size();
      text.append(rest.substr(0, length));
      at = open + length;
      continue;
    }
    std::size_t end = 1;
    // Tracks the open quote so that a '>' inside a value does not end the tag: <a b="x>y"> is
    // taken whole. The other kind of quote inside a value is ignored.
    for (char quote = 0; end < rest.size() && (quote || rest[end] != '>'); ++end) {
      if (quote && rest[end] == quote) quote = 0;
      else if (!quote && (rest[end] == '"' || rest[end] == '\'')) quote = rest[end];
    }
    // Steps past the '>' to include it; the limit matters for an unclosed tag, where the scan has
    // already stopped at the end of the input.
    end = std::min(end + 1, rest.size());
    text.append(stripTag(rest.substr(0, end)));
    at = open + end;
  }
  return text;
}

void ALSettings::loadXML(std::string_view descriptor) {
  std::string text = stripXMLNamespaces(descriptor);
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw rt::Error(std::string("Application descriptor is not well-formed: ") + parsed.description());
  if (rt::nestsTooDeeply(doc)) throw rt::Error("Application descriptor is not well-formed: elements nested too deeply");
  Settings fresh;
  pugi::xml_node root = doc.document_element();
  // pugixml returns empty nodes for missing elements, so an absent id or render mode reads as
  // empty text and is no error.
  fresh.applicationId = root.child("id").text().get();
  fresh.renderMode = root.child("initialWindow").child("renderMode").text().get();
  // When two texts share a language key, the later one wins.
  for (pugi::xml_node item : root.child("description").children("text"))
    fresh.values[item.attribute("lang").value()] = item.text().get();
  settings() = std::move(fresh);
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) {
  const auto& values = settings().values;
  auto found = values.find(key);
  // An absent key gives nullopt, while a key with empty text gives an empty string, so has() is
  // true for the latter.
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view name) {
  auto value = getSetting(key);
  if (!value) return std::nullopt;
  for (const auto& item : splitText(*value, ";")) {
    NameValue pair = parseNameValue(item);
    // The first item with the name wins; later ones are never reached.
    if (pair.name == name) return pair.value;
  }
  return std::nullopt;
}

bool ALSettings::is(std::string_view key, std::string_view value) {
  auto setting = getSetting(key);
  // An absent key matches no value, not even an empty one. Case counts: "True" is not "true".
  return setting && *setting == value;
}

// The reference stays valid for the whole run, but its text changes with the next successful
// loadXML().
const std::string& ALSettings::applicationId() { return settings().applicationId; }
const std::string& ALSettings::renderMode() { return settings().renderMode; }

}  // namespace morvane::mvgamewrapper
