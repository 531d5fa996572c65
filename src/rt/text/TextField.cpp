/*
 * Implements a text field that holds styled text, lays it out on demand, caches a raster of the
 * result and, in input mode, edits itself from mouse and keyboard events. Changes to text, formats
 * or box end in textChanged(), which invalidates the layout and the raster and resizes the box
 * when autoSize is on. The caret must be clamped to the new length before that call. Character
 * indexes, layout coordinates without gutter and scroll, and the field's local coordinates are
 * distinct; indexAtLocal and rasterise convert between the last two.
 */
#include "rt/text/TextField.h"

#include <cairo.h>

#include <cmath>
#include <limits>

#include "rt/display/Stage.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/event/MouseEvent.h"
#include "rt/render/RenderStats.h"
#include "rt/text/HtmlText.h"
#include "rt/text/TextInput.h"
#include "rt/text/Utf8.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

// The largest raster side; a bigger on-screen field is rasterised at a lower scale.
constexpr double kMaxRasterSide = 4096;

// Splits 0xRRGGBB into cairo's 0 to 1 range: 0xFF8000 gives 1.0, about 0.502, and 0.
void setSourceRgb(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

[[noreturn]] void badValue(const char* parameter) {
  throw ArgumentError(std::string("Error #2008: Parameter ") + parameter + " must be one of the accepted values.", 2008);
}

}  // namespace

TextField::TextField() = default;
// A field gone during a drag takes its listeners off the stage, which may outlive it.
TextField::~TextField() { endDrag(); }

// --- Text ---

void TextField::setText(std::string_view utf8) {
  text_.clear();
  text_.append(utf8ToCodePoints(utf8), defaultFormat_);
  // The old caret may lie past the end of the new text. This also collapses the selection.
  setCaret(std::min(caret_, length()), false);
  textChanged();
}

std::string TextField::htmlText() const { return toHtmlText(text_, defaultFormat_); }

void TextField::setHtmlText(std::string_view html) {
  parseHtmlText(html, defaultFormat_, text_);
  setCaret(std::min(caret_, length()), false);
  textChanged();
}

void TextField::appendText(std::string_view utf8) { replaceText(length(), length(), utf8); }

void TextField::replaceText(int begin, int end, std::string_view utf8) {
  text_.replace(begin, end, utf8ToCodePoints(utf8), defaultFormat_);
  // The caret keeps its index and does not move with the text: at 5, it stays at 5 when three
  // characters are inserted at 0.
  setCaret(std::min(caret_, length()), false);
  textChanged();
}

void TextField::replaceSelectedText(std::string_view utf8) {
  std::u32string chars = utf8ToCodePoints(utf8);
  int begin = selectionBeginIndex();
  text_.replace(begin, selectionEndIndex(), chars, defaultFormat_);
  // The caret lands after the inserted text: begin 2 and two new characters give 4.
  setCaret(begin + int(chars.size()), false);
  textChanged();
}

// --- Formats ---

void TextField::setDefaultTextFormat(const TextFormat& format) {
  // Characters already present keep their formats; only text put in later takes the new default.
  defaultFormat_ = defaultFormat_.with(format);
  // An empty field's one line is sized by the default format.
  if (length() == 0) textChanged();
}

namespace {
// The classic index rules of setTextFormat/getTextFormat.
std::pair<int, int> formatRange(int begin, int end, int length) {
  // Both at -1 mean the whole text. Otherwise 3 and -1 mean the one character 3 to 4, and -1 and 5
  // mean 0 to 5. An end past the text is cut, so begin == length with end -1 gives an empty range.
  if (begin == -1 && end == -1) return {0, length};
  if (begin < -1 || begin > length) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
  if (begin == -1) begin = 0;
  if (end == -1) end = begin + 1;
  if (end > length) end = length;
  if (end < begin) throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
  return {begin, end};
}
}  // namespace

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
  auto [b, e] = formatRange(begin, end, length());
  defaultFormat_.with(format);  // validates before anything changes
  text_.applyFormat(format, b, e);
  textChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
  auto [b, e] = formatRange(begin, end, length());
  return text_.commonFormat(b, e, defaultFormat_);
}

// Recolours the existing characters as well as the default. Bits above the low 24 are dropped:
// 0xFF112233 becomes 0x112233.
void TextField::setTextColor(std::uint32_t rgb) {
  TextFormat color;
  color.color = rgb & 0xFFFFFF;
  defaultFormat_ = defaultFormat_.with(color);
  text_.applyFormat(color, 0, length());
  textChanged();
}

