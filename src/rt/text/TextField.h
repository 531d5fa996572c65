#pragma once
// A box of formatted text on the display list: dynamic text the program sets, or an input
// field the user types into. The box (width x height) holds the text inside a 2-pixel gutter;
// textWidth/textHeight measure the text alone. With autoSize other than "none" the box follows
// the text: "left" keeps the left edge, "center" the middle, "right" the right edge; with
// wordWrap only the height follows. New text (text, appendText, replaceText, typing) takes
// defaultTextFormat; setTextFormat changes the characters of a range.
//
// An input field takes the stage focus when pressed (the input router decides) and then gets
// typed text from the shell (see TextInput.h) and editing keys as the key-down events sent to
// the focused object, acted on after every listener of the field unless one prevents the
// default. Each user edit dispatches a bubbling Event.CHANGE. Line breaks are stored as given
// ("\n", "\r" or "\r\n"); Enter in a multiline field types "\n".
//
// Rendering: the field rasterises itself through the render protocol at the on-screen scale
// and keeps the raster until text, format, box, scale or caret change. Program thread only.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rt/display/InteractiveObject.h"
#include "rt/render/RenderContent.h"
#include "rt/text/CharacterRestriction.h"
#include "rt/text/StyledText.h"
#include "rt/text/TextLayout.h"

namespace rt {

class TextField : public InteractiveObject {
 public:
  // The gutter between the box and the text, on every side.
  static constexpr double kGutter = 2;

  TextField();
  ~TextField() override;
  std::string className() const override { return "TextField"; }

  // --- Text ---
  std::string text() const { return text_.utf8(); }
  void setText(std::string_view utf8);
  // See HtmlText.h for the tags understood.
  std::string htmlText() const;
  void setHtmlText(std::string_view html);
  void appendText(std::string_view utf8);
  // Replaces characters [begin, end) (clamped to the text).
  void replaceText(int begin, int end, std::string_view utf8);
  // Replaces the selection (or inserts at the caret) and puts the caret after the new text.
  void replaceSelectedText(std::string_view utf8);
  int length() const { return text_.length(); }

  // --- Formats ---
  TextFormat defaultTextFormat() const { return defaultFormat_.toTextFormat(); }
  // The fields `format` sets replace the default's; ArgumentError for a bad align.
  void setDefaultTextFormat(const TextFormat& format);
  // Applies the set fields to characters [begin, end); -1 for begin means the whole text,
  // -1 for end means the one character at begin. RangeError when begin lies past the text.
  void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
  // The fields all characters of the range share (same index rules as setTextFormat).
  TextFormat getTextFormat(int begin = -1, int end = -1) const;
  // Sets the colour of the whole text and of the default format.
  std::uint32_t textColor() const { return defaultFormat_.color; }
  void setTextColor(std::uint32_t rgb);

  // --- Box and layout ---
  // The box size in local units; these set the box (DisplayObject's rescale the object).
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setWidth(double width) override;
  void setHeight(double height) override;
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; }
  // "none", "left", "center", "right"; ArgumentError #2008 for anything else.
  const std::string& autoSize() const { return autoSize_; }
  void setAutoSize(const std::string& mode);
  double textWidth() const { return layout().textWidth(); }
  double textHeight() const { return layout().textHeight(); }
  int numLines() const { return layout().numLines(); }
  // The laid-out lines, in text-area coordinates (the box less the gutter).
  const TextLayout& layout() const;
  // Vertical scrolling by lines, counted from 1.
  int scrollV() const;
  void setScrollV(int line);
  int maxScrollV() const;
  int bottomScrollV() const;
  // Pixels the text is moved left by; input fields follow the caret with it.
  double scrollH() const { return scrollH_; }

