/*
 * Renders pictures ahead of play, spread over frames so that a progress screen can show between
 * the steps. PRE_RENDER is the frame listener: it redraws the screen, runs the package at
 * PRE_RENDER_SEQ and steps the counter, until that passes the end of the list and the title takes
 * over. A package is either a function or an [id, time of day] pair for a background. Results are
 * kept on GameRoot, as fields or under names put together from a prefix and a kind or number. The
 * picture helpers throw when a drawing is missing, and runPackage logs the failure.
 */
#include "game/flight/PreRender.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/flight/BackgroundLayers.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/PlaneBuild.h"
#include "game/stage/StageFit.h"
#include "game/ui/TabletControls.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"
#include "rt/value/Error.h"

namespace skyrend {

namespace {

constexpr const char* kTimesOfDay[] = {"DAWN", "MIDDAY", "DUSK", "NIGHT"};

void onFrame(void* context, rt::Event& frame) { PRE_RENDER(*static_cast<GameRoot*>(context), frame); }

// Throwing instead of returning null ends the running package at this picture, so later
// assignments in the same package are not made.
std::shared_ptr<rt::BitmapData> drawing(std::string_view lnk) {
  auto picture = createBitmapDataFromClip(lnk);
  if (!picture) throw rt::Error("\"" + std::string(lnk) + "\" is no drawing");
  return picture;
}

std::shared_ptr<rt::BitmapData> picture(std::string_view lnk) {
  auto picture = generateBMPByString(lnk);
  if (!picture) throw rt::Error("\"" + std::string(lnk) + "\" is no picture");
  return picture;
}

std::shared_ptr<rt::BitmapData> scaled(GameRoot& g, std::string_view lnk, double numerator, double minimum = 0,
                                       double maximum = 0) {
  auto picture = GET_SCALED_BITMAPDATA(g, lnk, {.numerator = numerator, .denominator = 600, .minimum = minimum,
                                                 .maximum = maximum});
  if (!picture) throw rt::Error("\"" + std::string(lnk) + "\" is no drawing");
  return picture;
}

// The drawing at its natural size in a transparent 126 x 126 picture.
std::shared_ptr<rt::BitmapData> buttonPicture(std::string_view lnk) {
  auto clip = generateMCByString(lnk);
  if (!clip) throw rt::Error("\"" + std::string(lnk) + "\" is no drawing");
  return drawnBitmap(*clip, 126, 126, 1, 1);
}

// The drawing rendered floor(width / H x H) px wide, H the stage height, its height in proportion.
std::shared_ptr<rt::BitmapData> lifeHudPart(const GameRoot& g, std::string_view lnk, double width) {
  auto clip = generateMCByString(lnk);
  if (!clip) throw rt::Error("\"" + std::string(lnk) + "\" is no drawing");
  const double w = std::floor(width / g.STAGEHEIGHT * g.STAGEHEIGHT), natural = clip->width();
  // A drawing without width keeps scale 1 instead of dividing by zero. Otherwise the height
  // follows the width: a 120 x 80 drawing brought to 60 px gets scale 0.5 and height 40.
  const double scale = natural > 0 ? w / natural : 1;
  return drawnBitmap(*clip, int(w), int(std::floor(clip->height() * scale)), scale, scale);
}

// The drawings of the life-HUD pictures, each rendered once: the HUD, the ten digits and the
// options button as wide as the HUD with its three digits.
struct LifeHudParts {
  explicit LifeHudParts(const GameRoot& g) : hud(lifeHudPart(g, "LIFE_HUD_LNK", 60)) {
    for (int d = 0; d <= 9; ++d) digits[d] = lifeHudPart(g, "HUD_LIFE_" + std::to_string(d) + "_LNK", 15);
    double right = hud->width();
    // With a 60 px HUD and 15 px digits the places are 65, 82 and 99, so right becomes 114, the
    // width asked for the options button. Digit 0 can stand for all ten, as they are requested at
    // one width.
    for (int i = 0; i < 3; ++i) right = std::max(right, digitX(i, *digits[0]) + digits[0]->width());
    options = lifeHudPart(g, "BUTTON_OPTIONS_LNK", right);
  }
  double digitX(int i, const rt::BitmapData& digit) const { return i * (digit.width() + 2.0) + hud->width() + 5; }

