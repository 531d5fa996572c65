/*
 * Converts between a small HTML subset and StyledText. parseHtmlText() scans the markup once,
 * collecting text in a buffer and appending it to the output when the format is about to change; a
 * stack remembers the format to restore at a closing tag. toHtmlText() goes the other way,
 * splitting the text into runs of equal format and wrapping each in tags for its differences from
 * the base format. Malformed markup is kept as text or skipped, not reported as an error.
 */
#include "rt/text/HtmlText.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "rt/text/Utf8.h"

namespace rt {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Tag {
  std::string name;  // lower case, without the "/"
  bool closing = false;
  std::map<std::string, std::string> attributes;  // lower-case names
};

// Parses the inside of "<...>".
Tag parseTag(std::string_view inside) {
  Tag tag;
  size_t i = 0;
  auto skipSpace = [&] {
    while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
  };
  skipSpace();
  if (i < inside.size() && inside[i] == '/') tag.closing = true, ++i;
  size_t start = i;
  while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i])) && inside[i] != '/') ++i;
  tag.name = lower(inside.substr(start, i - start));
  for (;;) {
    skipSpace();
    // A '/' where a name would start ends the tag, as in "<br />".
    if (i >= inside.size() || inside[i] == '/') break;
    start = i;
    while (i < inside.size() && inside[i] != '=' && !std::isspace(static_cast<unsigned char>(inside[i]))) ++i;
    std::string name = lower(inside.substr(start, i - start));
    skipSpace();
    std::string value;
    if (i < inside.size() && inside[i] == '=') {
      ++i;
      skipSpace();
      // Zero means no quotes: the value then runs to the next space, while a quoted one may
      // contain spaces.
      char quote = i < inside.size() && (inside[i] == '"' || inside[i] == '\'') ? inside[i++] : 0;
      start = i;
      while (i < inside.size() && (quote ? inside[i] != quote : !std::isspace(static_cast<unsigned char>(inside[i])))) ++i;
      value = std::string(inside.substr(start, i - start));
      if (quote && i < inside.size()) ++i;
    }
    // Only a '=' with no name before it gets here; its value is dropped.
    if (name.empty()) {
      ++i;
      continue;
    }
    // A repeated attribute keeps its last value.
    tag.attributes[name] = value;
  }
  return tag;
}

// The character an entity (without & and ;) stands for; 0 when unknown.
char32_t entity(std::string_view name) {
  static const std::map<std::string, char32_t, std::less<>> named = {
      {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}};
  if (auto hit = named.find(name); hit != named.end()) return hit->second;
  if (name.size() > 1 && name[0] == '#') {
    // Both "#65" and "#x41" give 'A'.
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::string digits(name.substr(hex ? 2 : 1));
    // Eight digits fit an unsigned long whatever its width, so strtoul cannot overflow.
    if (digits.empty() || digits.size() > 8) return 0;
    char* end = nullptr;
    unsigned long v = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
    // Leftover characters, zero and values past the last code point count as unknown, so the
    // caller keeps the text as written.
    if (*end || v == 0 || v > 0x10FFFF) return 0;
    return char32_t(v);
  }
  return 0;
}

// Reads the leading number and ignores what follows, so "12px" gives 12; text without one gives
// nullopt, which leaves the format's value alone.
std::optional<double> number(const std::map<std::string, std::string>& attrs, const char* name) {
  auto hit = attrs.find(name);
  if (hit == attrs.end() || hit->second.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(hit->second.c_str(), &end);
  if (end == hit->second.c_str()) return std::nullopt;
  return v;
}

// Applies one opening tag to the current format; false for tags that change no format.
bool applyTag(const Tag& tag, CharFormat& f) {
  const auto& a = tag.attributes;
  if (tag.name == "b" || tag.name == "strong") return f.bold = true, true;
  if (tag.name == "i" || tag.name == "em") return f.italic = true, true;
  if (tag.name == "u") return f.underline = true, true;
  if (tag.name == "font") {
    if (auto face = a.find("face"); face != a.end() && !face->second.empty()) f.font = face->second;
    if (auto size = number(a, "size")) {
      char sign = a.at("size").front();
      // strtod has kept the sign, so adding serves both: from 12, "+2" gives 14 and "-2" gives 10.
      f.size = sign == '+' || sign == '-' ? f.size + *size : *size;  // "+2" is relative
    }
    // Only a '#' and six more characters are taken; another length leaves the colour unchanged.
    if (auto color = a.find("color"); color != a.end() && color->second.size() == 7 && color->second[0] == '#')
      f.color = std::uint32_t(std::strtoul(color->second.c_str() + 1, nullptr, 16)) & 0xFFFFFF;
    return true;
  }
  if (tag.name == "p") {
    if (auto align = a.find("align"); align != a.end()) {
      std::string word = lower(align->second);
      // Checked first so that parseTextAlign only sees these four words.
      if (word == "left" || word == "center" || word == "right" || word == "justify") f.align = parseTextAlign(word);
    }
    // True even without an align, so the tag gets a stack entry for its closing tag.
    return true;
  }
  if (tag.name == "textformat") {
    if (auto v = number(a, "leading")) f.leading = *v;
    if (auto v = number(a, "leftmargin")) f.leftMargin = *v;
    if (auto v = number(a, "rightmargin")) f.rightMargin = *v;
    if (auto v = number(a, "indent")) f.indent = *v;
    return true;
  }
  return false;
}

}  // namespace

