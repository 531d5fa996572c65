// The host holds the advertising and game services by the interfaces of
// src/mvgamewrapper/adservices and gameservices, so any part behind them can be swapped alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rt/store/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// `home` is compared as text with both include lines and paths below src/, so it needs forward
// slashes and the exact spelling.
struct Interface {
  const char* name;
  const char* home;  // the header that defines it, from src/
};

constexpr Interface kInterfaces[] = {
    {"AdNetworkBase", "mvgamewrapper/adservices/AdNetworkBase.h"},
    {"IInterstitialAdManager", "mvgamewrapper/adservices/IInterstitialAdManager.h"},
    {"IRewardAdManager", "mvgamewrapper/adservices/IRewardAdManager.h"},
    {"IGameScreenReceiver", "mvgamewrapper/adservices/IRewardAdManager.h"},
    {"AdManagerSlots", "mvgamewrapper/adservices/AdManagerSlots.h"},
    {"IGameServicesAPI", "mvgamewrapper/gameservices/IGameServicesAPI.h"},
};

// The host's folders under src/.
constexpr const char* kHostFolders[] = {"apis", "main", "mvgameapi", "mvgamewrapper", "sim", "ui"};

bool isSource(const fs::path& p) {
  auto ext = p.extension();
  return ext == ".h" || ext == ".cpp";
}

// Forward slashes on every platform, so that paths can be compared with the literals in the tables
// above.
std::string slashed(const fs::path& p) { return p.generic_string(); }

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The file without its line comments, so a name mentioned in prose does not count.
std::string codeOf(const fs::path& file) {
  std::ifstream in(file);
  std::string line, code;
  while (std::getline(in, line)) {
    auto comment = line.find("//");
    // Without a comment `comment` is npos and substr keeps the whole line. The line break is put
    // back because includesOf works line by line.
    code += line.substr(0, comment) + "\n";
  }
  return code;
}

std::vector<std::string> includesOf(const std::string& code) {
  std::vector<std::string> found;
  std::istringstream lines(code);
  std::string line;
  while (std::getline(lines, line)) {
    auto hash = line.find_first_not_of(" \t");
    // The # must be the first character after blanks, so an include quoted in the middle of a line
    // does not count.
    if (hash == std::string::npos || line[hash] != '#' || line.find("include", hash) == std::string::npos) continue;
    auto open = line.find('"'), close = line.rfind('"');
    // Includes in angle brackets have no quotes and drop out here. A lone quote gives the same
    // position from both searches, which `close > open` rejects.
    if (open != std::string::npos && close > open) found.push_back(line.substr(open + 1, close - open - 1));
  }
  return found;
}

// The cast is needed because isalnum is undefined for negative values, which a plain char can have
// for bytes outside ASCII.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The positions just past each whole-word occurrence of `name`.
std::vector<std::size_t> wordEnds(const std::string& code, const std::string& name) {
  // Ends are returned instead of starts because defines() goes on to read what follows the name.
  // Both neighbours are checked, so AdManagerSlots is not found in AdManagerSlotsTable, where a T
  // follows.
  std::vector<std::size_t> ends;
  for (auto at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
    std::size_t end = at + name.size();
    if ((at == 0 || !isWordChar(code[at - 1])) && (end == code.size() || !isWordChar(code[end]))) ends.push_back(end);
  }
  return ends;
}

bool names(const std::string& code, const std::string& name) { return !wordEnds(code, name).empty(); }

// `class NAME` or `struct NAME` followed by a base list or a body.
bool defines(const std::string& code, const std::string& name) {
  for (const char* keyword : {"class ", "struct "}) {
    // The keyword is searched as part of the word, so the check for a word boundary falls before
    // the keyword and after the name.
    for (std::size_t end : wordEnds(code, std::string(keyword) + name)) {
      // Line breaks are skipped too, so the brace may stand on the next line. A forward
      // declaration goes on with a semicolon and is not a definition.
      auto next = code.find_first_not_of(" \t\n", end);
      if (next == std::string::npos) continue;
      if (code[next] == ':' || code[next] == '{' || code.compare(next, 5, "final") == 0) return true;
    }
  }
  return false;
}