// --- Box and layout ---

void TextField::setWidth(double width) {
  // The width is given in the parent's units but the box is kept unscaled: 200 at scaleX 2 is
  // stored as 100. At scale 0 the value is taken as it is, which avoids a division by zero.
  double scale = std::abs(scaleX());
  boxWidth_ = std::max(0.0, scale > 0 ? width / scale : width);
  textChanged();
}

void TextField::setHeight(double height) {
  double scale = std::abs(scaleY());
  boxHeight_ = std::max(0.0, scale > 0 ? height / scale : height);
  textChanged();
}

void TextField::setWordWrap(bool v) {
  if (wordWrap_ == v) return;
  wordWrap_ = v;
  textChanged();
}

void TextField::setAutoSize(const std::string& mode) {
  if (mode != "none" && mode != "left" && mode != "center" && mode != "right") badValue("autoSize");
  autoSize_ = mode;
  textChanged();
}

// Rebuilt on first use after a change, so several setters in a row cost one build while autoSize
// is "none". The returned reference shows new content once a later call rebuilds.
const TextLayout& TextField::layout() const {
  if (layoutDirty_) {
    layout_.build(text_, areaWidth(), wordWrap_, defaultFormat_);
    layoutDirty_ = false;
  }
  return layout_;
}

void TextField::textChanged() {
  layoutDirty_ = true;
  // renderContent compares this number with that of the cached raster and draws anew when they
  // differ.
  ++generation_;
  if (autoSize_ != "none") applyAutoSize();
}

void TextField::applyAutoSize() {
  const TextLayout& l = layout();
  double newHeight = l.textHeight() + 2 * kGutter;
  // With word wrap the width is fixed and only the height follows the text. Otherwise, going from
  // 100 to 60 gives a shift of 40: "center" moves x by 20 and "right" by 40, each times scaleX,
  // while "left" stays put.
  double newWidth = wordWrap_ ? boxWidth_ : l.textWidth() + 2 * kGutter;
  // The anchor edge stays where it is in the parent.
  double shift = boxWidth_ - newWidth;
  if (autoSize_ == "center") setX(x() + shift / 2 * scaleX());
  if (autoSize_ == "right") setX(x() + shift * scaleX());
  if (newWidth != boxWidth_) layoutDirty_ = true;  // alignment follows the new width
  boxWidth_ = newWidth;
  boxHeight_ = newHeight;
}

// scrollV_ can be out of date after the text shrinks, so it is clamped on each read.
int TextField::scrollV() const { return std::clamp(scrollV_, 1, maxScrollV()); }

void TextField::setScrollV(int line) {
  scrollV_ = std::clamp(line, 1, maxScrollV());
  contentChanged();
}

int TextField::maxScrollV() const {
  const auto& lines = layout().lines();
  double bottom = layout().textHeight();
  int first = 0;
  while (first + 1 < int(lines.size()) && bottom - lines[first].top > areaHeight()) ++first;
  return first + 1;
}

int TextField::bottomScrollV() const {
  const auto& lines = layout().lines();
  double top = scrollTop();
  int last = scrollV() - 1;
  while (last + 1 < int(lines.size()) && lines[last + 1].top + lines[last + 1].height() - top <= areaHeight()) ++last;
  return last + 1;
}

double TextField::scrollTop() const { return layout().lines()[size_t(scrollV() - 1)].top; }

// --- Look ---

void TextField::setAntiAliasType(const std::string& type) {
  if (type != "normal" && type != "advanced") badValue("antiAliasType");
  antiAliasType_ = type;
}

// --- Input ---

void TextField::setType(const std::string& type) {
  if (type != "dynamic" && type != "input") badValue("type");
  // Without this return, setting "input" twice would register the listeners again.
  if (type == type_) return;
  type_ = type;
  Handler press(this, &TextField::onMouseDown);
  Handler key(this, &TextField::onKeyDown);
  if (isInput()) {
    addEventListener(MouseEvent::MOUSE_DOWN, press);
    // Lowest priority: the program's own key listeners on the field hear the key first.
    addEventListener(KeyboardEvent::KEY_DOWN, key, false, std::numeric_limits<int>::min());
  } else {
    removeEventListener(MouseEvent::MOUSE_DOWN, press);
    removeEventListener(KeyboardEvent::KEY_DOWN, key);
  }
  contentChanged();
}

