/*
 * Runs the second start-up step on one shared GameRoot and then hands control to the studio
 * splash, whose callback starts the game. GAME_SETUP first takes the stage size and picks quality
 * and detail from the screen, then loads the saved game, and only after that calls SET_CONSTANTS,
 * so the constants and resets win over loaded values of the same fields. Tables, scales and work
 * pictures follow, since they use the size and constants already in place. The helpers at the top
 * supply the key handler, a picture with a fallback, and the first unlock list.
 */
#include "game/setup/Setup.h"

#include "game/GameRoot.h"
#include "game/assets/NamedAssets.h"
#include "game/boot/Boot.h"
#include "game/boot/HostLink.h"
#include "game/boot/SaveData.h"
#include "game/Routines.h"
#include "game/stage/StageFit.h"
#include "game/tables/Airplanes.h"
#include "game/tables/Backgrounds.h"
#include "game/tables/Campaign.h"
#include "game/tables/Missions.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/event/KeyboardEvent.h"
#include "rt/input/Accelerometer.h"
#include "rt/input/Multitouch.h"

namespace skyrend {

namespace {

// Adapts the handler's untyped context pointer to the GameRoot call. The pointer registered with
// it must be a GameRoot*, because static_cast from void* checks nothing.
void keyDown(void* g, rt::Event& e) { SET_CLOSE_HANDLER(*static_cast<GameRoot*>(g), e); }

// A null result and a std::exception both end at the placeholder, so one missing picture does not
// stop the set-up. Only the exception is written to the log.
std::shared_ptr<rt::BitmapData> libraryPictureOrPlaceholder(GameRoot& g, const char* name) {
  try {
    if (auto picture = generateBMPByString(name)) return picture;
  } catch (const std::exception& e) {
    GAME_LOG(g, e.what());
  }
  return rt::BitmapData::placeholder();
}

// Builds a fresh list on each call, so later unlocks added to one result do not alter the starting
// set.
rt::List startingUnlocks() {
  return rt::makeList({"FK51", "BALLOON", "THE_NETHERLANDS", "DUNKIRK_3", "DXXI", "HE_100", "JU_52"});
}

}  // namespace

// Order matters inside: PLANE_MAXSPEED must be set before its reciprocal, and BULLET_SPEED and
// BULLET_MAXTRAVEL before the values worked out from them. It also zeroes credits and statistics,
// so a call in the middle of a run would wipe progress.
void SET_CONSTANTS(GameRoot& g) {
  g.PLANE_MAXTURNSPEED = 3;
  g.PLANE_MAXSPEED = 110;
  // The field is a double, so this is a real division: 1 / 110 gives about 0.00909. Multiplying by
  // it stands in for dividing by PLANE_MAXSPEED.
  g.PLANE_MAXSPEED_NODIVIDE = 1 / g.PLANE_MAXSPEED;
  g.BACKGROUND_SPEED = 0.2;
  g.BULLET_SPEED = 2500;
  g.BULLET_MAXTRAVEL = 32;
  g.BULLET_HITTEST_RANGE = 0;
  // 2500 / 110 * 0.65 gives about 14.77.
  g.ROCKET_SPEED = g.BULLET_SPEED * g.PLANE_MAXSPEED_NODIVIDE * 0.65;
  // 32 * 2500 / 110 is 727.27, floored to 727. Changing the bullet speed, the bullet travel or the
  // top plane speed moves this range as well.
  g.IN_ENEMY_RANGE = std::floor(g.BULLET_MAXTRAVEL * g.BULLET_SPEED / g.PLANE_MAXSPEED);
  g.EXPLOSION_DENSITY1 = 3.8;
  g.RADAR_SCALE = 0.02;
  g.MAXANGLE_HALFTURRET = 45;
  g.PLANE_I = -1;
  g.INVASION_STRIPES = false;
  g.RED_FLASH_SET = false;
  g.VOLUME_FADEOUT = 0;
  g.VOLUME_FADEIN = 0;
  g.CREDITS = 0;
  g.PLAYER_SHOTS_FIRED = g.PLAYER_SHOTS_HIT = g.PLAYER_PLANES_DOWNED = 0;
  g.LEVELSTATS_PLANES_LOST = g.LEVELSTATS_ENEMY_LOST = g.LEVELSTATS_TOTAL_SHOTS = g.LEVELSTATS_TOTAL_HITS = 0;
  g.RETURN_TO_EDITOR = false;
  g.END_LEVEL_WHEN_STORYTELLER_CLOSES = false;
  g.CINEMATICS_CNT = 0;
  g.CINEMATICS_ONLYONCE = false;
  g.STORY = "";
  g.TELL_STORY = true;
  g.USE_REUSING = false;
  g.BLOW_UP_CLOUDS = false;
  g.TIME_CORRECTION = false;
  g.TRACE_ERRORS = false;
  g.SMOOTHING = false;
  g.SKIP_LEVEL_KEY = false;
  g.PRE_LOAD_BACKGROUNDS = false;
  g.EDITOR_ALL_PLANES_UNLOCKED = false;
  SET_stageWidthHeight(g);
  // Only a fallback: SET_DETAIL replaces it with 1, 2 or 3 when DETAIL is HIGH, MEDIUM or LOW, and
  // leaves the 2 standing for any other text.
  g.SMOKE_DELAY = 2;
  SET_DETAIL(g);
}

// The steps depend on each other: the stage size comes before scales and pictures, the quality
// fields before SET_DETAIL, and LOAD_GAME before the resets. The GameRoot must outlive the call,
// because the key listener and the splash callback keep its address.
void GAME_SETUP(GameRoot& g) {
  // 1. The one "gameLoad" advert of the run.
  if (g.bShowAdGameLoad) {
    // The flag drops before the request, so a second pass through here asks for no second advert,
    // even if showAd throws.
    g.bShowAdGameLoad = false;
    showAd(g, "gameLoad");
  }
  // 2 to 5. Stage size, device class and render quality.
  SET_stageWidthHeight(g);
  rt::Stage* stage = g.stage();
  // Only a full-screen height of exactly 2048 counts as big; without a stage the answer is false
  // and the LOW settings apply.
  bool bigScreen = stage && stage->fullScreenHeight() == 2048;
  g.WRAPPER_QUALITY = bigScreen ? "MEDIUM" : "LOW";
  g.DETAIL = bigScreen ? "HIGH" : "LOW";
  // "BEST" matches none of the names SET_QUALITY knows and so selects its highest level, whatever
  // the device class chosen above.
  SET_QUALITY(g, "BEST");
  // A first value only. SET_DETAIL works it out again from DETAIL and WRAPPER_QUALITY once
  // SET_CONSTANTS runs. With the pairs chosen above, both rules agree: MEDIUM on the big screen,
  // LOW otherwise.
  g.IN_GAME_QUALITY = g.WRAPPER_QUALITY == "LOW" ? "LOW" : "MEDIUM";
  // 6 and 7. Sound, pause and the working lists.
  g.MUTE_SOUND = false;
  g.MUZIEKCREATE = false;
  g.GELUIDCREATE = false;
  g.SNDTRANSFORM = 1.0;
  g.PAUSE = false;
  g.SOUND_STAY_MUTED = false;
  // List fields start as null, so each needs a real empty list before code can append to it.
  g.mArray = rt::makeList();
  g.REUSED_STORAGES = rt::makeList();
  g.TRANSITIONS_ARRAY = rt::makeList();
  // 8 to 10. Tilt, touch points and the Back key.
  g.ACCELEROMETER_ANGLE = 0;
  auto accelerometer = std::make_shared<rt::Accelerometer>();
  accelerometer->setRequestedUpdateInterval(33);
  g.ACCELEROMETER = accelerometer;
  // Both flags take the same answer here; they are separate fields and can differ later.
  g.ACCELEROMETER_SUPPORTED = g.ACCELEROMETER_SUPPORTED2 = rt::Accelerometer::isSupported();
  rt::Multitouch::setInputMode(rt::Multitouch::TOUCH_POINT);
  if (stage) stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::Handler(&keyDown, &g));
  // 11. The saved game; campaign position, money and unlocks are reset below.
  LOAD_GAME(g);
  // 12. Constants, switches and the detail now in force.
  SET_CONSTANTS(g);
  // 13 to 16. The aircraft table, the drawing divisors, the backgrounds and pre-drawing.
  BUILD_AIRPLANES(g);
  g.HORTEN_RADAR_DISTANCE = 3;
  g.ALWAYS_SCALE_VECTOR = true;
  // RESCALE reads the stage size, so this must follow SET_stageWidthHeight. With a shorter side of
  // 768, 11 becomes 11 + (11 - 14) = 8, and the 5 on the next line becomes 5 + (5 - 6) = 4.
  g.PLANE_INGAME_SCALE = RESCALE(g, 11);
  g.PLANE_UNLOCK_SCALE = RESCALE(g, 5);
  BUILD_BACKS(g);
  g.PRE_RENDER_SCREEN_MC.reset();
  g.PRE_RENDER_SEQ = 0;
  BUILD_PRE_RENDER_PACKAGES(g);
  // 17. Boss, desk, flipbook, pickup, gun, drag, editor, unlock, storyteller and video values.
  g.BOSSES_IN_LEVEL = 0;
  g.BOSS_WEAPON = "BOSS_MINE";
  g.DEPLOY_TIME = 90;
  g.MAX_DEPLOYS = 25;
  g.PICKUP_INFO_MC.reset();
  g.SECOND_FIRE_NONE = false;
  g.SND = "";
  g.playerLastPoint = rt::Point(0, 0);
  g.NEWC = "";
  g.LEVELMENU_BG_NAME = "";
  g.LEVELMENU_DRAG_DROP = false;
  // Each page gets its own 1 by 1 picture, so the four fields are not null and do not share
  // pixels.
  for (auto* page : {&g.FLIPBOOK_BMP1, &g.FLIPBOOK_BMP2, &g.FLIPBOOK_BMP3, &g.FLIPBOOK_BMP4})
    *page = std::make_shared<rt::BitmapData>(1, 1);
  g.FLIPBOOK_PAGES = rt::makeList();
  g.FLIPBOOK_CUR = 0;
  g.DRAG_DROP_PRECISE = 5;
  g.DRAG_OBJECT = rt::Value();
  g.DRAG_TIME = 0;
  g.BOUNDARIES = 5000;
  g.EDITOR_MODE = false;
  g.NEWPLN = false;
  g.MAX_AIRPLANES = 47;
  g.UNLOCKED_PLANE.reset();
  // Written after LOAD_GAME, so this starting set replaces any list the load left in the field.
  g.UNLOCKED_ITEMS = startingUnlocks();
  g.UNLOCKED_TEMP = rt::makeList();
  g.UNLOCKED_RUNWAY_SCROLL_SPEED = 0;
  g.STORYTELLER_SIDE = "LEFT";
  g.COMMAND_POSSES = rt::makeList();
  g.vidBMPData = std::make_shared<rt::BitmapData>(384, 288, false, 0xFF000000);
  // Wraps the picture made just above, so vidBMPData has to exist first. Giving vidBMPData a new
  // picture later would not by itself change what this bitmap shows.
  g.vidBMP = std::make_shared<rt::Bitmap>(g.vidBMPData);
  // 18 to 20. Mission tables, the campaign script and its two dry runs.
  BUILD_MISSIONS(g);
  BUILD_CINEMATS(g);
  g.CIN_CNT_BALLOON = GET_BALLOONBATTLE_INDEXES(g);
  g.CIN_CNT_BOSSLEVELS = GET_BOSSLEVEL_INDEXES(g);
  // Both switches are written after the two index calls, so they end up false whatever those calls
  // did with them.
  g.DETECT_LEVEL = false;
  g.KEEP_MUSIC = false;
  // 21. Video counters and the end-of-mission photo.
  g.vFrame = 0;
  g.v2Frame = 0;
  g.ePoint = rt::Point(0, 0);
  g.noiseBitmap = libraryPictureOrPlaceholder(g, "photo_noise.gif");
  // The size is cut to whole pixels and then raised to at least 1, so a stage reporting 0 by 0
  // still gives a 1 by 1 picture.
  g.BMPD = std::make_shared<rt::BitmapData>(std::max(int(g.STAGEWIDTH), 1), std::max(int(g.STAGEHEIGHT), 1), false,
                                            0xFF000000);
  g.BMPBitmap = std::make_shared<rt::Bitmap>(g.BMPD, rt::PixelSnapping::Never, false);
  // 22. The studio splash, then the pre-render pass and the title screen.
  g.VRK_STAGE_WIDTH = g.STAGEWIDTH;
  // The callback keeps a plain pointer and may run after this function has returned; it does not
  // keep the GameRoot alive.
  GameRoot* game = &g;
  VRK_SPLASH_SCREEN(g, [game] { START_GAME(*game); });
}

}  // namespace skyrend
