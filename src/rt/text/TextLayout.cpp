/*
 * Splits the text at its line breaks, gives each paragraph its own Pango layout and stacks the
 * resulting lines from top to bottom. Pango shapes and wraps, while alignment, margins and leading
 * are worked out here. Drawing, caret placement and hit testing read the stored lines, so build
 * must have run before them; it leaves at least one line even for empty text. Pango counts in
 * bytes and the callers in characters, and a table per paragraph translates between them.
 */
#include "rt/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "rt/text/FontTable.h"
#include "rt/text/TextContext.h"
#include "rt/text/Utf8.h"

namespace rt {
namespace {

PangoFontDescription* fontDescription(const CharFormat& f) {
  const FontFace& face = fontTable().resolve(f.font);
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, face.family.c_str());
  // Bold only ever raises the weight: a face of 400 becomes 700, one of 900 stays 900.
  pango_font_description_set_weight(d, PangoWeight(f.bold ? std::max(face.weight, 700) : face.weight));
  pango_font_description_set_style(d, f.italic || face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // Absolute sizes are in Pango units, 1024 to the pixel, so 12 pixels become 12288. Sizes below
  // one pixel are raised to one.
  pango_font_description_set_absolute_size(d, std::max(1.0, f.size) * PANGO_SCALE);
  return d;
}

// The range is in bytes of the paragraph's UTF-8 with the end excluded. The list takes ownership
// of the attribute.
void addAttribute(PangoAttrList* list, PangoAttribute* a, int startByte, int endByte) {
  a->start_index = guint(startByte);
  a->end_index = guint(endByte);
  pango_attr_list_insert(list, a);
}

void addRunAttributes(PangoAttrList* list, const CharFormat& f, int startByte, int endByte) {
  PangoFontDescription* d = fontDescription(f);
  addAttribute(list, pango_attr_font_desc_new(d), startByte, endByte);
  // The attribute holds its own copy of the description, so this one is freed here.
  pango_font_description_free(d);
  // Times 257 spreads 8 bits over 16: 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
  auto channel = [&](int shift) { return guint16(((f.color >> shift) & 0xFF) * 257); };
  addAttribute(list, pango_attr_foreground_new(channel(16), channel(8), channel(0)), startByte, endByte);
  if (f.underline) addAttribute(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), startByte, endByte);
  if (f.letterSpacing != 0)
    addAttribute(list, pango_attr_letter_spacing_new(int(std::lround(f.letterSpacing * PANGO_SCALE))), startByte, endByte);
}

// The format a paragraph's alignment, margins and leading come from.
const CharFormat& paragraphFormat(const StyledText& text, int begin, int end, const CharFormat& emptyFormat) {
  // For an empty paragraph in the middle this is its line break. After a final break there is no
  // character left, so the one before decides.
  if (begin < text.length()) return text.formatAt(begin);
  if (begin > 0) return text.formatAt(begin - 1);
  return emptyFormat;
}

constexpr double kPango = PANGO_SCALE;

}  // namespace

TextLayout::~TextLayout() { release(); }

TextLayout::TextLayout(TextLayout&& o) noexcept { *this = std::move(o); }

// The stored line pointers stay valid, because the layouts they belong to change owner without
// being copied.
TextLayout& TextLayout::operator=(TextLayout&& o) noexcept {
  if (this == &o) return *this;
  release();
  paragraphs_ = std::move(o.paragraphs_);
  lines_ = std::move(o.lines_);
  placed_ = std::move(o.placed_);
  textWidth_ = o.textWidth_;
  textHeight_ = o.textHeight_;
  length_ = o.length_;
  // Emptied so that the source's destructor does not unref the layouts handed over.
  o.paragraphs_.clear();
  o.placed_.clear();
  return *this;
}

// The lines belong to the layouts, so the placed lines must go together with them.
void TextLayout::release() {
  for (Paragraph& p : paragraphs_) g_object_unref(p.layout);
  paragraphs_.clear();
  placed_.clear();
  lines_.clear();
}