// Every breach of the seams in the tree at `root`, one line each: includes are checked in src/,
// tests/, tools/ and bench/, where the interfaces are defined and used only in src/.
std::vector<std::string> seamBreaches(const fs::path& root) {
  std::vector<std::string> breaches;
  for (const char* top : {"src", "tests", "tools", "bench"}) {
    // Iterating over a missing folder would throw. Skipping it also lets a test build a tree with
    // nothing but src/ in it.
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      if (!entry.is_regular_file() || !isSource(entry.path())) continue;
      const std::string where = slashed(fs::relative(entry.path(), root));
      const std::string code = codeOf(entry.path());
      const auto includes = includesOf(code);

      // The path below src/, or empty for a file elsewhere, in which case neither of the two
      // checks below applies.
      const std::string fromSrc = startsWith(where, "src/") ? where.substr(4) : "";
      bool inHost = false;
      // The slash is added so that a folder matches only by its full name: main/ does not cover a
      // folder called mainly/.
      for (const char* folder : kHostFolders) inHost = inHost || startsWith(fromSrc, std::string(folder) + "/");
      // The interfaces' own folders reach each other as they like.
      inHost = inHost && !startsWith(fromSrc, "mvgamewrapper/adservices/") &&
               !startsWith(fromSrc, "mvgamewrapper/gameservices/");
      for (const auto& wanted : kInterfaces) {
        // Applies to all of src/, the interfaces' own folders included; only the home header may
        // define the name. It is independent of the next check, so one file can breach both.
        if (!fromSrc.empty() && fromSrc != wanted.home && defines(code, wanted.name))
          breaches.push_back(where + ": defines " + wanted.name + ", whose home is src/" + wanted.home);
        bool includesHome = false;
        // Only a direct include with the same spelling counts. Getting the interface by way of
        // another header is a breach, since that header may be swapped out.
        for (const auto& header : includes) includesHome = includesHome || header == wanted.home;
        // Only host code is held to this. Other folders, such as those that implement an
        // interface, may name it freely.
        if (inHost && fromSrc != wanted.home && names(code, wanted.name) && !includesHome)
          breaches.push_back(where + ": uses " + wanted.name + " without including " + wanted.home);
      }
    }
  }
  // Directory iteration has no fixed order; sorting gives the same report on every run.
  std::sort(breaches.begin(), breaches.end());
  return breaches;
}

TEST(Seams, TheSourceTreeKeepsItsSeams) {
  auto breaches = seamBreaches(SKYREND_SOURCE_DIR);
  // Collects all breaches into one message, so a single failing run shows the full list.
  std::ostringstream all;
  for (const auto& line : breaches) all << "\n  " << line;
  EXPECT_TRUE(breaches.empty()) << all.str();
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before the tree is searched.
  std::ofstream(file) << text;
}

TEST(Seams, EachKindOfBreachIsFound) {
  struct Case {
    const char* file;
    const char* text;
    const char* breach;  // empty: none
  };
  // The cases with a breach cover a definition outside its home, a use that includes some other
  // header, and a use with no include. The rest must pass: a name only in a comment, use outside
  // the host folders, use inside the interfaces' own folder, a forward declaration, and a longer
  // name that begins with an interface's name.
  const Case cases[] = {
      {"src/placeholders/advertising/Managers.h", "class IRewardAdManager {\n};\n",
       "src/placeholders/advertising/Managers.h: defines IRewardAdManager, whose home is src/mvgamewrapper/adservices/IRewardAdManager.h"},
      {"src/mvgamewrapper/Wrapper.cpp", "#include \"placeholders/advertising/Managers.h\"\nAdManagerSlots::reward;\n",
       "src/mvgamewrapper/Wrapper.cpp: uses AdManagerSlots without including mvgamewrapper/adservices/AdManagerSlots.h"},
      {"src/main/Main.cpp", "std::shared_ptr<IGameServicesAPI> services;\n",
       "src/main/Main.cpp: uses IGameServicesAPI without including mvgamewrapper/gameservices/IGameServicesAPI.h"},
      {"src/mvgamewrapper/Fine.cpp", "#include \"mvgamewrapper/adservices/AdManagerSlots.h\"\nAdManagerSlots::reward;\n", ""},
      {"src/mvgamewrapper/Prose.cpp", "// AdManagerSlots are set at start-up\n", ""},
      {"src/placeholders/advertising/Adapter.cpp", "class Adapter : public AdNetworkBase {};\n", ""},
      {"src/mvgamewrapper/adservices/AdNetworkBase.h", "class AdNetworkBase : public Base {\n};\n", ""},
      {"src/mvgamewrapper/adservices/Slots.cpp", "#include \"mvgamewrapper/adservices/AdManagerSlots.h\"\nIRewardAdManager* r;\n", ""},
      {"src/rt/Fake.h", "struct IGameServicesAPI final : Base {};\n",
       "src/rt/Fake.h: defines IGameServicesAPI, whose home is src/mvgamewrapper/gameservices/IGameServicesAPI.h"},
      {"src/mvgamewrapper/Forward.h", "class AdNetworkBase;\n#include \"mvgamewrapper/adservices/AdNetworkBase.h\"\n", ""},
      {"src/mvgamewrapper/Longer.cpp", "#include \"mvgamewrapper/Wrapper.h\"\nAdManagerSlotsTable t;\n", ""},
  };
  for (const auto& c : cases) {
    // A new tree for each case, holding just its one file, so no breach can come from another case
    // and the count of one is exact.
    rt::test::TempDirectory root;
    write(root.path() / c.file, c.text);
    auto breaches = seamBreaches(root.path());
    if (*c.breach) {
      // Stops here on a wrong count, because the next line reads the first element.
      ASSERT_EQ(breaches.size(), 1u) << c.file;
      EXPECT_EQ(breaches[0], c.breach);
    } else {
      EXPECT_TRUE(breaches.empty()) << c.file << ": " << (breaches.empty() ? "" : breaches[0]);
    }
  }
}

}  // namespace