  std::shared_ptr<rt::BitmapData> hud, options;
  std::shared_ptr<rt::BitmapData> digits[10];
};

// The HUD picture, the three digits of the percentage aligned with its bottom edge, and the
// options button 10 px below everything, in one transparent picture under "LIFEHUD" + n.
void storeLifeHud(GameRoot& g, const LifeHudParts& parts, int percent) {
  struct Placed {
    const rt::BitmapData* picture;
    double x, y;
  };
  std::vector<Placed> placed{{parts.hud.get(), 0, 0}};
  // Gives three characters for 0 to 999: 7 becomes 007 and 42 becomes 042. Each one then indexes
  // the ten digit pictures, so percent must not be negative.
  const std::string digits = (percent < 10 ? "00" : percent < 100 ? "0" : "") + std::to_string(percent);
  for (int i = 0; i < 3; ++i) {
    const rt::BitmapData& digit = *parts.digits[digits[std::size_t(i)] - '0'];
    placed.push_back({&digit, parts.digitX(i, digit), double(parts.hud->height() - digit.height())});
  }
  // A digit taller than the HUD starts above 0. With a HUD 40 px high and a digit of 50, top is
  // -10, and taking it off each y puts the digit at 0 and the HUD at 10.
  double top = 0, right = 0, bottom = 0;
  for (const Placed& p : placed) {
    top = std::min(top, p.y);
    right = std::max(right, p.x + p.picture->width());
    bottom = std::max(bottom, p.y + p.picture->height());
  }
  placed.push_back({parts.options.get(), 0, bottom + 10});
  bottom += 10 + parts.options->height();
  right = std::max(right, double(parts.options->width()));
  auto whole = std::make_shared<rt::BitmapData>(int(std::ceil(right)), int(std::ceil(bottom - top)), true, 0);
  for (const Placed& p : placed)
    whole->copyPixels(*p.picture, p.picture->rect(), rt::Point(std::floor(p.x), std::floor(p.y - top)));
  g.set("LIFEHUD" + std::to_string(percent), rt::Value(whole));
}

void removeScreen(GameRoot& g) {
  if (!g.PRE_RENDER_SCREEN_MC) return;
  OBJECTMAN_REMOVE(g.PRE_RENDER_SCREEN_MC);
  g.PRE_RENDER_SCREEN_MC.reset();
}

// A failing package is logged and passed over, so the pass always reaches the title.
void runPackage(GameRoot& g, const rt::Value& package) {
  try {
    if (package.isFn()) {
      package.asFn()({});
    } else {
      SET_QUALITY(g, "BEST");
      CREATE_BACKGROUND(g, package.at(0).toString(), package.at(1).toString(), true);
    }
  } catch (const std::exception& e) {
    GAME_LOG(g, "pre-render package " + std::to_string(g.PRE_RENDER_SEQ) + " failed: " + e.what());
  }
}

}  // namespace

void PRE_RENDER(GameRoot& g, rt::Event&) {
  if (!g.PRE_RENDER_PACKAGES) g.PRE_RENDER_PACKAGES = rt::makeList();
  // A size of 3 means that no backgrounds have been added yet. Once they are appended the size
  // differs, so they are not added twice; if setup adds none, it is called again next frame.
  if (g.PRE_RENDER_PACKAGES->size() == 3) PRE_RENDER_SETUP(g);
  const int count = int(g.PRE_RENDER_PACKAGES->size());
  // Counts the package about to run: of 83 packages the first shows ceil(1.2) = 2 and the last
  // 100. The cap keeps the text at 100 in the frames after the last package.
  const int percent = count > 0 ? std::min(100, int(std::ceil((g.PRE_RENDER_SEQ + 1) * 100.0 / count))) : 100;
  PRE_RENDER_SCREEN(g, "PRE-RENDERING " + std::to_string(percent) + "%");
  if (g.PRE_RENDER_SEQ == 0) GAME_LOG(g, "screen pre-render");
  if (g.PRE_RENDER_SEQ >= 0 && g.PRE_RENDER_SEQ < count) runPackage(g, g.PRE_RENDER_PACKAGES->at(std::size_t(g.PRE_RENDER_SEQ)));
  // With 83 packages, PRE_RENDER_SEQ 82 runs the last one, 83 runs none and 84 finishes the pass.
  if (g.PRE_RENDER_SEQ > count) {
    SET_QUALITY(g, "HIGH");
    if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::ENTER_FRAME, preRenderHandler(g));
    removeScreen(g);
    TITLE_SCREEN(g);
    CINEMATICS_BLACK_FADE(g, "OUT", g.CONTAINER.get(), nullptr);
  }
  g.PRE_RENDER_SEQ += 1;
}