void TextLayout::build(const StyledText& text, double areaWidth, bool wordWrap, const CharFormat& emptyFormat) {
  release();
  PangoContext* context = textPangoContext();
  const std::u32string& chars = text.chars();
  length_ = text.length();
  textWidth_ = textHeight_ = 0;
  double y = 0;

  int begin = 0;
  // Runs once for empty text and once more after a final break, so "a\n" gives two lines.
  for (;;) {
    int end = begin;
    while (end < length_ && !StyledText::isLineBreak(chars[end])) ++end;
    // "\r\n" counts as one break of two characters. In "ab\r\ncd" the first paragraph ends at 2
    // and the next begins at 4.
    int breakLength = end == length_ ? 0 : (chars[end] == U'\r' && end + 1 < length_ && chars[end + 1] == U'\n') ? 2 : 1;
    const CharFormat& pf = paragraphFormat(text, begin, end, emptyFormat);

    Paragraph p;
    p.begin = begin;
    p.firstLine = int(lines_.size());
    std::string utf8;
    for (int i = begin; i < end; ++i) {
      p.byteOfChar.push_back(int(utf8.size()));
      appendUtf8(utf8, chars[i]);
    }
    // The extra entry lets the end of the text be looked up like a character: "aé" gives 0, 1, 3.
    p.byteOfChar.push_back(int(utf8.size()));

    p.layout = pango_layout_new(context);
    pango_layout_set_text(p.layout, utf8.c_str(), int(utf8.size()));
    // Gives an empty paragraph its line height, as it has no runs to carry a font.
    PangoFontDescription* base = fontDescription(pf);
    pango_layout_set_font_description(p.layout, base);
    pango_font_description_free(base);
    PangoAttrList* attrs = pango_attr_list_new();
    for (int run = begin; run < end;) {
      int runEnd = run + 1;
      while (runEnd < end && text.formatIdAt(runEnd) == text.formatIdAt(run)) ++runEnd;
      addRunAttributes(attrs, text.formatAt(run), p.byteOfChar[run - begin], p.byteOfChar[runEnd - begin]);
      run = runEnd;
    }
    pango_layout_set_attributes(p.layout, attrs);
    pango_attr_list_unref(attrs);

    // Kept positive, since Pango reads a width of -1 as no wrapping.
    double wrapWidth = std::max(1.0, areaWidth - pf.leftMargin - pf.rightMargin);
    if (wordWrap) {
      pango_layout_set_width(p.layout, int(wrapWidth * kPango));
      pango_layout_set_wrap(p.layout, PANGO_WRAP_WORD_CHAR);
      // Makes Pango break the first line earlier; the shift itself is added to the line's start
      // below.
      if (pf.indent > 0) pango_layout_set_indent(p.layout, int(pf.indent * kPango));
      pango_layout_set_justify(p.layout, pf.align == TextAlign::Justify);
    }

    bool firstLine = true;
    for (GSList* node = pango_layout_get_lines_readonly(p.layout); node; node = node->next) {
      auto* line = static_cast<PangoLayoutLine*>(node->data);
      PangoRectangle logical;
      pango_layout_line_get_extents(line, nullptr, &logical);
      TextLine l;
      l.begin = begin + charOfByte(p, line->start_index);
      // The paragraph's last line also takes the break characters, so the next paragraph's first
      // line begins where this one ends.
      l.end = node->next ? begin + charOfByte(p, line->start_index + line->length) : end + breakLength;
      l.width = logical.width / kPango;
      // Extents are measured from the baseline with y pointing down, so a top of -11 means an
      // ascent of 11.
      l.ascent = -logical.y / kPango;
      l.descent = (logical.y + logical.height) / kPango;
      l.leading = pf.leading;
      l.top = y;
      double start = pf.leftMargin + (firstLine ? pf.indent : 0);
      double room = areaWidth - pf.rightMargin - start - l.width;
      double offset = pf.align == TextAlign::Center ? room / 2 : pf.align == TextAlign::Right ? room : 0;
      // A line of width 40 centred in 96 without margins starts at 28. One wider than the room
      // would get a negative offset and stays at its start instead.
      l.x = start + std::max(0.0, offset);
      if (length_ > 0) textWidth_ = std::max(textWidth_, start + l.width + pf.rightMargin);
      y += l.height() + l.leading;
      lines_.push_back(l);
      // The paragraph is appended only after this loop, so the current size is already its index.
      placed_.push_back({line, int(paragraphs_.size()), logical.x / kPango});
      firstLine = false;
    }
    paragraphs_.push_back(std::move(p));
    if (breakLength == 0) break;
    begin = end + breakLength;
  }
  if (length_ > 0) textHeight_ = lines_.back().top + lines_.back().height();
}

// A byte inside a character rounds up to the next one: with offsets 0, 1, 3, byte 2 gives
// character 2.
int TextLayout::charOfByte(const Paragraph& p, int byte) const {
  auto it = std::lower_bound(p.byteOfChar.begin(), p.byteOfChar.end(), byte);
  return int(it - p.byteOfChar.begin());
}

// An index equal to a line's end belongs to the next line; the text's very end falls to the last
// line.
int TextLayout::lineOfIndex(int index) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (index < lines_[i].end) return int(i);
  return int(lines_.size()) - 1;
}

void TextLayout::draw(cairo_t* cr) const {
  for (size_t i = 0; i < placed_.size(); ++i) {
    const TextLine& l = lines_[i];
    cairo_move_to(cr, l.x - placed_[i].logicalX, l.baseline());
    pango_cairo_show_layout_line(cr, placed_[i].line);
  }
}

Rectangle TextLayout::caretRect(int index) const {
  int n = lineOfIndex(std::clamp(index, 0, length_));
  const TextLine& l = lines_[n];
  const Paragraph& p = paragraphs_[placed_[n].paragraph];
  // An index between "\r" and "\n" is held at the paragraph's end, since the table has no entries
  // for break characters.
  int local = std::clamp(index - p.begin, 0, int(p.byteOfChar.size()) - 1);
  int x = 0;
  pango_layout_line_index_to_x(placed_[n].line, p.byteOfChar[local], FALSE, &x);
  return Rectangle(l.x - placed_[n].logicalX + x / kPango, l.top, 0, l.height());
}

// Points above the text take the first line and points below it the last; the leading under a line
// belongs to that line.
int TextLayout::indexAtPoint(double x, double y) const {
  size_t n = 0;
  while (n + 1 < lines_.size() && y >= lines_[n].top + lines_[n].height() + lines_[n].leading) ++n;
  const TextLine& l = lines_[n];
  const Paragraph& p = paragraphs_[placed_[n].paragraph];
  int byte = 0, trailing = 0;
  pango_layout_line_x_to_index(placed_[n].line, int((x - l.x + placed_[n].logicalX) * kPango), &byte, &trailing);
  // Pango reports the character hit, and a point in its trailing half adds the step past it.
  int index = p.begin + charOfByte(p, byte) + trailing;
  // A wrapped line ends before its last character, so the caret stays on the line clicked.
  bool lastOfParagraph = n + 1 == lines_.size() || placed_[n + 1].paragraph != placed_[n].paragraph;
  int last = lastOfParagraph ? p.begin + int(p.byteOfChar.size()) - 1 : l.end - 1;
  return std::clamp(index, l.begin, std::max(l.begin, last));
}

}  // namespace rt