void TextField::setSelection(int begin, int end) {
  // The order is kept: 5 and 2 put the anchor at 5 and the caret at 2, so a later shift move
  // extends from 5.
  anchor_ = std::clamp(begin, 0, length());
  caret_ = std::clamp(end, 0, length());
  keepCaretVisible();
  contentChanged();
}

void TextField::setCaret(int index, bool extend) {
  // Clamps to the current length, so call it after the text has changed. Without extend the anchor
  // follows and the selection collapses.
  caret_ = std::clamp(index, 0, length());
  if (!extend) anchor_ = caret_;
}

void TextField::keepCaretVisible() {
  const TextLayout& l = layout();
  Rectangle caret = l.caretRect(caret_);
  const auto& lines = l.lines();
  int line = 0;
  while (line + 1 < int(lines.size()) && lines[line + 1].top <= caret.y) ++line;
  // Brings the stored value into range first. The view then jumps up to the caret's line, or moves
  // down line by line until the caret's bottom fits; stopping at the caret's own line ends the
  // loop even when that line is taller than the area.
  scrollV_ = scrollV();
  if (line + 1 < scrollV_) scrollV_ = line + 1;
  while (scrollV_ < line + 1 && caret.y + caret.height - scrollTop() > areaHeight()) ++scrollV_;
  if (!wordWrap_) {
    // A caret at x 130 in an area 100 wide scrolls to 30. Wrapped text needs no horizontal scroll.
    if (caret.x - scrollH_ > areaWidth()) scrollH_ = caret.x - areaWidth();
    if (caret.x < scrollH_) scrollH_ = caret.x;
  }
}

void TextField::userEdit(int begin, int end, std::u32string_view text) {
  text_.replace(begin, end, text, defaultFormat_);
  setCaret(begin + int(text.size()), false);
  // The layout must be marked stale before keepCaretVisible measures it. The event goes last, so
  // listeners see the finished text, caret and scroll position.
  textChanged();
  keepCaretVisible();
  Event change(Event::CHANGE, true);
  dispatchEvent(change);
}

bool TextField::typeText(std::string_view utf8) {
  if (!isInput()) return false;
  std::u32string typed;
  for (char32_t c : utf8ToCodePoints(utf8)) {
    // Control characters, line breaks and tabs among them, are dropped; a line break comes in
    // through the ENTER key instead.
    if (c < 0x20 || c == 0x7F || !restriction_.allows(c)) continue;
    typed.push_back(c);
  }
  int begin = selectionBeginIndex(), end = selectionEndIndex();
  // Selected characters count as free room because they will be replaced: a limit of 10, length 10
  // and 3 selected leave room for 3. The inner max covers text already over the limit, and the min
  // keeps resize from padding with null characters.
  if (maxChars_ > 0) typed.resize(std::min<size_t>(typed.size(), size_t(std::max(0, maxChars_ - (length() - (end - begin))))));
  if (!typed.empty()) userEdit(begin, end, typed);
  return true;
}

