#pragma once
// The storyteller's text syntax as pure functions: a text is normalised before it is told, its
// tags ("<BF109>", "<LESSON1>") are cut out with the positions where they take effect, and it
// is typed in chunks cut after the first mark of each.
#include <string>
#include <string_view>
#include <vector>

namespace skyrend::storytext {

inline constexpr std::size_t kChunkLimit = 64;

// A blank in front, a blank after every ". ! ? , %", each pair of blanks made one (one pass),
// and a blank between two tags that touch.
std::string normalise(std::string_view text);

// Every pair of blanks made one, in one pass from the left.
std::string singleBlanks(std::string_view text);

struct Tag {
  std::string tag;  // with its angle brackets
  int position;     // the count of typed characters at which it takes effect
};
// Takes every tag out of `story`, in text order; a tag's position is one more than the
// characters before it once the earlier tags are out. The blanks are then made single.
std::vector<Tag> cutTags(std::string& story);

struct Chunk {
  std::string text;
  bool broken = false;  // the text breaks the syntax here; the chunk is taken as it stands
};
// The chunk that starts at `from`: at most 64 characters, cut after the first of each mark
// found past its first character, then shortened to end on a blank or a mark.
Chunk nextChunk(std::string_view story, std::size_t from);

}  // namespace skyrend::storytext
