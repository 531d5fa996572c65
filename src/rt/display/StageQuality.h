#pragma once
// Rendering quality. LOW: no antialiasing, nearest-pixel bitmap sampling even where smoothing is
// asked for. MEDIUM: fast antialiasing, bilinear smoothing. HIGH (default): good antialiasing,
// bilinear smoothing. BEST: best antialiasing, best (wider-kernel) smoothing.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class StageQuality { Low, Medium, High, Best };

// "low", "medium", "high", "best" in any case; nullopt for anything else.
std::optional<StageQuality> parseStageQuality(std::string_view text);
// "LOW", "MEDIUM", "HIGH", "BEST", the spelling the quality getter reports.
std::string stageQualityName(StageQuality q);

}  // namespace rt

namespace rt {

// The quality BitmapData.draw uses when none is given: the last quality a stage was set to.
StageQuality defaultDrawQuality();
void setDefaultDrawQuality(StageQuality q);

}  // namespace rt
