/*
 * Wraps a pugixml tree in handles that share ownership of the document and point at one node.
 * XmlDocument::parse checks depth and root count before handing out a document, and elements are
 * then reached from root(). Names are split and namespaces looked up on each call, not stored.
 * Queries on a missing element return empty results, so lookups can be chained without checks
 * between them.
 */
#include "rt/data/Xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "rt/data/ByteOrderMark.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// "svg:rect" gives "svg" and "rect"; a name without a colon gets an empty prefix. Both views point
// into the caller's text, which must outlive them.
std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
  std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return {{}, name};
  return {name.substr(0, colon), name.substr(colon + 1)};
}

bool isDeclaration(std::string_view attributeName) {
  return attributeName == "xmlns" || attributeName.starts_with("xmlns:");
}

// Gathers plain text and CDATA in the order walked, so a holding x, then b holding y, then CDATA z
// gives "xyz".
struct TextCollector : pugi::xml_tree_walker {
  std::string text;
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return true;
  }
};

// pugixml parses and walks without recursion; the limit keeps deep documents from the code
// that reads them element by element.
struct DepthProbe : pugi::xml_tree_walker {
  bool tooDeep = false;
  bool for_each(pugi::xml_node& node) override {
    // pugixml counts the root element as depth 0, so 512 nested levels pass and the 513th trips
    // this. Returning false ends the walk, which keeps a later node from resetting the flag.
    tooDeep = node.type() == pugi::node_element && depth() >= kMaxXmlDepth;
    return !tooDeep;
  }
};

std::string write(const pugi::xml_node& node, unsigned flags) {
  std::ostringstream out;
  node.print(out, "  ", flags, pugi::encoding_utf8);
  return std::move(out).str();
}

}  // namespace

bool nestsTooDeeply(const pugi::xml_document& document) {
  DepthProbe probe;
  // Copies only the node handle, not the tree, because traverse cannot be called on a const
  // document.
  pugi::xml_node top = document;
  top.traverse(probe);
  return probe.tooDeep;
}

std::string XmlElement::name() const { return node_ ? pugi::xml_node(node_).name() : ""; }

// The string from name() lives until the end of this expression, so the view into it is copied in
// time.
std::string XmlElement::localName() const { return std::string(splitName(name()).second); }

std::string XmlElement::prefix() const { return std::string(splitName(name()).first); }

std::string XmlElement::namespaceURI() const { return node_ ? lookupNamespace(splitName(name()).first) : ""; }

std::string XmlElement::lookupNamespace(std::string_view prefix) const {
  if (prefix == "xml") return std::string(kXmlNamespace);
  std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
  // Starts at the element itself and climbs, so the nearest declaration wins. An empty xmlns=""
  // also ends the search and gives no namespace; so does a prefix declared nowhere.
  for (pugi::xml_node n(node_); n; n = n.parent()) {
    if (pugi::xml_attribute a = n.attribute(declaration.c_str())) return a.value();
  }
  return {};
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  pugi::xml_attribute a = pugi::xml_node(node_).attribute(std::string(name).c_str());
  if (!a) return std::nullopt;
  return std::string(a.value());
}

std::vector<XmlAttribute> XmlElement::attributes() const {
  std::vector<XmlAttribute> result;
  if (!node_) return result;
  for (pugi::xml_attribute a : pugi::xml_node(node_).attributes()) {
    if (isDeclaration(a.name())) continue;
    // These views point at the name stored in the document, so they stay valid through the loop
    // body.
    auto [prefix, local] = splitName(a.name());
    result.push_back({a.name(), std::string(local), std::string(prefix), prefix.empty() ? "" : lookupNamespace(prefix), a.value()});
  }
  return result;
}

std::vector<XmlElement> XmlElement::children() const {
  std::vector<XmlElement> result;
  if (!node_) return result;
  for (pugi::xml_node n : pugi::xml_node(node_).children())
    if (n.type() == pugi::node_element) result.push_back(XmlElement(document_, n.internal_object()));
  return result;
}

std::vector<XmlElement> XmlElement::children(std::string_view localName) const {
  std::vector<XmlElement> result;
  for (auto& child : children())
    if (child.localName() == localName) result.push_back(child);
  return result;
}

std::vector<XmlElement> XmlElement::children(std::string_view namespaceURI, std::string_view localName) const {
  std::vector<XmlElement> result;
  for (auto& child : children(localName))
    if (child.namespaceURI() == namespaceURI) result.push_back(child);
  return result;
}

// Collects every match before taking the first, so in a loop over many children it is cheaper to
// call children(localName) once.
XmlElement XmlElement::child(std::string_view localName) const {
  auto matching = children(localName);
  return matching.empty() ? XmlElement() : matching.front();
}

XmlElement XmlElement::parent() const {
  if (!node_) return {};
  pugi::xml_node up = pugi::xml_node(node_).parent();
  // The root's parent is the document node, which is not an element, so climbing ends with a
  // missing element.
  if (up.type() != pugi::node_element) return {};
  return XmlElement(document_, up.internal_object());
}

std::string XmlElement::text() const {
  if (!node_) return {};
  TextCollector collector;
  pugi::xml_node(node_).traverse(collector);
  return collector.text;
}

std::string XmlElement::toString() const { return node_ ? write(pugi::xml_node(node_), pugi::format_default) : ""; }

XmlDocument XmlDocument::parse(std::string_view text) {
  text = withoutByteOrderMark(text);
  auto document = std::make_shared<pugi::xml_document>();
  // load_buffer copies the text, so the caller's buffer may go afterwards. The encoding is fixed
  // to UTF-8, and the extra flag keeps the XML declaration as a node for toString. Error offsets
  // count from after a skipped byte-order mark.
  pugi::xml_parse_result parsed =
      document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!parsed) throw TypeError(std::string("XML parser failure: ") + parsed.description() + " at offset " +
                                   std::to_string(parsed.offset), 1090);
  if (nestsTooDeeply(*document)) throw TypeError("XML parser failure: elements nested too deeply", 1090);
  int roots = 0;
  // pugixml accepts several top-level elements, so they are counted here: two siblings such as a
  // and b give 2 and are refused.
  for (pugi::xml_node n : document->children()) roots += n.type() == pugi::node_element;
  if (roots != 1) throw TypeError("XML parser failure: a document has exactly one root element", 1090);
  XmlDocument result;
  result.document_ = std::move(document);
  return result;
}

// Needs a document made by parse; a default-built one has no tree to dereference.
XmlElement XmlDocument::root() const { return XmlElement(document_, document_->document_element().internal_object()); }

std::string XmlDocument::toString() const { return write(*document_, pugi::format_default | pugi::format_no_declaration); }

}  // namespace rt
