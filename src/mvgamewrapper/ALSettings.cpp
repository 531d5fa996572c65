#include "mvgamewrapper/ALSettings.h"

#include <algorithm>
#include <map>
#include <regex>

#include <pugixml.hpp>

#include "mvgamewrapper/SettingsText.h"
#include "rt/value/Error.h"

namespace morvane::mvgamewrapper {
namespace {

struct Settings {
  std::string applicationId;
  std::string renderMode;
  std::map<std::string, std::string, std::less<>> values;
};

Settings& settings() {
  static Settings s;
  return s;
}

}  // namespace

std::string ALSettings::stripXMLNamespaces(std::string_view descriptor) {
  static const std::regex declaration("xmlns", std::regex::icase);
  static const std::regex declaredPrefix("ns:[a-z]+", std::regex::icase);
  static const std::regex prefix("[a-z]+:", std::regex::icase);
  auto strip = [](std::string tag) {
    tag = std::regex_replace(tag, declaration, "ns");
    tag = std::regex_replace(tag, declaredPrefix, "ns");
    return std::regex_replace(tag, prefix, "");
  };
  // Only tags are rewritten: a setting's text such as "Time: 10" or "http://..." keeps its words.
  std::string text;
  std::size_t at = 0;
  while (at < descriptor.size()) {
    std::size_t open = descriptor.find('<', at);
    text.append(descriptor.substr(at, open == std::string_view::npos ? open : open - at));
    if (open == std::string_view::npos) break;
    std::string_view rest = descriptor.substr(open);
    std::string_view verbatimEnd = rest.starts_with("<!--")        ? "-->"
                                   : rest.starts_with("<![CDATA[") ? "]]>"
                                   : rest.starts_with("<?")        ? "?>"
                                                                   : "";
    if (!verbatimEnd.empty()) {
      std::size_t end = rest.find(verbatimEnd);
      std::size_t length = end == std::string_view::npos ? rest.size() : end + verbatimEnd.size();
      text.append(rest.substr(0, length));
      at = open + length;
      continue;
    }
    std::size_t end = 1;
    for (char quote = 0; end < rest.size() && (quote || rest[end] != '>'); ++end) {
      if (quote && rest[end] == quote) quote = 0;
      else if (!quote && (rest[end] == '"' || rest[end] == '\'')) quote = rest[end];
    }
    end = std::min(end + 1, rest.size());
    text.append(strip(std::string(rest.substr(0, end))));
    at = open + end;
  }
  return text;
}

void ALSettings::loadXML(std::string_view descriptor) {
  std::string text = stripXMLNamespaces(descriptor);
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw rt::Error(std::string("Application descriptor is not well-formed: ") + parsed.description());
  Settings fresh;
  pugi::xml_node root = doc.document_element();
  fresh.applicationId = root.child("id").text().get();
  fresh.renderMode = root.child("initialWindow").child("renderMode").text().get();
  for (pugi::xml_node item : root.child("description").children("text"))
    fresh.values[item.attribute("lang").value()] = item.text().get();
  settings() = std::move(fresh);
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) {
  const auto& values = settings().values;
  auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view name) {
  auto value = getSetting(key);
  if (!value) return std::nullopt;
  for (const auto& item : splitText(*value, ";")) {
    NameValue pair = parseNameValue(item);
    if (pair.name == name) return pair.value;
  }
  return std::nullopt;
}

bool ALSettings::is(std::string_view key, std::string_view value) {
  auto setting = getSetting(key);
  return setting && *setting == value;
}

const std::string& ALSettings::applicationId() { return settings().applicationId; }
const std::string& ALSettings::renderMode() { return settings().renderMode; }

}  // namespace morvane::mvgamewrapper
