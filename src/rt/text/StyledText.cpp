/*
 * Stores text as two parallel arrays, the characters and one format id for each, with the ids
 * indexing a palette of distinct formats. An edit clamps its range, may compact the palette,
 * interns the new format, and then changes both arrays by the same amount so that they stay
 * equally long. Formatting a range rewrites only the ids.
 */
#include "rt/text/StyledText.h"

#include <algorithm>

#include "rt/text/Utf8.h"

namespace rt {

namespace {
// From this many formats on, an edit first drops the entries no character uses any more.
constexpr size_t kPaletteCompactionSize = 64;
}  // namespace

std::string StyledText::utf8() const { return codePointsToUtf8(chars_); }

// Equal formats get the same id, so the palette holds no duplicates and comparing ids is enough to
// find runs. An id holds only until the next compaction.
std::uint32_t StyledText::intern(const CharFormat& format) {
  for (size_t i = 0; i < palette_.size(); ++i)
    if (palette_[i] == format) return std::uint32_t(i);
  palette_.push_back(format);
  return std::uint32_t(palette_.size() - 1);
}

void StyledText::compactPalette() {
  if (palette_.size() < kPaletteCompactionSize) return;
  // UINT32_MAX marks a format no character has used yet. New ids follow the order of first use:
  // ids 5, 5, 2 become 0, 0, 1.
  std::vector<std::uint32_t> remap(palette_.size(), UINT32_MAX);
  std::vector<CharFormat> kept;
  for (std::uint32_t& id : formatIds_) {
    if (remap[id] == UINT32_MAX) {
      remap[id] = std::uint32_t(kept.size());
      kept.push_back(palette_[id]);
    }
    id = remap[id];
  }
  palette_ = std::move(kept);
}

void StyledText::replace(int begin, int end, std::u32string_view text, const CharFormat& format) {
  begin = std::clamp(begin, 0, length());
  // Clamping against begin turns a reversed range into an empty one: 5 to 2 becomes 5 to 5, a
  // plain insertion.
  end = std::clamp(end, begin, length());
  compactPalette();
  std::uint32_t id = intern(format);
  chars_.replace(size_t(begin), size_t(end - begin), text);
  formatIds_.erase(formatIds_.begin() + begin, formatIds_.begin() + end);
  formatIds_.insert(formatIds_.begin() + begin, text.size(), id);
}

void StyledText::append(std::u32string_view text, const CharFormat& format) { replace(length(), length(), text, format); }

void StyledText::clear() {
  chars_.clear();
  formatIds_.clear();
  palette_.clear();
}

void StyledText::applyFormat(const TextFormat& change, int begin, int end) {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  compactPalette();
  // Each distinct old format maps to one new one; formats are few, characters many.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> done;
  for (int i = begin; i < end; ++i) {
    std::uint32_t old = formatIds_[i];
    auto hit = std::find_if(done.begin(), done.end(), [old](auto& p) { return p.first == old; });
    if (hit == done.end()) {
      CharFormat changed = palette_[old].with(change);
      done.emplace_back(old, intern(changed));
      hit = done.end() - 1;
    }
    formatIds_[i] = hit->second;
  }
}

TextFormat StyledText::commonFormat(int begin, int end, const CharFormat& fallback) const {
  begin = std::clamp(begin, 0, length());
  end = std::clamp(end, begin, length());
  // This must come before the lookup below, as begin may equal length(), where there is no id to
  // read.
  if (begin == end) return fallback.toTextFormat();
  TextFormat common = palette_[formatIds_[begin]].toTextFormat();
  std::uint32_t last = formatIds_[begin];
  for (int i = begin + 1; i < end; ++i) {
    // Only a change of id costs a merge: ids 0, 0, 1, 1, 0 cause two.
    if (formatIds_[i] == last) continue;
    last = formatIds_[i];
    common.keepCommon(palette_[last].toTextFormat());
  }
  return common;
}

}  // namespace rt
