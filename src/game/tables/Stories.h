#pragma once
// The texts the storyteller tells: mission stories, film narrations, balloon-battle stories
// and the tutorial's closing order, in its text syntax (speaker and lesson tags in angle brackets, each text ending
// on one of ". ? ! , %").
#include <optional>
#include <span>
#include <string_view>

namespace skyrend::stories {

struct MissionStory {
  std::string_view missionId;
  std::string_view text;
};
// The six missions with a radio story.
std::span<const MissionStory> missionStories();

// The narration of a history film by its clip name, or nullopt for an unknown clip.
std::optional<std::string_view> narration(std::string_view clip);
std::span<const std::string_view> filmClips();

// The story of the first (1) or second (2) balloon battle. The second names the rocket
// button the way the chosen steering mode shows it.
std::string_view balloonStory(int battle, bool tiltSteering);

// The base's closing order of the tutorial, told once every lesson sign has been collected.
std::string_view tutorialClosingOrder();

}  // namespace skyrend::stories
