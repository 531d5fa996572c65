/*
 * Holds the campaign as a constant table of steps and turns it into the routines in CINEMATS.
 * BUILD_CINEMATS makes one closure for each step; calling it goes through run, which picks the
 * step routine by kind and passes on the recorded arguments. The steering mode is captured when
 * the closures are made, so ACCELEROMETER_SUPPORTED must be set before BUILD_CINEMATS, and a later
 * change takes effect only when the script is built again.
 */
#include "game/tables/Campaign.h"

#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/sound/Sound.h"
#include "game/tables/Stories.h"

namespace skyrend {

namespace {

using campaign::BalloonBattle;
using campaign::Step;
using campaign::StepKind;

constexpr Step date(std::string_view place, std::string_view month) { return {StepKind::Date, place, month}; }
constexpr Step level(std::string_view id, bool withStory, std::string_view post = "") {
  return {StepKind::Mission, id, post, withStory};
}
constexpr Step video(std::string_view clip) { return {StepKind::Video, clip, ""}; }
// Keeps only the address, so `battle` must have static storage, as the two constants below have.
constexpr Step balloon(const BalloonBattle& battle) { return {StepKind::BalloonBattle, "", "", true, &battle}; }

constexpr BalloonBattle kArdennesBattle = {{"MS_406", "BF109", "MS_406", "MS_406"}, "THE_ARDENNES", "clouds2.png", "DAWN", 1};
constexpr BalloonBattle kCoastBattle = {
    {"HURRICANE", "BEAUFIGHTER", "HURRICANE", "SPITFIRE"}, "ENGLISH_COAST", "clouds3.png", "MIDDAY", 2};

// A step's position here is its position in CINEMATS. The mission ids do not follow number order:
// 38 comes right after 1.
constexpr Step kScript[] = {
    date("THE NETHERLANDS", "MAY 1940"),
    level("1", true, "NOSTATS"),
    level("38", true),
    video("netherlands"),
    level("3", true, "NOSTATS"),
    level("4", true),
    level("2", true),
    level("6", false),
    level("7", true),
    level("10", true),
    date("THE ARDENNES, BELGIUM", "MAY 1940"),
    level("26", true),
    level("27", true),
    level("43", true),
    balloon(kArdennesBattle),
    video("dunkirk"),
    date("DUNKIRK, FRANCE", "JUNE 1940"),
    level("12", true),
    level("14", true),
    level("16", false),
    level("28", false),
    video("britain"),
    date("ENGLISH CHANNEL", "AUGUST 1940"),
    level("18", false),
    level("42", true),
    date("ENGLISH COAST", "SEPTEMBER 1940"),
    level("20", false),
    level("25", true),
    level("21", true),
    balloon(kCoastBattle),
    level("24", true),
    video("britain2"),
    level("29", true),
    date("NORMANDY, FRANCE, D-DAY", "JUNE 1944"),
    level("47", true),
    video("normandy"),
    level("23", true, "NOSTATS"),
    level("13", true),
    level("17", true),
    date("FRANCE", "JULY 1944"),
    level("30", true, "NOSTATS"),
    level("31", true),
    level("48", true),
    level("33", true),
    date("ENGLAND", "OCTOBER 1944"),
    level("34", true, "NOSTATS"),
    level("35", true),
    video("ardennes"),
    date("THE ARDENNES, BELGIUM", "JANUARY 1945"),
    level("36", true),
    level("37", true),
    date("GERMANY", "APRIL 1945"),
    level("8", true),
    level("39", true),
    level("40", true),
    level("41", true),
    date("EUROPE", "MAY 1945"),
    video("free"),
    {StepKind::BonusAircraft, "", ""},
    {StepKind::CampaignEnd, "", ""},
};
// Adding or removing a step without changing kSteps stops the build here.
static_assert(std::size(kScript) == campaign::kSteps);

// The flag is set first, so it is already on while CREATE_BALLOON_BATTLE runs.
void runBalloonBattle(GameRoot& g, const BalloonBattle& b, bool tiltSteering) {
  g.BALLOON_BATTLE_CAMPAIGN = true;
  CREATE_BALLOON_BATTLE(g, b.aircraft[0], b.aircraft[1], b.aircraft[2], b.aircraft[3], b.location, b.weather,
                        b.timeOfDay, stories::balloonStory(b.story, tiltSteering), true);
}

// `tiltSteering`: the steering mode when the script was built, which fixes the balloon story's rocket hint.
void run(GameRoot& g, const Step& step, bool tiltSteering) {
  switch (step.kind) {
    case StepKind::Date: return CINEMATICS_DATE(g, step.first, step.second);
    case StepKind::Mission: return CREATE_LEVEL(g, step.first, step.withStory, step.second);
    // Each clip named in the script must have a narration in Stories, since the result is
    // dereferenced here.
    case StepKind::Video: return OPEN_VIDEO(g, step.first, *stories::narration(step.first));
    case StepKind::BalloonBattle: return runBalloonBattle(g, *step.battle, tiltSteering);
    case StepKind::BonusAircraft: return BONUS_AIRCRAFT(g);
    case StepKind::CampaignEnd: return CAMPAIGN_END(g);
  }
}

}  // namespace

std::span<const campaign::Step> campaign::script() { return kScript; }

void BUILD_CINEMATS(GameRoot& g) {
  auto steps = rt::makeList();
  GameRoot* game = &g;
  // A step's arguments are fixed when the script is built, after the save has given the steering mode.
  bool tiltSteering = g.ACCELEROMETER_SUPPORTED;
  for (const Step& step : kScript) {
    // `step` is captured by reference. It names an element of the constant kScript, not a loop
    // copy, so it stays valid after the loop. `game` is a plain pointer, so the game must outlive
    // the script.
    steps->push_back(rt::Fn([game, &step, tiltSteering](const rt::Args&) {
      run(*game, step, tiltSteering);
      return rt::Value();
    }));
  }
  g.CINEMATS = steps;
}

void CAMPAIGN_END(GameRoot& g) {
  // In a dry run this step has nothing to record and leaves before it touches the music or the
  // screen.
  if (g.DETECT_LEVEL) return;
  MUZIEK_FADEOUT(g, g.UNLOCKED_MUSIC, 1000, "UNLOCKED_MUSIC");
  TITLE_SCREEN(g);
  VRK_CREDITS(g, false);
}

}  // namespace skyrend
