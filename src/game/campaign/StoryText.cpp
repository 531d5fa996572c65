/*
 * Prepares story text for typing, without any state of its own. The text is first normalised, so
 * that marks are followed by blanks, then stripped of its tags, and finally read chunk by chunk,
 * with the caller moving the offset on by the length of each chunk. The blanks put in by the first
 * step give the chunk cutter places to stop.
 */
#include "game/campaign/StoryText.h"

namespace skyrend::storytext {

namespace {

constexpr std::string_view kMarks = ".?!,%";

// One pass that does not look again at what it has written, so four blanks become two. The
// searched text must not be empty, or the position would never advance.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  std::size_t at = 0;
  for (std::size_t found = text.find(what); found != std::string_view::npos; found = text.find(what, at)) {
    out.append(text.substr(at, found - at)).append(with);
    at = found + what.size();
  }
  return out.append(text.substr(at));
}

bool endsWell(char c) { return c == ' ' || kMarks.find(c) != std::string_view::npos; }

}  // namespace

std::string singleBlanks(std::string_view text) { return replaceAll(text, "  ", " "); }

std::string normalise(std::string_view text) {
  std::string out = text.starts_with(' ') ? std::string(text) : " " + std::string(text);
  for (char mark : std::string_view(".!?,%")) {
    const char alone[2] = {mark, 0}, spaced[3] = {mark, ' ', 0};
    out = replaceAll(out, alone, spaced);
  }
  // Blanks are made single after the marks are spaced, because a mark that already had a blank now
  // has two: "Hi.Go. Now" ends as " Hi. Go. Now".
  return replaceAll(singleBlanks(out), "><", "> <");
}

std::vector<Tag> cutTags(std::string& story) {
  std::vector<Tag> tags;
  if (story.find('<') == std::string::npos || story.find('>') == std::string::npos) return tags;
  for (;;) {
    const std::size_t open = story.find('<');
    const std::size_t close = open == std::string::npos ? open : story.find('>', open);
    if (close == std::string::npos) break;
    // In " Hi <A>there" the tag opens at index 4 and gets position 5, so it takes effect as the
    // "t" that moves into its place is typed.
    tags.push_back({story.substr(open, close - open + 1), int(open) + 1});
    story.erase(open, close - open + 1);
  }
  story = singleBlanks(story);
  return tags;
}

Chunk nextChunk(std::string_view story, std::size_t from) {
  const std::string_view window = from < story.size() ? story.substr(from, kChunkLimit) : std::string_view();
  std::string_view chunk = window;
  for (char mark : kMarks) {
    // Each mark is sought in what the earlier ones left, so the cut ends up at the earliest: " Go,
    // now. Yes" is first cut to " Go, now." and then to " Go,".
    const std::size_t at = chunk.find(mark);
    if (at != std::string_view::npos && at >= 1) chunk = chunk.substr(0, at + 1);
  }
  while (!chunk.empty() && !endsWell(chunk.back())) chunk.remove_suffix(1);
  // With no blank or mark to end on, the whole window is handed over, so the caller still advances
  // instead of getting an empty chunk again and again.
  if (chunk.empty() && !window.empty()) return {std::string(window), true};
  return {std::string(chunk), false};
}

}  // namespace skyrend::storytext