// Returns whether the key was handled. Editing keys return at once because userEdit has already
// scrolled and notified; caret moves break out to the shared steps at the end.
bool TextField::pressEditKey(std::uint32_t keyCode, bool shift) {
  if (!isInput()) return false;
  int begin = selectionBeginIndex(), end = selectionEndIndex();
  switch (keyCode) {
    case Keyboard::BACKSPACE:
      if (begin != end) userEdit(begin, end, U"");
      else if (begin > 0) userEdit(begin - 1, begin, U"");
      return true;
    case Keyboard::DELETE:
      if (begin != end) userEdit(begin, end, U"");
      else if (end < length()) userEdit(end, end + 1, U"");
      return true;
    case Keyboard::LEFT:
      // Without shift, a selection collapses to its near edge rather than stepping: from 2 to 6,
      // LEFT goes to 2 and RIGHT to 6. setCaret stops at both ends of the text.
      setCaret(!shift && begin != end ? begin : caret_ - 1, shift);
      break;
    case Keyboard::RIGHT:
      setCaret(!shift && begin != end ? end : caret_ + 1, shift);
      break;
    case EditKey::HOME:
    case EditKey::END: {
      const auto& lines = layout().lines();
      // A caret at the very end is below no line's end, so the last line is the default. A caret
      // on a boundary belongs to the line that starts there.
      const TextLine* line = &lines.back();
      for (const TextLine& l : lines)
        if (caret_ < l.end) {
          line = &l;
          break;
        }
      // END stops before the line break: for "ab" plus a newline, 3 becomes 2. A wrapped line has
      // no break, and its end index already belongs to the next line.
      int lineEnd = line->end;
      while (lineEnd > line->begin && StyledText::isLineBreak(text_.chars()[size_t(lineEnd - 1)])) --lineEnd;
      if (line != &lines.back() && lineEnd == line->end) --lineEnd;  // a wrapped line: before its last character
      setCaret(keyCode == EditKey::HOME ? line->begin : std::max(line->begin, lineEnd), shift);
      break;
    }
    case Keyboard::UP:
    case Keyboard::DOWN: {
      // To the nearest position on the line above or below, at the caret's x; the first and
      // last lines go to the start and the end.
      Rectangle at = layout().caretRect(caret_);
      double y = keyCode == Keyboard::UP ? at.y - 1 : at.bottom() + 1;
      if (y < 0) setCaret(0, shift);
      else if (y >= layout().textHeight()) setCaret(length(), shift);
      else setCaret(layout().indexAtPoint(at.x, y), shift);
      break;
    }
    case Keyboard::ENTER:
      if (!multiline_) return false;
      userEdit(begin, end, U"\n");
      return true;
    default:
      return false;
  }
  keepCaretVisible();
  contentChanged();
  return true;
}

bool TextField::showsCaret() const {
  Stage* s = stage();
  return isInput() && s && s->focus() == this;
}

int TextField::indexAtLocal(double x, double y) const {
  // Reverses the translation rasterise applies before drawing the text; the two must change
  // together.
  return layout().indexAtPoint(x - kGutter + scrollH_, y - kGutter + scrollTop());
}

void TextField::onMouseDown(Event& event) {
  auto* mouse = dynamic_cast<MouseEvent*>(&event);
  if (!mouse) return;
  // Sets the anchor too, from which the drag then extends.
  setCaret(indexAtLocal(mouse->localX, mouse->localY), false);
  contentChanged();
  Stage* s = stage();
  // A live dragStage_ means the stage listeners are already in place. They sit on the stage so
  // that moves and the release are followed outside the field as well, and the weak pointer does
  // not keep the stage alive.
  if (!s || !dragStage_.expired()) return;
  dragStage_ = s->weak_from_this();
  s->addEventListener(MouseEvent::MOUSE_MOVE, Handler(this, &TextField::onDragMove));
  s->addEventListener(MouseEvent::MOUSE_UP, Handler(this, &TextField::onDragEnd));
}

void TextField::onDragMove(Event& event) {
  auto* mouse = dynamic_cast<MouseEvent*>(&event);
  if (!mouse || !isInput()) return;
  // The listener is on the stage, so the position is taken in stage coordinates and converted to
  // the field's own.
  Point local = globalToLocal({mouse->stageX, mouse->stageY});
  int index = indexAtLocal(local.x, local.y);
  if (index == caret_) return;
  setCaret(index, true);
  keepCaretVisible();
  contentChanged();
}

void TextField::onDragEnd(Event&) { endDrag(); }

void TextField::endDrag() {
  // Does nothing when no drag is running or the stage is already gone, so the destructor can call
  // it at any time.
  if (auto owner = dragStage_.lock()) {
    auto* s = static_cast<Stage*>(owner.get());
    s->removeEventListener(MouseEvent::MOUSE_MOVE, Handler(this, &TextField::onDragMove));
    s->removeEventListener(MouseEvent::MOUSE_UP, Handler(this, &TextField::onDragEnd));
  }
  dragStage_.reset();
}

void TextField::onKeyDown(Event& event) {
  auto* key = dynamic_cast<KeyboardEvent*>(&event);
  // Runs after the program's own listeners on the field, so a default they prevented is respected
  // here. Keys aimed at another target are ignored.
  if (key && event.target() == this && !event.isDefaultPrevented()) pressEditKey(key->keyCode, key->shiftKey);
}

// --- Display object ---

bool TextField::hitTestContent(const Point& local, bool) const {
  // The whole box is hit, even where nothing is drawn; the right and bottom edges are outside.
  return local.x >= 0 && local.y >= 0 && local.x < boxWidth_ && local.y < boxHeight_;
}

