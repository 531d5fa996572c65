#pragma once
// Reading XML documents with namespaces: elements by local name, prefix and namespace URI,
// attributes, children by name, text content, and the document or an element written back
// as text. Elements are light handles that keep their document alive.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace rt {

struct XmlAttribute {
  std::string name;  // as written: "xlink:href"
  std::string localName;
  std::string prefix;
  std::string namespaceURI;  // an attribute without prefix is in no namespace
  std::string value;
};

class XmlElement {
 public:
  // A missing element: false, empty names and text, no children.
  XmlElement() = default;
  explicit operator bool() const { return node_ != nullptr; }

  std::string name() const;  // as written: "ns:text"
  std::string localName() const;
  std::string prefix() const;
  // The URI bound to the element's prefix (or the default namespace) where it stands; "" for none.
  std::string namespaceURI() const;

  // The value of the attribute of that written name ("lang", "xmlns:ns"); none when absent.
  std::optional<std::string> attribute(std::string_view name) const;
  // The attributes in document order, namespace declarations left out.
  std::vector<XmlAttribute> attributes() const;

  // Element children in document order: all of them, or those of one local name
  // (in any namespace), or those of one local name in one namespace.
  std::vector<XmlElement> children() const;
  std::vector<XmlElement> children(std::string_view localName) const;
  std::vector<XmlElement> children(std::string_view namespaceURI, std::string_view localName) const;
  // The first child element of that local name, or a missing element.
  XmlElement child(std::string_view localName) const;
  XmlElement parent() const;

  // All the text inside the element (its own and its descendants'), in document order.
  std::string text() const;
  // The element and everything in it as XML text.
  std::string toString() const;

 private:
  friend class XmlDocument;
  XmlElement(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
      : document_(std::move(document)), node_(node) {}
  std::string lookupNamespace(std::string_view prefix) const;

  std::shared_ptr<pugi::xml_document> document_;
  pugi::xml_node_struct* node_ = nullptr;
};

// Elements nested deeper than this make a document unreadable.
inline constexpr int kMaxXmlDepth = 512;
// Whether a parsed document nests elements deeper than kMaxXmlDepth.
bool nestsTooDeeply(const pugi::xml_document& document);

class XmlDocument {
 public:
  // A UTF-8 byte-order mark is accepted. Throws rt::TypeError (1090) when the text is not
  // well-formed XML or nests deeper than kMaxXmlDepth.
  static XmlDocument parse(std::string_view text);

  XmlElement root() const;
  // The whole document as text, the XML declaration kept when it had one.
  std::string toString() const;

 private:
  std::shared_ptr<pugi::xml_document> document_;
};

}  // namespace rt
