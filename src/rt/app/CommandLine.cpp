/*
 * Turns the argument list into RuntimeOptions, throwing a UsageError at the first thing it cannot
 * accept. Value options are looked up in two tables: one maps a name to a function that checks and
 * stores the value, the other maps a name to the string field that takes a path as given. The two
 * flags without a value are handled before the lookup. Checks that involve two options wait until
 * the arguments are used up, and defaults are filled in last.
 */
#include "rt/app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>

#include "rt/display/BitmapLimits.h"
#include "rt/render/BandPool.h"

namespace rt {
namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "12px" stops early and
// fails. from_chars skips no blanks and accepts no leading plus sign, and it reports a number too
// large for T as an error, so these fail too.
template <class T>
bool parseWhole(const std::string& text, T& out) {
  auto end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Being noreturn lets callers carry on after the call as if the value were good.
[[noreturn]] void badValue(const std::string& option, const std::string& value, const std::string& why) {
  throw UsageError("bad value for " + option + ": \"" + value + "\" (" + why + ")");
}

// text is the part to parse and value the whole argument, so that an error for "0:a.png" quotes
// all of it and not just "0".
std::int64_t frameNumber(const std::string& option, const std::string& text, const std::string& value) {
  std::int64_t n = 0;
  if (!parseWhole(text, n) || n < 1) badValue(option, value, "a frame number from 1");
  return n;
}

// Splits at the first x: "1024x600" gives 1024 and 600, while "10x20x30" fails because "20x30" is
// not a whole number. The test for a missing x must come first, since the substr calls rely on a
// real position; the limits are tested last, on two parsed numbers.
WindowSize parseSize(const std::string& option, const std::string& value) {
  auto x = value.find('x');
  WindowSize size;
  if (x == std::string::npos || !parseWhole(value.substr(0, x), size.width) ||
      !parseWhole(value.substr(x + 1), size.height) || !fitsBitmapLimits(size.width, size.height))
    badValue(option, value, "WIDTHxHEIGHT in pixels, " + bitmapSizeRule());
  return size;
}

using Setter = std::function<void(RuntimeOptions&, const std::string& option, const std::string& value)>;

// Options whose value is a path or folder, stored as given.
const std::map<std::string, std::string RuntimeOptions::*>& pathOptions() {
  // Pointers to members let one assignment in parseCommandLine() serve all these options; a new
  // path option needs just an entry here.
  static const std::map<std::string, std::string RuntimeOptions::*> options = {
      {"--input", &RuntimeOptions::inputPath},   {"--storage", &RuntimeOptions::storageDir},
      {"--descriptor", &RuntimeOptions::descriptorPath}, {"--log", &RuntimeOptions::logPath},
      {"--app-dir", &RuntimeOptions::appDir},    {"--sim", &RuntimeOptions::simPath},
      {"--documents", &RuntimeOptions::documentsDir},
      {"--link-opener", &RuntimeOptions::linkOpener},
  };
  return options;
}

const std::map<std::string, Setter>& valueOptions() {
  static const std::map<std::string, Setter> options = {
      {"--frames", [](RuntimeOptions& o, const std::string& opt, const std::string& v) { o.frames = frameNumber(opt, v, v); }},
      {"--screenshot",
       [](RuntimeOptions& o, const std::string& opt, const std::string& v) {
         auto colon = v.find(':');
         // Refuses a missing colon and an empty path; an empty frame number is caught by
         // frameNumber().
         if (colon == std::string::npos || colon + 1 == v.size()) badValue(opt, v, "FRAME:PATH");
         // Only the first colon separates, so a path may contain more: "3:out:a.png" means frame 3
         // and the path "out:a.png".
         o.screenshots.push_back({frameNumber(opt, v.substr(0, colon), v), v.substr(colon + 1)});
       }},
      {"--size", [](RuntimeOptions& o, const std::string& opt, const std::string& v) { o.size = parseSize(opt, v); }},
      {"--seed",
       [](RuntimeOptions& o, const std::string& opt, const std::string& v) {
         std::uint64_t seed = 0;
         if (!parseWhole(v, seed)) badValue(opt, v, "a whole number from 0");
         o.seed = seed;
       }},
      {"--render-threads",
       [](RuntimeOptions& o, const std::string& opt, const std::string& v) {
         int threads = 0;
         // The 8 in the message is written out by hand and has to follow kMaxRenderThreads.
         if (!parseWhole(v, threads) || threads < 1 || threads > kMaxRenderThreads) badValue(opt, v, "1 to 8 threads");
         o.renderThreads = threads;
       }},
      {"--server",
       [](RuntimeOptions& o, const std::string& opt, const std::string& v) {
         // rfind with position 0 can match only at the start, which makes it a prefix test; the
         // match is case-sensitive.
         if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) badValue(opt, v, "an http:// or https:// address");
         o.serverUrl = v;
       }},
  };
  return options;
}

}  // namespace