// Made from a plain function and the game's address, because PRE_RENDER removes the listener with
// a second handler built here, which must match the registered one.
rt::Handler preRenderHandler(GameRoot& g) { return rt::Handler(&onFrame, &g); }

void PRE_RENDER_SETUP(GameRoot& g) {
  // Backgrounds are rendered ahead only when preloading is on or tablet controls are in use;
  // otherwise the list stays as it was.
  if (!g.PRE_LOAD_BACKGROUNDS && !TABLET_CONTROLS(g)) return;
  if (!g.BACKS) return;
  for (const rt::Value& id : *g.BACKS)
    for (const char* time : kTimesOfDay) g.PRE_RENDER_PACKAGES->push_back(rt::makeList({id, time}));
}

void PRE_RENDER_SCREEN(GameRoot& g, std::string_view text) {
  // Comes first because the fill and the placements below use the stage size, which may change
  // between two frames.
  SET_stageWidthHeight(g);
  removeScreen(g);
  auto screen = std::make_shared<rt::Sprite>();
  screen->graphics().beginFill(0x000000);
  screen->graphics().drawRect(0, 0, g.STAGEWIDTH, g.STAGEHEIGHT);
  screen->graphics().endFill();
  auto loader = std::make_shared<rt::Bitmap>(drawing("LOADER_ROUNDELS"));
  loader->setSmoothing(true);
  loader->setX((g.STAGEWIDTH - loader->width()) / 2 + 7);
  loader->setY((g.STAGEHEIGHT - 30) / 2);
  auto logo = std::make_shared<rt::Bitmap>(TITLE_LOGO(g, 240));
  logo->setSmoothing(true);
  logo->setX((g.STAGEWIDTH - logo->width()) / 2);
  // The logo's bottom edge lies 15 px below the loader's top; both move down together later, so
  // this overlap stays.
  logo->setY(loader->y() + 15 - logo->height());
  // Placed from the loader before the 30 px shift below: at stage height 600 the loader stands at
  // 285 here and at 315 in the end, while the label keeps the place worked out from 285.
  auto label = VRK_TEXT(g, text, loader->y() + loader->height() + 25, false, "center", 11, 80, g.STAGEWIDTH);
  loader->setY(loader->y() + 30);
  logo->setY(logo->y() + 30);
  screen->addChild(loader);
  screen->addChild(logo);
  screen->addChild(label);
  g.addChild(screen);
  g.PRE_RENDER_SCREEN_MC = screen;
}

void PRE_RENDER1(GameRoot& g) {
  g.BACK_BUTTON_BMP = drawing("BACKBUTTON");
  g.MUTE_BUTTON_BMP = drawing("MUTEBUTTON");
  g.SKIP_TUTORIAL_BUTTON = drawing("SKIP_TUT_BUTTON");
  g.RADAR_BMP = drawing("RADAR_LNK");
  g.CROSSHAIR_DOT_BMP = drawing("CROSSHAIR_DOT_LNK");
  g.BULLET_BitmapData = drawing("BULLET_LNK");
  g.EXPLOSION_DATA = picture("EXPLOSION_LNK");
  g.FIRE_DATA = picture("FIRE_LNK");
  g.SMOKE_W_DATA = picture("SMOKEWHITE_LNK");
  g.SMOKE_B_DATA = picture("SMOKE_LNK");
  g.RADAR_DOT_RO = drawing("RADAR_DOT_RO_LNK");
  g.RADAR_DOT_GR = drawing("RADAR_DOT_GR_LNK");
  g.RADAR_DOT_GE = drawing("RADAR_DOT_GE_LNK");
  g.RADAR_DOT_WH = drawing("RADAR_DOT_WH_LNK");
  // Stored by name, for example PICKUP_INFO_BMP_LIFE from the drawing PICKUP_INFO_LIFE.
  for (const char* kind : {"AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH"})
    g.set(std::string("PICKUP_INFO_BMP_") + kind, rt::Value(drawing(std::string("PICKUP_INFO_") + kind)));
}

