/*
 * Reads a text script of timed input into events grouped by frame. Each line is split into words,
 * the first gives the frame and the second the event kind, and LineReader takes the arguments in
 * order. A line must be used up exactly; otherwise parse throws an error with its line number, and
 * load puts the path in front. Playback then asks eventsAt for one frame at a time.
 */
#include "rt/input/InputScript.h"

#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

#include "rt/data/FileBytes.h"
#include "rt/display/BitmapLimits.h"

namespace rt {
namespace {

// Far more than a long session's events (about 40 bytes each).
constexpr std::size_t kMaxScriptBytes = 64u << 20;

// Splits a line into words; a word in double quotes may hold spaces, \" and \\.
std::vector<std::string> splitWords(std::string_view line, bool& badQuote) {
  std::vector<std::string> words;
  size_t i = 0;
  badQuote = false;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash makes the next character literal, whatever it is, so an escaped quote does
        // not end the word.
        if (c == '\\' && i < line.size()) c = line[i++];
        word += c;
      }
      // The partial word is still added; parse rejects the line because of this flag.
      if (!closed) badQuote = true;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

template <class T>
bool parseNumber(const std::string& word, T& out) {
  auto end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // The number must fill the whole word: "12px" stops at p and fails. A value out of range for T
  // fails through ec.
  return ec == std::errc() && ptr == end;
}

// A cursor over the words of one line. Each reader takes one word and returns false when there is
// none or it does not parse, so calls can be chained with &&.
struct LineReader {
  const std::vector<std::string>& words;
  // Words 0 and 1 are the frame and the event kind. Kinds with a phase word, such as down or
  // begin, start at 3 instead.
  size_t next = 2;

  bool number(double& out) { return next < words.size() && parseNumber(words[next++], out); }
  bool integer(int& out) { return next < words.size() && parseNumber(words[next++], out); }
  bool code(std::uint32_t& out) { return next < words.size() && parseNumber(words[next++], out); }
  bool size(int& w, int& h) {
    if (next >= words.size()) return false;
    const std::string& s = words[next++];
    // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2"
    // is not a number.
    auto x = s.find('x');
    return x != std::string::npos && parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) &&
           fitsBitmapLimits(w, h);
  }
  bool done() const { return next == words.size(); }
};

// The text of the line after its first `count` words (plain words, not quoted), trimmed.
std::string textAfterWords(std::string_view line, int count) {
  // Works on the raw line because splitWords strips quotes: from {"a": "b"} it would make the
  // words {"a": and b and }, which is no longer JSON. Inner spacing is kept too.
  std::size_t i = 0;
  auto blank = [&](std::size_t at) { return line[at] == ' ' || line[at] == '\t' || line[at] == '\r'; };
  for (int word = 0; word < count; ++word) {
    while (i < line.size() && blank(i)) ++i;
    while (i < line.size() && !blank(i)) ++i;
  }
  while (i < line.size() && blank(i)) ++i;
  std::size_t end = line.size();
  while (end > i && blank(end - 1)) --end;
  return std::string(line.substr(i, end - i));
}

// "device EXTENSION CODE [JSON]": the JSON, the rest of the line, becomes the status level.
bool readDeviceStatus(std::string_view line, const std::vector<std::string>& words, InputEvent& e) {
  if (words.size() < 4) return false;
  e.kind = InputEvent::Kind::DeviceStatus;
  e.extension = words[2];
  e.statusCode = words[3];
  e.text = textAfterWords(line, 4);
  // The JSON is optional. accept only checks the syntax and returns false on bad text instead of
  // throwing.
  return e.text.empty() || nlohmann::json::accept(e.text);
}

// Reads the words after the frame number; false when they do not form an event.
bool readEvent(std::string_view line, const std::vector<std::string>& words, InputEvent& e) {
  using K = InputEvent::Kind;
  LineReader r{words};
  // Needs at least two words, which parse checks before calling.
  const std::string& what = words[1];
  const std::string phase = words.size() > 2 ? words[2] : "";
  if (what == "device") return readDeviceStatus(line, words, e);
  if (what == "pointer" || what == "touch") {
    r.next = 3;
    bool touch = what == "touch";
    if (touch) {
      if (phase == "begin") e.kind = K::TouchBegin;
      else if (phase == "move") e.kind = K::TouchMove;
      else if (phase == "end") e.kind = K::TouchEnd;
      else return false;
      // A touch has its id before the position: 12 touch begin 3 100 200 is touch 3 at (100, 200).
      if (!r.integer(e.touchId)) return false;
    } else {
      if (phase == "down") e.kind = K::PointerDown;
      else if (phase == "move") e.kind = K::PointerMove;
      else if (phase == "up") e.kind = K::PointerUp;
      else return false;
    }
    return r.number(e.x) && r.number(e.y) && r.done();
  }
  if (what == "key") {
    r.next = 3;
    if (phase == "down") e.kind = K::KeyDown;
    else if (phase == "up") e.kind = K::KeyUp;
    else return false;
    if (!r.code(e.keyCode)) return false;
    // The typed text is optional and needs quotes if it holds spaces.
    if (r.next < words.size()) e.text = words[r.next++];
    return r.done();
  }
  if (what == "tilt") {
    e.kind = K::Tilt;
    return r.number(e.x) && r.done();
  }
  if (what == "deactivate" || what == "activate") {
    e.kind = what == "activate" ? K::Activate : K::Deactivate;
    return r.done();
  }
  if (what == "resize") {
    e.kind = K::Resize;
    return r.size(e.width, e.height) && r.done();
  }
  return false;
}

}  // namespace

InputScript InputScript::parse(std::string_view text) {
  InputScript script;
  int lineNumber = 0;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    // Counted before blank and # lines are skipped, so error messages match the line numbers of
    // the text.
    ++lineNumber;
    bool badQuote = false;
    auto words = splitWords(line, badQuote);
    if (words.empty() || words[0][0] == '#') continue;
    std::int64_t frame = 0;
    InputEvent event;
    // The word count is tested before readEvent uses the second word. Frames start at 1, so 0 and
    // negative numbers are refused.
    if (badQuote || words.size() < 2 || !parseNumber(words[0], frame) || frame < 1 || !readEvent(line, words, event)) {
      std::string rule = words.size() > 1 && words[1] == "resize" ? " (WIDTHxHEIGHT, " + bitmapSizeRule() + ")" : "";
      throw InputScriptError("line " + std::to_string(lineNumber) + ": cannot read \"" + line + "\"" + rule);
    }
    // Lines need not be in frame order; events of the same frame keep the order of their lines.
    script.byFrame_[frame].push_back(std::move(event));
  }
  return script;
}

InputScript InputScript::load(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = readBoundedFile(path, kMaxScriptBytes);
  } catch (const FileReadError& e) {
    throw InputScriptError("cannot read \"" + path + "\": " + e.what());
  }
  // Kept apart from the reading step, so a bad line is reported as path, line number and text.
  try {
    return parse(std::string(bytes.begin(), bytes.end()));
  } catch (const InputScriptError& e) {
    throw InputScriptError(path + ": " + e.what());
  }
}

const std::vector<InputEvent>& InputScript::eventsAt(std::int64_t frame) const {
  // Shared empty list, so that a frame without events can also return a reference.
  static const std::vector<InputEvent> none;
  auto found = byFrame_.find(frame);
  return found == byFrame_.end() ? none : found->second;
}

}  // namespace rt