// Handles one option per pass, taking a second argument when the value is not inline. Nothing is
// returned on an error, since the exception discards the partly filled result.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  RuntimeOptions& o = result.options;
  std::set<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Splits at the first equals sign, so "--log=a=b" gives the name "--log" and the value "a=b".
    // The name is cut before the duplicate check, which therefore treats "--seed=1" and "--seed 1"
    // as the same option.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    // A second value would silently replace the first; only screenshots add up.
    if (name.rfind("--", 0) == 0 && name != "--screenshot" && !given.insert(name).second)
      throw UsageError("bad value for " + name + ": given twice");
    if (name == "--help" || name == "--headless") {
      if (inlineValue) throw UsageError("option " + name + " takes no value");
      (name == "--help" ? result.helpRequested : o.headless) = true;
      continue;
    }
    // The name is looked up before a value is fetched, so an unknown option at the end is reported
    // as unknown and not as lacking a value.
    auto setter = valueOptions().find(name);
    auto path = pathOptions().find(name);
    if (setter == valueOptions().end() && path == pathOptions().end()) throw UsageError("unknown option " + args[i]);
    if (!inlineValue) {
      if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
      // The next argument is taken whatever it looks like: "--log --headless" sets the log path to
      // "--headless". Advancing i keeps the loop from reading it again as an option.
      value = args[++i];
    }
    if (setter != valueOptions().end()) {
      setter->second(o, name, value);
    } else {
      // Catches "--storage=" as well as an empty separate argument.
      if (value.empty()) badValue(name, value, "must not be empty");
      o.*(path->second) = value;
    }
  }
  // Waits for the end of the loop because --frames may follow --screenshot. With --frames 5 a shot
  // at frame 5 is accepted and one at 6 refused, as that frame would not be reached.
  if (o.frames)
    for (const auto& shot : o.screenshots)
      if (shot.frame > *o.frames)
        badValue("--screenshot", std::to_string(shot.frame) + ":" + shot.path,
                 "frame after the last frame " + std::to_string(*o.frames));
  o.completeWithDefaults();
  return result;
}

std::string usageText() {
  return "Usage: skyrend [options]\n"
         "  --headless            run without a window, on the virtual clock\n"
         "  --frames N            stop after frame N (frames count from 1)\n"
         "  --screenshot N:PATH   write the stage as rendered at frame N as PNG (repeatable)\n"
         "  --size WxH            window size (headless default 1024x600)\n"
         "  --input PATH          scripted input, one event per line (see README)\n"
         "  --seed N              seed of the random source\n"
         "  --storage DIR         application storage directory\n"
         "  --app-dir DIR         packaged files (default: app/ beside the executable)\n"
         "  --descriptor PATH     application descriptor (default: APP-DIR/skyrend-app.xml)\n"
         "  --log PATH            append every log line to PATH\n"
         "  --sim PATH            simulated device description (JSON)\n"
         "  --documents DIR       the user's documents folder (default: $XDG_DOCUMENTS_DIR, else ~/Documents)\n"
         "  --server URL          base address of the maker's servers\n"
         "  --render-threads N    threads that draw each frame, 1 to 8 (default: the cores, at most 8)\n"
         "  --link-opener PROG    program that opens links (window default: xdg-open; headless: links are logged)\n"
         "  --help                this text\n";
}

}  // namespace rt