void PRE_RENDER2(GameRoot& g) {
  g.ROCKET_MC_BITMAPDATA = buttonPicture(TABLET_CONTROLS(g) ? "ROCKET_BUTTON_1" : "ROCKET_BUTTON_2");
  g.FIREBUTTON_MC_BITMAPDATA = buttonPicture("FIRE_BUTTON");
  g.RADAR_DOT_PU_AG = drawing("RADAR_DOT_PU_AG_LNK");
  g.RADAR_DOT_PU_LI = drawing("RADAR_DOT_PU_LI_LNK");
  g.RADAR_DOT_PU_PO = drawing("RADAR_DOT_PU_PO_LNK");
  g.RADAR_DOT_PU_SP = drawing("RADAR_DOT_PU_SP_LNK");
  g.RADAR_DOT_PU_ST = drawing("RADAR_DOT_PU_ST_LNK");
  g.RADAR_DOT_PU_CR = drawing("RADAR_DOT_PU_CR_LNK");
  g.RADAR_DOT_PU_BU = drawing("RADAR_DOT_PU_BU_LNK");
  g.TURBO_BMP = drawing("TURBO_LNK");
  g.OUTOFRANGE_BMP = drawing("OUTOFRANGE");
  for (const char* kind : {"AGILITY", "LIFE", "POWER", "SPEED", "STRENGTH", "CREDIT", "BUOY"})
    g.set(std::string("PICKUP_DOT_BMP_") + kind, rt::Value(scaled(g, std::string("PICKUP_DOT_") + kind, 8)));
  auto parachute = CREATE_PLANE(g, "PARACHUTE", g.PLANE_INGAME_SCALE);
  if (!parachute->PLANE_BMP) throw rt::Error("the parachute has no sprite");
  // The bitmap starts at the plane's origin, so the sprite is moved there; left at an offset, part
  // of it could fall outside the picture.
  parachute->PLANE_BMP->setX(0);
  parachute->PLANE_BMP->setY(0);
  SET_QUALITY(g, "BEST");  // the build ended at the in-game quality
  g.PARACHUTE_BMP = drawnBitmap(*parachute, int(parachute->width()), int(parachute->height()), 1, 1);
}

void PRE_RENDER3(GameRoot& g) {
  g.BUY_POWERUPS_BUTTON_BITMAP = drawing("BUY_POWERUPS_BUTTON_LNK");
  g.BUY_POWERUPS_BUTTON_B_BITMAP = drawing("BUY_POWERUPS_BUTTON_B_LNK");
  g.TUT_BMP = scaled(g, "KEYBOARD_TUT", 100, 0, 150);
  if (TABLET_CONTROLS(g)) {
    g.TUT_THUMB_BMP1 = scaled(g, "THUMB_L_LNK", 132);
    g.TUT_THUMB_BMP2 = scaled(g, "THUMB_R_LNK", 132);
    g.TUT_DEVICE_BMP1 = scaled(g, "TUT_DEVICE_1", 160);
    g.TUT_DEVICE_BMP2 = scaled(g, "TUT_DEVICE_2", 160);
  }
  g.CROSSHAIR = scaled(g, "CROSSHAIR_LNK", 24, 18, 30);
  const LifeHudParts parts(g);
  for (int n = 0; n <= 100; ++n) storeLifeHud(g, parts, n);
}

// Each call renders all twelve part drawings anew for one picture and replaces that percentage's
// entry. PRE_RENDER3 fills the whole range from a single set of parts instead.
void PRE_RENDER_LIFEHUD(GameRoot& g, int percent) { storeLifeHud(g, LifeHudParts(g), percent); }

}  // namespace skyrend
