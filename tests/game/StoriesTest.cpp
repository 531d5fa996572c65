/*
 * Checks the story texts for what the storyteller can show and for their agreed content. Each text
 * goes through expectTellable, while tags and sentences reduce it to its speaker list and its
 * count of closing marks, which the tests compare with fixed values. The texts are thus pinned by
 * shape and a few phrases, not word for word, except that the narrations must also keep their
 * exact lengths.
 */
#include "game/tables/Stories.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace skyrend::stories {
namespace {

// The storyteller's two rules: a text ends on one of its five marks and no word reaches 64 characters.
void expectTellable(std::string_view text) {
  // Calling back() on an empty view is undefined, so an empty text leaves here. The assertion
  // returns from this helper only; the calling test goes on.
  ASSERT_FALSE(text.empty());
  EXPECT_NE(std::string(".?!,%").find(text.back()), std::string::npos) << text;
  std::string word;
  // The added space closes the last word, which would otherwise never be measured. Tags count as
  // part of the word they touch, and 63 characters is the longest word that passes.
  for (char c : std::string(text) + " ") {
    if (c == ' ') {
      EXPECT_LT(word.size(), 64u) << word;
      word.clear();
    } else {
      word += c;
    }
  }
}

std::vector<std::string> tags(std::string_view text) {
  std::vector<std::string> found;
  // The regex iterators point into this copy, so it must live as long as the loop. Each match
  // stops at the first closing bracket, so "<LESSON1><BASE_1>" gives LESSON1 and then BASE_1.
  std::string s(text);
  std::regex tag("<([^>]*)>");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), tag); it != std::sregex_iterator(); ++it) found.push_back((*it)[1]);
  return found;
}

int sentences(std::string_view text) {
  int n = 0;
  // Each mark adds one, so an ellipsis of three full stops would count as three. Commas and
  // percent signs, though allowed as endings, do not count.
  for (char c : text) n += c == '.' || c == '!' || c == '?';
  return n;
}

TEST(Stories, MissionStoriesHaveTheirSpeakers) {
  std::map<std::string, std::vector<std::string>> expected = {
      {"1", {"LESSON1", "BASE_1"}}, {"3", {"BASE_2"}},         {"12", {"HURRICANE", "BF109"}},
      {"26", {"BASE_1"}},           {"34", {"BASE_1"}},        {"38", {"BASE_1", "FK51"}},
  };
  ASSERT_EQ(missionStories().size(), 6u);
  for (const auto& story : missionStories()) {
    expectTellable(story.text);
    EXPECT_EQ(story.text.front(), '<') << story.missionId;
    // The order of the speakers matters as well as their names. A mission missing from the map
    // gets an empty list here and so fails on its tags.
    EXPECT_EQ(tags(story.text), expected[std::string(story.missionId)]) << story.missionId;
  }
  auto text = [](std::string_view id) {
    for (const auto& s : missionStories()) {
      if (s.missionId == id) return s.text;
    }
    return std::string_view();
  };
  EXPECT_TRUE(text("1").starts_with("<LESSON1><BASE_1>"));
  EXPECT_EQ(sentences(text("1")), 1);
  EXPECT_EQ(sentences(text("3")), 5);
  EXPECT_EQ(sentences(text("26")), 4);
  EXPECT_EQ(sentences(text("34")), 2);
  // The 7 is the length of "<BF109>", so alarm holds only what follows that tag, and its single
  // space is the gap between two words.
  std::string alarm(text("12").substr(text("12").find("<BF109>") + 7));
  EXPECT_EQ(std::count(alarm.begin(), alarm.end(), ' '), 1) << alarm;
  // Mission 38 is split at its second speaker: two exclamation marks before the tag, two sentences
  // from the tag on.
  std::string beforeFk51(text("38").substr(0, text("38").find("<FK51>")));
  EXPECT_EQ(std::count(beforeFk51.begin(), beforeFk51.end(), '!'), 2);
  EXPECT_EQ(sentences(text("38").substr(text("38").find("<FK51>"))), 2);
}

TEST(Stories, NarrationsHaveTheirLengthsAndNoTags) {
  const std::map<std::string, std::size_t> lengths = {{"netherlands", 473}, {"dunkirk", 517}, {"britain", 542},
                                                      {"britain2", 593},    {"normandy", 451}, {"ardennes", 379},
                                                      {"free", 268}};
  ASSERT_EQ(filmClips().size(), 7u);
  for (std::string_view clip : filmClips()) {
    auto text = narration(clip);
    ASSERT_TRUE(text) << clip;
    // Lengths are in bytes. The at call throws for a clip that is not in the table, so a new clip
    // fails until its length is added.
    EXPECT_EQ(text->size(), lengths.at(std::string(clip))) << clip;
    EXPECT_EQ(text->find('<'), std::string_view::npos);
    EXPECT_GE(sentences(*text), 5) << clip;
    EXPECT_LE(sentences(*text), 10) << clip;
    expectTellable(*text);
  }
  // An unknown clip gives an empty result, not an empty text.
  EXPECT_FALSE(narration("casablanca"));
}

TEST(Stories, BalloonStoriesFollowTheSteeringMode) {
  for (bool tilt : {false, true}) {
    expectTellable(balloonStory(1, tilt));
    expectTellable(balloonStory(2, tilt));
    EXPECT_EQ(tags(balloonStory(1, tilt)), std::vector<std::string>{"BASE_1"});
    EXPECT_EQ(tags(balloonStory(2, tilt)), std::vector<std::string>{"SPITFIRE"});
    EXPECT_EQ(sentences(balloonStory(1, tilt)), 2);
    EXPECT_EQ(sentences(balloonStory(2, tilt)), 4);
    EXPECT_NE(balloonStory(2, tilt).find("rocket button"), std::string_view::npos);
  }
  // Only the second story is required to differ between the steering modes, and only its tilt text
  // must mention the fire area.
  EXPECT_NE(balloonStory(2, true), balloonStory(2, false));
  EXPECT_NE(balloonStory(2, true).find("fire area"), std::string_view::npos);
}

TEST(Stories, TheTutorialsClosingOrderComesFromTheBase) {
  expectTellable(tutorialClosingOrder());
  // The tag must come first so that the base is the speaker from the opening word, and the next
  // check rules out a second speaker.
  EXPECT_TRUE(tutorialClosingOrder().starts_with("<BASE_1>"));
  EXPECT_EQ(tags(tutorialClosingOrder()), std::vector<std::string>{"BASE_1"});
  EXPECT_NE(tutorialClosingOrder().find("last target"), std::string_view::npos);
  EXPECT_NE(tutorialClosingOrder().find("assist"), std::string_view::npos);
}

}  // namespace
}  // namespace skyrend::stories
