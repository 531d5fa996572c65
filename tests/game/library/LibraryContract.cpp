/*
 * Builds one flat list that pairs each asset name with the kind it is requested as. The first call
 * of allNames() runs build(), which expands the aircraft table and the film list, composes the
 * numbered and prefixed families, and sorts the loose names in kSingles by their spelling. All
 * three lists live in function-local statics behind const references, so callers share one copy
 * that stays valid between calls. Nothing removes duplicates: a name that is both composed and
 * listed singly appears twice.
 */
#include "LibraryContract.h"

#include <algorithm>
#include <cctype>

namespace skyrend::library::contract {
namespace {

// Works on a copy, since a string_view can't be written through. The lambda takes unsigned char
// because std::tolower is undefined for negative char values. Digits and underscores pass
// unchanged, so "HE_111Z" becomes "he_111z".
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The size test must come first. For "V1" against ".wav" the subtraction 2 - 4 would wrap to a
// huge offset and substr would throw std::out_of_range.
bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Drawings unless the name has a file ending; the effects' smoke, fire and explosion are
// asked for as pictures (the pre-render takes them with the picture routine).
AssetKind kindOfSingle(std::string_view name) {
  // Endings match in lower case only, while the rest of the name may have any case:
  // "DETAIL_DIRT.png" is a picture.
  if (endsWith(name, ".wav")) return AssetKind::Sound;
  if (endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".gif")) return AssetKind::Picture;
  // These four have no file ending and would otherwise fall through to Drawing. The whole name has
  // to match, so "SMOKEY" stays a drawing.
  for (std::string_view picture : {"EXPLOSION_LNK", "FIRE_LNK", "SMOKEWHITE_LNK", "SMOKE_LNK"})
    if (name == picture) return AssetKind::Picture;
  return AssetKind::Drawing;
}

// Entries carry no kind of their own; build() gets it from kindOfSingle. A new name without an
// ending therefore becomes a drawing. If the game asks for it as a picture, it belongs in the
// exceptions of kindOfSingle or in one of build()'s explicit picture lists.
const char* const kSingles[] = {
    "AIRCRAFT_SPECS", "alarm1.wav", "alarm2.wav", "ARE_YOU_SURE_LNK", "BACKBUTTON", "bf109.png", "BG_CAMO",
    "BG_GRADIENT", "BG_POPNAIL", "BG_ROUNDEL", "BULLET_HOLE_LNK", "BULLET_LNK", "button_action.wav",
    "BUTTON_LNK", "BUTTON_OPTIONS_LNK", "button_rollover.wav", "BUTTON_SMALL_LNK", "BUY_POWERUPS_BUTTON1",
    "BUY_POWERUPS_BUTTON2", "BUY_POWERUPS_BUTTON3", "BUY_POWERUPS_BUTTON4", "BUY_POWERUPS_BUTTON5",
    "BUY_POWERUPS_BUTTON_B_LNK", "BUY_POWERUPS_BUTTON_LNK", "BUY_POWERUPS_SCREEN_LNK", "camera_flash.wav",
    "concrete.jpg", "concrete2.jpg", "concrete_stripe.png", "concrete_stripe2.png", "CROSSHAIR_DOT_LNK",
    "CROSSHAIR_LNK", "damage.wav", "DATE_SCREEN", "DETAIL_DIRT.png", "dirt2.png", "EDITOR_BORDER_LNK",
    "editor_button.png", "EDITOR_BUTTON_SLIDE_LNK", "EDITOR_MENU_BUTTON2_LNK", "EDITOR_MENU_BUTTON_LNK",
    "EDITOR_NOPLAYER_LNK", "explosion1.wav", "EXPLOSION_LNK", "FAN_LNK", "FIRE_BUTTON", "FIRE_LNK",
    "FLIPBOOK_LNK", "FORCE_FIELD1", "FORCE_FIELD2", "FOTO_EFFECT", "grass.png", "grass_bg.gif",
    "gun_medium1.wav", "HEADER_BIG", "KEYBOARDKEY_SPACE", "KEYBOARD_TUT", "leafes.png", "LEVEL_BB_PAGE1",
    "LEVEL_BB_PAGE2", "LEVEL_STATS_PAGE", "LEVEL_STATS_PAGE2", "LIFE_HUD_LNK", "LOADER_ROUNDELS", "MEDAL_CASE",
    "MENU_HEADER_LNK", "MENU_PLANEBUTTON_RO_LNK", "MISSION_ACCOM", "MISSION_FAILED", "MISSION_INFO",
    "MISSION_INFO2", "MISSION_MESSAGE_LNK", "morse.wav", "morse_radio.wav", "music_lordofthesky.wav",
    "music_manseneradeshat.wav", "music_manseneradeshat_atmosphere.wav", "music_yourdreamscomealive.wav",
    "MUTEBUTTON", "OK_DIALOG_BOX", "OUTOFRANGE", "paper.png", "paper3.png", "PAUSE_LNK", "PHOTO_FRAME",
    "photo_noise.gif", "pickup.wav", "PICKUP_DOT_AGILITY", "PICKUP_DOT_BUOY", "PICKUP_DOT_CREDIT",
    "PICKUP_DOT_LIFE", "PICKUP_DOT_POWER", "PICKUP_DOT_SPEED", "PICKUP_DOT_STRENGTH", "pickup_info.wav",
    "PICKUP_INFO_AGILITY", "PICKUP_INFO_LIFE", "PICKUP_INFO_POWER", "PICKUP_INFO_SPEED", "PICKUP_INFO_STRENGTH",
    "PLANEPIC_HEADER", "PLANEPIC_HEADER2", "PLANEPIC_INFO", "PLANEPIC_WINGSPAN", "PLANE_SHEET_LNK",
    "RADAR_DOT_GE_LNK", "RADAR_DOT_GR_LNK", "RADAR_DOT_PU_AG_LNK", "RADAR_DOT_PU_BU_LNK", "RADAR_DOT_PU_CR_LNK",
    "RADAR_DOT_PU_LI_LNK", "RADAR_DOT_PU_PO_LNK", "RADAR_DOT_PU_SP_LNK", "RADAR_DOT_PU_ST_LNK",
    "RADAR_DOT_RO_LNK", "RADAR_DOT_WH_LNK", "RADAR_LNK", "recordplayershadow.png", "RECORDPLAYER_BOX",
    "RECORDPLAYER_HANDLE", "RECORDPLAYER_HORN_MC", "RECORDPLAYER_LABEL", "RECORDPLAYER_SHINE_MC",
    "RED_FLASH_LNK", "rocket1.wav", "ROCKET_LNK", "RUNWAY_FX", "SCROLLBUTTON_D", "SCROLLBUTTON_U", "shake.wav",
    "SIGN_LOCATION_LNK", "SIGN_LOCATION_NAME_LNK", "SIGN_TIME_LNK", "SIGN_WEATHER_LNK", "SKIP_TUT_BUTTON",
    "SLIDER_DIALOG_BOX", "slide_in.wav", "slide_in2.wav", "slide_out.wav", "SMOKEWHITE_LNK", "SMOKEY",
    "SMOKE_LNK", "stamp.png", "START_1", "START_2", "STORYTELLER_LNK", "TABLET_BUTTON_LEFT_LNK",
    "TABLET_BUTTON_RIGHT_LNK", "THUMB_L_LNK", "THUMB_R_LNK", "title.jpg", "title_fire.png", "TITLE_MENU_BUTTON",
    "TITLE_MENU_BUTTON_TXT", "TITLE_MENU_EDITOR_BUTTON", "title_single_plane.png", "TOWERSHADOW", "TURBO_LNK",
    "TUT_DEVICE_1", "TUT_DEVICE_2", "UNLOCKED_HEADER", "UNLOCKED_INFO_LNK", "UNLOCKED_SCENERY_LNK",
    "VRK_CREDITS_FADE", "VRK_SPLASH_SCREEN_MC", "wind.wav",
};

// Order of the result: aircraft names first, then the composed families, the singles, and last the
// names added beside them, ending with the films. Kinds are given explicitly except for the
// singles.
std::vector<Name> build() {
  std::vector<Name> names;
  // Takes the name by value and moves it into the list, so a freshly joined string isn't copied
  // again.
  auto add = [&](std::string name, AssetKind kind) { names.push_back({std::move(name), kind}); };
  // Every row yields three names, whatever its type, so 57 rows give 171 entries. Even the OBJECT
  // row TRACTOR gets "DROPSHADOW_TRACTOR" and "planepic_tractor.jpg".
  for (const Kind& k : aircraftKinds()) {
    add(std::string(k.lnk), AssetKind::Drawing);
    add("DROPSHADOW_" + std::string(k.lnk), AssetKind::Drawing);
    // Only the picture's file name is lowered; the drawing and its shadow keep the table's
    // spelling. FW_190 gives "planepic_fw_190.jpg".
    add("planepic_" + lower(k.lnk) + ".jpg", AssetKind::Picture);
  }
  add("planepic_base_1.jpg", AssetKind::Picture);
  add("planepic_base_2.jpg", AssetKind::Picture);
  // The same five codes as in the table's nation column. "NaN" is left out, so no flag or sign is
  // expected for rows without a nation.
  for (std::string_view nation : {"NL", "FR", "DE", "EN", "US"}) {
    add("FLAG_" + std::string(nation), AssetKind::Drawing);
    add("SIGN_" + std::string(nation) + "_LNK", AssetKind::Drawing);
  }
  // Both ends are included, giving ten names from "HUD_LIFE_0_LNK" to "HUD_LIFE_9_LNK".
  for (int digit = 0; digit <= 9; ++digit) add("HUD_LIFE_" + std::to_string(digit) + "_LNK", AssetKind::Drawing);
  // These seven names also stand in kSingles, so each appears twice in the result, both times as a
  // drawing. Code that counts entries or needs unique names must allow for that.
  for (std::string_view kind : {"AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH", "CREDIT", "BUOY"})
    add("PICKUP_DOT_" + std::string(kind), AssetKind::Drawing);
  // The kind is stated here because names such as "DUNKIRK" have no ending, and kindOfSingle would
  // class them as drawings.
  for (std::string_view back :
       {"clouds1.png", "clouds2.png", "clouds3.png", "clouds4.png", "DUNKIRK", "DUNKIRK_2", "DUNKIRK_3",
        "ENGLISH_CHANNEL", "ENGLISH_COAST", "ENGLISH_COAST_2", "FRANCE", "GERMANY", "NORMANDY", "NORMANDY_2",
        "NORMANDY_3", "THE_ARDENNES", "THE_ARDENNES_WINTER", "THE_NETHERLANDS", "THE_NETHERLANDS_2",
        "THE_NETHERLANDS_3"})
    add(std::string(back), AssetKind::Picture);
  // Each engine has two sounds, for example "engine_jet1.wav" and "engine_jet1_cpu.wav", so ten
  // engines add twenty names.
  for (std::string_view engine : {"engine_light1", "engine_light2", "engine_light3", "engine_light4", "engine_medium1",
                                  "engine_medium2", "engine_heavy1", "engine_jet1", "engine_jet2", "engine_ufo"}) {
    add(std::string(engine) + ".wav", AssetKind::Sound);
    add(std::string(engine) + "_cpu.wav", AssetKind::Sound);
  }
  for (int k = 1; k <= 6; ++k) add("bullet_impact" + std::to_string(k) + ".wav", AssetKind::Sound);
  // "gun_medium1.wav" is absent here because kSingles already supplies it.
  for (std::string_view gun : {"gun_light1", "gun_light2", "gun_medium2", "gun_heavy1", "gun_heavy2"})
    add(std::string(gun) + ".wav", AssetKind::Sound);
  add("LESSON1", AssetKind::Drawing);
  for (int width : {300, 500, 700}) add("logo_skyrend_" + std::to_string(width) + ".png", AssetKind::Picture);
  for (const char* single : kSingles) add(single, kindOfSingle(single));
  // Read by the aircraft builder and the pre-render besides the list: the marker kinds (a gun
  // mount is a fresh marker of its kind) and the HUD's rocket button in its two looks.
  for (std::string_view marker : {"GUN_DEFAULT_LNK", "GUN_FULLTURRET_LNK", "GUN_HALFTURRET_B_LNK", "GUN_HALFTURRET_L_LNK",
                                  "GUN_HALFTURRET_R_LNK", "GUN_HALFTURRET_T_LNK", "ROCKET_BW_80", "DAMAGE_72",
                                  "ROCKET_BUTTON_1", "ROCKET_BUTTON_2"})
    add(std::string(marker), AssetKind::Drawing);
  // Named by the screens beside the list: the shield and rocket loops and the bursting boss
  // weapons, the desk's wood, the logo's badge, the editor's labels and notice, the credits'
  // two logos and the history films.
  for (std::string_view sound : {"explosion2.wav", "forcefield.wav", "rocket2.wav"}) add(std::string(sound), AssetKind::Sound);
  // Apart from "desk.jpg" these have no file ending, so they are added with an explicit kind
  // instead of going through kSingles.
  for (std::string_view picture :
       {"desk.jpg", "YOU_LNK", "CPU_LNK_GROEN", "CPU_LNK_ROOD", "VRK_CREDITS_LOGO", "VRK_CREDITS_THANKS_LOGO"})
    add(std::string(picture), AssetKind::Picture);
  for (std::string_view drawing : {"EXTENDED_VERSION_LNK", "EDITOR_UNLOCK_MORE"}) add(std::string(drawing), AssetKind::Drawing);
  // Reads the names from filmNames(), so a film added there enters the contract without a change
  // here.
  for (std::string_view film : filmNames()) add(std::string(film), AssetKind::Drawing);
  return names;
}

}  // namespace