void parseHtmlText(std::string_view html, const CharFormat& base, StyledText& out) {
  out.clear();
  struct Open {
    std::string name;
    CharFormat previous;
  };
  std::vector<Open> stack;
  CharFormat current = base;
  std::string pending;  // UTF-8 text in `current`
  // Must run before current changes, because the pending text takes the format that holds at the
  // time of the call.
  auto flush = [&] {
    if (!pending.empty()) out.append(utf8ToCodePoints(pending), current);
    pending.clear();
  };

  size_t i = 0;
  while (i < html.size()) {
    char c = html[i];
    if (c == '<') {
      size_t close = html.find('>', i);
      if (close == std::string_view::npos) {
        // An unclosed '<' makes the rest of the input plain text.
        pending.append(html.substr(i));
        break;
      }
      Tag tag = parseTag(html.substr(i + 1, close - i - 1));
      i = close + 1;
      if (tag.name == "br") {
        pending.push_back('\n');
        continue;
      }
      if (tag.closing) {
        // Close up to the matching tag; a stray closing tag changes nothing.
        for (size_t k = stack.size(); k-- > 0;) {
          if (stack[k].name != tag.name) continue;
          flush();
          // Inner tags still open are dropped with it: after "<b><i>x</b>y", y is back in the base
          // format.
          current = stack[k].previous;
          stack.resize(k);
          break;
        }
        continue;
      }
      // A new paragraph starts on a new line.
      if (tag.name == "p" && (out.length() > 0 || !pending.empty())) pending.push_back('\n');
      CharFormat next = current;
      // Unknown tags are skipped without a stack entry; their text stays and their closing tags
      // match nothing.
      if (!applyTag(tag, next)) continue;
      flush();
      stack.push_back({tag.name, current});
      current = next;
      continue;
    }
    if (c == '&') {
      size_t semi = html.find(';', i);
      // The longest name looked at has 9 characters, so a bare '&' far from a ';' stays text.
      char32_t ch = semi != std::string_view::npos && semi - i <= 10 ? entity(html.substr(i + 1, semi - i - 1)) : 0;
      if (ch) {
        appendUtf8(pending, ch);
        i = semi + 1;
        continue;
      }
    }
    pending.push_back(c);
    ++i;
  }
  flush();
}

namespace {

std::string escape(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    switch (c) {
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'&': out += "&amp;"; break;
      case U'"': out += "&quot;"; break;
      // toHtmlText() reduces \r\n within a run to \n beforehand, so a \r left here is a break of
      // its own.
      case U'\r':
      case U'\n': out += "<br>"; break;
      default: appendUtf8(out, c);
    }
  }
  return out;
}

// The nesting order is font, b, i, u; closeTags() closes in reverse under the same conditions, so
// the two must change together.
std::string openTags(const CharFormat& f, const CharFormat& base) {
  std::string font;
  if (f.font != base.font) font += " face=\"" + f.font + "\"";
  if (f.size != base.size) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " size=\"%g\"", f.size);
    font += buf;
  }
  if (f.color != base.color) {
    char buf[32];
    // Six padded digits, so 0xFF gives "#0000FF", the length applyTag() requires.
    std::snprintf(buf, sizeof buf, " color=\"#%06X\"", f.color);
    font += buf;
  }
  std::string out;
  if (!font.empty()) out += "<font" + font + ">";
  if (f.bold && !base.bold) out += "<b>";
  if (f.italic && !base.italic) out += "<i>";
  if (f.underline && !base.underline) out += "<u>";
  return out;
}

std::string closeTags(const CharFormat& f, const CharFormat& base) {
  std::string out;
  if (f.underline && !base.underline) out += "</u>";
  if (f.italic && !base.italic) out += "</i>";
  if (f.bold && !base.bold) out += "</b>";
  if (f.font != base.font || f.size != base.size || f.color != base.color) out += "</font>";
  return out;
}

}  // namespace

std::string toHtmlText(const StyledText& text, const CharFormat& base) {
  std::string out;
  std::u32string_view chars = text.chars();
  for (int run = 0; run < text.length();) {
    int end = run + 1;
    while (end < text.length() && text.formatIdAt(end) == text.formatIdAt(run)) ++end;
    const CharFormat& f = text.formatAt(run);
    // \r\n is one break.
    std::u32string piece(chars.substr(size_t(run), size_t(end - run)));
    // Drops the \r and leaves the \n, so "a\r\nb" ends up as "a<br>b".
    for (size_t k = 0; (k = piece.find(U"\r\n", k)) != std::u32string::npos;) piece.erase(k, 1);
    out += openTags(f, base) + escape(piece) + closeTags(f, base);
    run = end;
  }
  return out;
}

}  // namespace rt