  // --- Look ---
  bool border() const { return border_; }
  void setBorder(bool v) { border_ = v, contentChanged(); }
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t rgb) { borderColor_ = rgb & 0xFFFFFF, contentChanged(); }
  bool background() const { return background_; }
  void setBackground(bool v) { background_ = v, contentChanged(); }
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t rgb) { backgroundColor_ = rgb & 0xFFFFFF, contentChanged(); }
  // Fonts are always drawn from the installed faces the font table names, so these are recorded.
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool v) { embedFonts_ = v; }
  // "normal" or "advanced"; recorded, both draw grey-scale anti-aliased text.
  const std::string& antiAliasType() const { return antiAliasType_; }
  void setAntiAliasType(const std::string& type);

  // --- Input ---
  // "dynamic" or "input"; ArgumentError #2008 for anything else.
  const std::string& type() const { return type_; }
  void setType(const std::string& type);
  bool isInput() const { return type_ == "input"; }
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  // The most characters the user may type in; 0 for no limit. Program edits are not limited.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
  const std::optional<std::string>& restrict() const { return restriction_.pattern(); }
  void setRestrict(std::optional<std::string> pattern) { restriction_ = CharacterRestriction(std::move(pattern)); }
  int caretIndex() const { return caret_; }
  int selectionBeginIndex() const { return std::min(anchor_, caret_); }
  int selectionEndIndex() const { return std::max(anchor_, caret_); }
  void setSelection(int begin, int end);

  // Typing into an input field: replaces the selection with what maxChars and restrict let
  // through (line breaks come as the Enter key); false when this is not an input field.
  bool typeText(std::string_view utf8);
  // Backspace, Delete, Left, Right, Home, End (shift extends the selection) and Enter (multiline
  // only). False for keys the field does not use, which then go on as ordinary key events.
  bool pressEditKey(std::uint32_t keyCode, bool shift = false);

  // --- Display object ---
  Rectangle contentBounds(bool withStrokes) const override { return {0, 0, boxWidth_, boxHeight_}; }
  bool hitTestContent(const Point& local, bool shapeFlag) const override;
  bool renderContent(const RenderRequest& request, ContentRaster& out) override;
  unsigned contentGeneration() const override { return generation_; }
  void releaseContentRaster() override { raster_ = SurfaceRef(); }

  Value getProperty(const std::string& name) const override;
  void setProperty(const std::string& name, const Value& value) override;
  bool hasProperty(const std::string& name) const override;
  Value callMethod(const std::string& name, const Args& args) override;

 private:
  // The text, a format or the box changed: lay out again and follow autoSize.
  void textChanged();
  // Only the look changed (border, background, caret): draw again.
  void contentChanged() { ++generation_; }
  void applyAutoSize();
  double areaWidth() const { return std::max(0.0, boxWidth_ - 2 * kGutter); }
  double areaHeight() const { return std::max(0.0, boxHeight_ - 2 * kGutter); }
  double scrollTop() const;
  void keepCaretVisible();
  void setCaret(int index, bool extend);
  // Replaces the selection with user text and reports the change.
  void userEdit(int begin, int end, std::u32string_view text);
  bool showsCaret() const;
  // The character position under a point of the field's own space.
  int indexAtLocal(double x, double y) const;
  // A press places the caret; moving with the button down selects up to the pointer, also
  // outside the field, until the button comes up anywhere on the stage.
  void onMouseDown(Event& event);
  void onDragMove(Event& event);
  void onDragEnd(Event& event);
  void endDrag();
  void onKeyDown(Event& event);
  void rasterise(double scale, bool caret);
  void drawSelection(cairo_t* cr) const;

  StyledText text_;
  CharFormat defaultFormat_;
  double boxWidth_ = 100, boxHeight_ = 100;
  bool wordWrap_ = false, multiline_ = false;
  std::string autoSize_ = "none";
  bool border_ = false, background_ = false;
  std::uint32_t borderColor_ = 0x000000, backgroundColor_ = 0xFFFFFF;
  bool embedFonts_ = false;
  std::string antiAliasType_ = "normal";
  std::string type_ = "dynamic";
  bool selectable_ = true;
  int maxChars_ = 0;
  CharacterRestriction restriction_;
  int caret_ = 0, anchor_ = 0;
  std::weak_ptr<Object> dragStage_;  // the stage a drag listens on
  int scrollV_ = 1;
  double scrollH_ = 0;

  mutable TextLayout layout_;
  mutable bool layoutDirty_ = true;
  unsigned generation_ = 1;

  SurfaceRef raster_;
  double rasterScale_ = 0;
  unsigned rasterGeneration_ = 0;
  bool rasterCaret_ = false;
};

}  // namespace rt
