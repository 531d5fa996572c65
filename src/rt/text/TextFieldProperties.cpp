// The text field's properties and methods by name, for code that reaches objects by text.
#include <optional>

#include "rt/text/TextField.h"

namespace rt {
namespace {

// One named property. The accessors are plain function pointers, which the lambdas of the table
// convert to because they capture nothing; a lambda with captures would not compile here.
struct Property {
  const char* name;
  Value (*get)(const TextField&);
  void (*set)(TextField&, const Value&);  // nullptr: read-only
};

// Keeps "no value" apart from text: a none value becomes nullopt, so assigning none to restrict
// clears the pattern, while any other value, an empty string included, becomes the pattern as a
// string.
std::optional<std::string> optionalText(const Value& v) {
  if (v.isNone()) return std::nullopt;
  return v.toString();
}

// The setters convert the loose Value to the type the C++ setter takes and then call that setter,
// so its checks, clamping and redraws apply to access by name as well: a border colour of
// 0xFF336699 is stored as 0x336699. Names must be unique, because the search stops at the first
// match. A new property needs only a row here, since reading, writing and the existence test all
// use this table.
const Property kProperties[] = {
    {"text", [](const TextField& f) -> Value { return f.text(); }, [](TextField& f, const Value& v) { f.setText(v.toString()); }},
    {"htmlText", [](const TextField& f) -> Value { return f.htmlText(); }, [](TextField& f, const Value& v) { f.setHtmlText(v.toString()); }},
    {"length", [](const TextField& f) -> Value { return f.length(); }, nullptr},
    {"width", [](const TextField& f) -> Value { return f.width(); }, [](TextField& f, const Value& v) { f.setWidth(v.toNumber()); }},
    {"height", [](const TextField& f) -> Value { return f.height(); }, [](TextField& f, const Value& v) { f.setHeight(v.toNumber()); }},
    {"textWidth", [](const TextField& f) -> Value { return f.textWidth(); }, nullptr},
    {"textHeight", [](const TextField& f) -> Value { return f.textHeight(); }, nullptr},
    {"numLines", [](const TextField& f) -> Value { return f.numLines(); }, nullptr},
    {"wordWrap", [](const TextField& f) -> Value { return f.wordWrap(); }, [](TextField& f, const Value& v) { f.setWordWrap(v.truthy()); }},
    {"multiline", [](const TextField& f) -> Value { return f.multiline(); }, [](TextField& f, const Value& v) { f.setMultiline(v.truthy()); }},
    {"autoSize", [](const TextField& f) -> Value { return f.autoSize(); }, [](TextField& f, const Value& v) { f.setAutoSize(v.toString()); }},
    {"scrollV", [](const TextField& f) -> Value { return f.scrollV(); }, [](TextField& f, const Value& v) { f.setScrollV(v.toInt()); }},
    {"maxScrollV", [](const TextField& f) -> Value { return f.maxScrollV(); }, nullptr},
    {"bottomScrollV", [](const TextField& f) -> Value { return f.bottomScrollV(); }, nullptr},
    {"textColor", [](const TextField& f) -> Value { return f.textColor(); }, [](TextField& f, const Value& v) { f.setTextColor(v.toUInt()); }},
    {"border", [](const TextField& f) -> Value { return f.border(); }, [](TextField& f, const Value& v) { f.setBorder(v.truthy()); }},
    {"borderColor", [](const TextField& f) -> Value { return f.borderColor(); }, [](TextField& f, const Value& v) { f.setBorderColor(v.toUInt()); }},
    {"background", [](const TextField& f) -> Value { return f.background(); }, [](TextField& f, const Value& v) { f.setBackground(v.truthy()); }},
    {"backgroundColor", [](const TextField& f) -> Value { return f.backgroundColor(); }, [](TextField& f, const Value& v) { f.setBackgroundColor(v.toUInt()); }},
    {"embedFonts", [](const TextField& f) -> Value { return f.embedFonts(); }, [](TextField& f, const Value& v) { f.setEmbedFonts(v.truthy()); }},
    {"antiAliasType", [](const TextField& f) -> Value { return f.antiAliasType(); }, [](TextField& f, const Value& v) { f.setAntiAliasType(v.toString()); }},
    {"type", [](const TextField& f) -> Value { return f.type(); }, [](TextField& f, const Value& v) { f.setType(v.toString()); }},
    {"selectable", [](const TextField& f) -> Value { return f.selectable(); }, [](TextField& f, const Value& v) { f.setSelectable(v.truthy()); }},
    {"maxChars", [](const TextField& f) -> Value { return f.maxChars(); }, [](TextField& f, const Value& v) { f.setMaxChars(v.toInt()); }},
    {"restrict", [](const TextField& f) -> Value { return f.restrict() ? Value(*f.restrict()) : Value(); }, [](TextField& f, const Value& v) { f.setRestrict(optionalText(v)); }},
    {"scrollH", [](const TextField& f) -> Value { return f.scrollH(); }, nullptr},
    {"caretIndex", [](const TextField& f) -> Value { return f.caretIndex(); }, nullptr},
    {"selectionBeginIndex", [](const TextField& f) -> Value { return f.selectionBeginIndex(); }, nullptr},
    {"selectionEndIndex", [](const TextField& f) -> Value { return f.selectionEndIndex(); }, nullptr},
};

// Compares the characters of the names in table order; nullptr means the field itself adds no such
// property. The result points into a constant table that lives as long as the program, so nobody
// frees it.
const Property* find(const std::string& name) {
  for (const Property& p : kProperties)
    if (name == p.name) return &p;
  return nullptr;
}

}  // namespace

// The table is asked first, so a row hides a base class property of the same name; other names go
// on to the base class.
Value TextField::getProperty(const std::string& name) const {
  if (const Property* p = find(name)) return p->get(*this);
  return InteractiveObject::getProperty(name);
}

void TextField::setProperty(const std::string& name, const Value& value) {
  const Property* p = find(name);
  // A row without a setter falls through just like an unknown name, so writing "numLines" ends in
  // the base class and this table changes nothing.
  if (p && p->set) return p->set(*this, value);
  InteractiveObject::setProperty(name, value);
}

// Read-only rows count too: "length" exists although the table cannot set it.
bool TextField::hasProperty(const std::string& name) const { return find(name) || InteractiveObject::hasProperty(name); }

Value TextField::callMethod(const std::string& name, const Args& args) {
  // Missing arguments do not fail: text defaults to the empty string and an index to 0. Calling
  // setSelection with the single argument 5 therefore runs setSelection(5, 0). Surplus arguments
  // are ignored.
  auto text = [&](size_t i) { return i < args.size() ? args[i].toString() : std::string(); };
  auto index = [&](size_t i) { return i < args.size() ? args[i].toInt() : 0; };
  // The method returns nothing, so the comma expression makes the call first and then yields an
  // empty Value as the result.
  if (name == "appendText") return appendText(text(0)), Value();
  if (name == "replaceText") return replaceText(index(0), index(1), text(2)), Value();
  if (name == "replaceSelectedText") return replaceSelectedText(text(0)), Value();
  if (name == "setSelection") return setSelection(index(0), index(1)), Value();
  return InteractiveObject::callMethod(name, args);
}

}  // namespace rt