bool TextField::renderContent(const RenderRequest& request, ContentRaster& out) {
  bool caret = showsCaret();
  // An empty box must leave here, before its size is used as a divisor below.
  if (boxWidth_ <= 0 || boxHeight_ <= 0 || (length() == 0 && !border_ && !background_ && !caret)) return false;
  // A side of 5000 is limited to a scale of 4096 / 5000 = 0.8192, while a side of 1000 at scale 2
  // keeps its 2.
  double scale = std::clamp(request.screenScale, 1e-3, kMaxRasterSide / std::max(boxWidth_, boxHeight_));
  if (!raster_ || rasterGeneration_ != generation_ || rasterScale_ != scale || rasterCaret_ != caret) rasterise(scale, caret);
  out.surface = raster_;
  // Undoes the raster scale: a raster made at 2 is placed at 0.5, so it covers the box in local
  // units.
  out.placement = Matrix(1 / scale, 0, 0, 1 / scale, 0, 0);
  out.smoothing = true;
  return true;
}

void TextField::drawSelection(cairo_t* cr) const {
  int begin = selectionBeginIndex(), end = selectionEndIndex();
  if (begin == end) return;
  const TextLayout& l = layout();
  cairo_set_source_rgba(cr, 0.2, 0.6, 1.0, 0.4);
  for (const TextLine& line : l.lines()) {
    if (line.end <= begin || line.begin >= end) continue;
    // Trailing breaks are left out of the highlight, so a line holding only a break gets zero
    // width.
    int last = std::min(end, line.end);
    while (last > line.begin && last > begin && StyledText::isLineBreak(text_.chars()[size_t(last - 1)])) --last;
    double x0 = l.caretRect(std::max(begin, line.begin)).x;
    // At the end of a wrapped line the caret position belongs to the next line, so the line's own
    // right edge is used. At the end of the text the caret is still on this line.
    double x1 = last == line.end && last != length() ? line.x + line.width : l.caretRect(last).x;
    cairo_rectangle(cr, x0, line.top, std::max(0.0, x1 - x0), line.height());
  }
  // One fill for all rectangles paints the translucent colour in a single pass.
  cairo_fill(cr);
}

void TextField::rasterise(double scale, bool caret) {
  const TextLayout& l = layout();
  // A new surface every time: the previous one may still be in a draw list.
  SurfaceRef surface = SurfaceRef::create(int(std::ceil(boxWidth_ * scale)), int(std::ceil(boxHeight_ * scale)));
  ++renderStats().textRasters;
  cairo_t* cr = cairo_create(surface.get());
  cairo_scale(cr, scale, scale);
  // This path serves twice: fill_preserve keeps it for the clip, which confines the text to the
  // box.
  cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
  if (background_) {
    setSourceRgb(cr, backgroundColor_);
    cairo_fill_preserve(cr);
  }
  cairo_clip(cr);
  // Comes after the clip, so scrolling moves the text but not the clipped area. The selection is
  // then painted under the glyphs and the caret over them.
  cairo_translate(cr, kGutter - scrollH_, kGutter - scrollTop());
  if (caret) drawSelection(cr);
  l.draw(cr);
  if (caret) {
    Rectangle r = l.caretRect(caret_);
    // The caret takes the colour of the character before it, at the start that of the first
    // character, and in an empty field the default.
    const CharFormat& f = caret_ > 0 ? text_.formatAt(caret_ - 1) : length() > 0 ? text_.formatAt(0) : defaultFormat_;
    setSourceRgb(cr, f.color);
    cairo_rectangle(cr, r.x, r.y, 1, r.height);
    cairo_fill(cr);
  }
  // The border belongs to the box, so the clip and the scroll offset are dropped and only the
  // scale is set again.
  cairo_reset_clip(cr);
  cairo_identity_matrix(cr);
  if (border_) {
    cairo_scale(cr, scale, scale);
    setSourceRgb(cr, borderColor_);
    cairo_set_line_width(cr, 1);
    // Half a unit of inset keeps the one-unit line inside the surface, as a stroke extends equally
    // to both sides of its path.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxWidth_ - 1), std::max(0.0, boxHeight_ - 1));
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  surface.markDirty();
  // The raster and the three values it was made for are stored together; renderContent reuses it
  // only while all three still match.
  raster_ = surface;
  rasterScale_ = scale;
  rasterGeneration_ = generation_;
  rasterCaret_ = caret;
}

}  // namespace rt