// The views in each row point at string literals, which live as long as the program. A row made
// from a temporary std::string would leave them dangling. "NaN" is plain text for a row without a
// nation, not a number.
const std::vector<Kind>& aircraftKinds() {
  static const std::vector<Kind> kinds = {
      {"TRACTOR", "OBJECT", "NaN"},
      {"FUEL_CAR", "OBJECT", "NaN"},
      {"TRUCK", "OBJECT", "NaN"},
      {"CRATE", "OBJECT", "NaN"},
      {"PICKUP_TUT_1", "OBJECT", "NaN"},
      {"PICKUP_TUT_2", "OBJECT", "NaN"},
      {"PICKUP_TUT_3", "OBJECT", "NaN"},
      {"PICKUP_TUT_4", "OBJECT", "NaN"},
      {"PICKUP_TUT_5", "OBJECT", "NaN"},
      {"PICKUP_TUT_6", "OBJECT", "NaN"},
      {"PICKUP_TUT_7", "OBJECT", "NaN"},
      {"PICKUP_TUT_8", "OBJECT", "NaN"},
      {"BALLOON", "F", "NaN"},
      {"PARACHUTE", "OBJECT", "NaN"},
      {"PICKUP_AGILITY", "OBJECT", "NL"},
      {"PICKUP_LIFE", "OBJECT", "NL"},
      {"PICKUP_POWER", "OBJECT", "NL"},
      {"PICKUP_SPEED", "OBJECT", "NL"},
      {"PICKUP_STRENGTH", "OBJECT", "NL"},
      {"PICKUP_CREDIT", "OBJECT", "NL"},
      {"PICKUP_BUOY", "OBJECT", "NL"},
      {"BOSS_MINE", "OBJECT", "NaN"},
      {"BOSS_ZEPPELIN", "F", "NaN"},
      {"BOSS_V1", "F", "NaN"},
      {"BOSS_UFO", "F", "NaN"},
      {"FK51", "F", "NL"},
      {"DXXI", "F", "NL"},
      {"G1", "F", "NL"},
      {"T5", "B", "NL"},
      {"HE_100", "F", "DE"},
      {"BF109", "F", "DE"},
      {"JU_52", "T", "DE"},
      {"JU_87", "D", "DE"},
      {"HE_111", "B", "DE"},
      {"BF110", "F", "DE"},
      {"HE_59", "T", "DE"},
      {"JU_88", "B", "DE"},
      {"FW_190", "F", "DE"},
      {"ME_262", "F", "DE"},
      {"HE_162", "F", "DE"},
      {"V1", "V", "DE"},
      {"HE_111Z", "T", "DE"},
      {"ME_321", "T", "DE"},
      {"HO_IX", "F", "DE"},
      {"MS_406", "F", "FR"},
      {"MB_210", "B", "FR"},
      {"HURRICANE", "F", "EN"},
      {"SPITFIRE", "F", "EN"},
      {"BEAUFIGHTER", "F", "EN"},
      {"LANCASTER", "B", "EN"},
      {"METEOR", "F", "EN"},
      {"TEMPEST", "F", "EN"},
      {"P38", "F", "US"},
      {"DC_3", "T", "US"},
      {"P47", "F", "US"},
      {"B17", "B", "US"},
      {"P51", "F", "US"}};
  return kinds;
}

// Like the aircraft rows, these views refer to literals and stay valid after the call.
const std::vector<std::string_view>& filmNames() {
  static const std::vector<std::string_view> films = {"netherlands", "dunkirk", "britain", "britain2",
                                                      "normandy_video", "ardennes", "free"};
  return films;
}

// The list is built on the first call, and C++ guarantees that this happens once even with several
// threads. build() reaches the other two lists through their functions, so no order of static
// initialisation between source files matters.
const std::vector<Name>& allNames() {
  static const std::vector<Name> names = build();
  return names;
}

}  // namespace skyrend::library::contract
