/*
 * Holds the game's narrated texts as compile-time constants and hands them out as views, so no
 * call here copies a text. Callers get the mission stories as a whole table, a narration through a
 * lookup by clip name, and a balloon story through a choice by battle number and steering mode.
 * The views and spans point to constants with static lifetime, so they stay valid for the whole
 * run and must not be freed. Two tables are kept in step by hand: the clip list repeats the names
 * of the narration table in the same order.
 */
#include "game/tables/Stories.h"

#include <array>

namespace skyrend::stories {

namespace {

// Ids are text and have to be compared as text: "3" matches, "03" does not. The rows run in
// mission order, which is not alphabetical, since "12" sorts before "3", so a binary search by
// string would miss rows. A tag in the middle of a text changes the speaker, as in mission 12,
// which opens with HURRICANE and gives its last sentence to BF109. Neighbouring literals are
// joined without a gap, so the space at the end of a piece keeps two words apart.
constexpr MissionStory kMissionStories[] = {
    {"1",
     "<LESSON1><BASE_1>Steer toward each sign on the ground to learn the controls, pick up the "
     "agility boost and then shoot down both balloons to finish your training."},
    {"3",
     "<BASE_2>Two damaged transport planes are limping back to their lines. Stay behind them and "
     "keep firing. Watch out for their escort, it is faster than you. Collect the credits on the "
     "way, they buy power-ups. Good luck, pilot."},
    {"12",
     "<HURRICANE>The beaches are full of our boys. The ships need time. Keep the bombers off them. "
     "Stay close to me. Here they come. <BF109>Achtung, Hurricanes!"},
    {"26",
     "<BASE_1>The enemy is pouring through the Ardennes. Our lines near Sedan are breaking. One of "
     "our fighters is badly hit and limping home. Cover him and drive off the Messerschmitts."},
    {"34",
     "<BASE_1>Flying bombs are heading for London. Catch them over the coast and shoot them down "
     "before they reach the city."},
    {"38",
     "<BASE_1>They are landing at our airfield! Get up there now! <FK51>Follow me to the "
     "transports. Shoot them down before they can unload their troops."},
};

// Pairs a film's clip name with its text. The clip is the key that narration() compares, so it
// must be unique: a second row with the same name would never be reached.
struct Narration {
  std::string_view clip;
  std::string_view text;
};

// These texts carry no speaker tag, unlike the stories. A new film needs a row here and its name
// in kClips, or narration() and filmClips() will disagree about which films exist.
constexpr Narration kNarrations[] = {
    {"netherlands",
        "On the tenth of May 1940 the German army crossed into the Netherlands without a "
        "declaration of war. Paratroopers dropped around The Hague and Rotterdam while transport "
        "planes landed on fields and on the motorways. The small Dutch air force fought back, "
        "flying old biplanes and a handful of modern fighters against a far larger enemy. Within "
        "days its airfields were bombed and most of its aircraft were lost. After the heart of "
        "Rotterdam was bombed, the country surrendered."},
    {"dunkirk",
        "While the Netherlands fell, German armour rolled through the forests of the Ardennes, a "
        "route the Allies had thought impossible. The French and British armies in Belgium were "
        "cut off and pushed back towards the sea. By late May, over three hundred thousand "
        "soldiers were trapped on the beaches around Dunkirk. Warships, ferries and hundreds of "
        "small private boats sailed across the Channel to bring them home. Above the beaches the "
        "fighters of the RAF fought to keep the bombers away from the men waiting in the sand."},
    {"britain",
        "With France defeated in June 1940, Britain stood alone. Before an invasion across the "
        "Channel could begin, the Luftwaffe had to destroy the Royal Air Force. In July the "
        "German bombers struck at convoys and harbours along the coast, and in August they turned "
        "against the airfields and radar stations of southern England. The pilots of Fighter "
        "Command flew several missions a day, landing only to refuel and rearm. Radar stations "
        "and observers on the ground guided them toward every raid. Both sides lost hundreds of "
        "aircraft over sea and land."},
    {"britain2",
        "In September the Luftwaffe changed its aim and sent its bombers against London itself. "
        "The capital burned night after night, but the airfields of the RAF were given time to "
        "recover. On the fifteenth of September two great waves of bombers were met by every "
        "fighter that could still fly, and the raiders were scattered with heavy losses. Soon "
        "afterwards the invasion was quietly postponed and then forgotten. The Blitz went on "
        "through the winter, with bombers coming mostly at night, and new night fighters with "
        "radar of their own went up to hunt them in the dark. Britain had held out at last."},
    {"normandy",
        "Four years later the Allies were ready to return to France. On the sixth of June 1944 "
        "more than five thousand ships crossed the Channel toward the beaches of Normandy. "
        "Paratroopers landed at night, and at dawn the first waves of soldiers waded ashore under "
        "heavy fire. Above them thousands of Allied aircraft with black and white invasion "
        "stripes ruled the sky. Fighters hunted trains, trucks and tanks behind the coast, so "
        "that help could not arrive."},
    {"ardennes",
        "By the autumn of 1944 Paris was free and the Allied armies stood at the borders of "
        "Germany. London was now attacked by flying bombs launched from across the sea. Then, in "
        "December, the German army struck once more through the snowy Ardennes. Fog and low "
        "clouds kept the Allied aircraft on the ground for days. When the sky finally cleared, "
        "the fighters returned in great numbers."},
    {"free",
        "In spring 1945 the Allies crossed the Rhine and pushed deep into Germany. Jet fighters "
        "and rocket planes could no longer change the war. On the eighth of May 1945 Germany "
        "surrendered and the war in Europe was over. The guns fell silent. The skies were quiet "
        "once more."},
};

// The size is written out, so an eighth name without raising the 7 fails to compile, while raising
// it without adding a name leaves an empty view at the end. Each name here has a row in
// kNarrations, so narration() finds a text for all seven.
constexpr std::array<std::string_view, 7> kClips = {"netherlands", "dunkirk", "britain", "britain2",
                                                   "normandy", "ardennes", "free"};

constexpr std::string_view kFirstBalloonStory =
    "<BASE_1>Today you fly the captured Messerschmitt against three of our own pilots. Whoever "
    "shoots down the most balloons wins.";
constexpr std::string_view kSecondBalloonStoryTouch =
    "<SPITFIRE>Fancy a little contest over the coast? The one who pops the most balloons buys the "
    "drinks tonight. Your guns fire by themselves, so tap the rocket button to fire a rocket. Try "
    "to keep up.";
// Differs from the touch text only in the firing hint: here the player has to hold the fire area,
// while with touch steering the guns fire by themselves.
constexpr std::string_view kSecondBalloonStoryTilt =
    "<SPITFIRE>Fancy a little contest over the coast? The one who pops the most balloons buys the "
    "drinks tonight. Hold the fire area for your guns and tap the rocket button to fire a rocket. "
    "Try to keep up.";

constexpr std::string_view kTutorialClosingOrder =
    "<BASE_1>Good work, pilot. Now fly to the last target and take it out. Several aircraft are "
    "approaching our field, so be quick. Another plane is on its way to assist you.";

}  // namespace

std::span<const MissionStory> missionStories() { return kMissionStories; }

// Walks the table from the start and compares whole names, case included: "britain2" passes over
// the "britain" row, matches the next one and returns its text, while "Britain" finds nothing.
std::optional<std::string_view> narration(std::string_view clip) {
  for (const auto& n : kNarrations) {
    // The row lies in the static table, so the returned view outlives the loop.
    if (n.clip == clip) return n.text;
  }
  return std::nullopt;
}

std::span<const std::string_view> filmClips() { return kClips; }

// Battle 1 has one text for both steering modes, so tiltSteering is ignored there. Every other
// number, not just 2, falls through to the second battle: balloonStory(3, true) returns the tilt
// text.
std::string_view balloonStory(int battle, bool tiltSteering) {
  if (battle == 1) return kFirstBalloonStory;
  return tiltSteering ? kSecondBalloonStoryTilt : kSecondBalloonStoryTouch;
}

std::string_view tutorialClosingOrder() { return kTutorialClosingOrder; }

}  // namespace skyrend::stories
