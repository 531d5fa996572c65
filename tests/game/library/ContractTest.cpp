// The whole library contract, asked of the catalogue itself: every family expanded and every
// single name, made once each, of the right kind, not empty, with the children and frames the
// screens read. A name served only by a caller's fallback fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>

#include "LibraryContract.h"
#include "game/library/Catalogue.h"
#include "game/library/Paint.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/MovieClip.h"
#include "rt/media/Sound.h"
#include "rt/text/TextField.h"

namespace skyrend::library {
namespace {

// The switch has no default, so a compiler can warn when a new AssetKind is not handled. The "?"
// is reached only by a value outside the listed kinds.
const char* kindName(AssetKind k) {
  switch (k) {
    case AssetKind::Drawing: return "drawing";
    case AssetKind::Picture: return "picture";
    case AssetKind::Sound: return "sound";
  }
  return "?";
}

TEST(LibraryContract, EveryNameIsThereAsTheKindAskedForAndMakesAnItem) {
  const Catalogue& c = Catalogue::instance();
  // Faults are gathered instead of asserted one by one, so a single run lists each bad name with
  // its reason.
  std::vector<std::string> faults;
  for (const contract::Name& n : contract::allNames()) {
    // The kind is asked for before anything is made, because the makers return null both for an
    // unknown name and for one of another kind. Asking first lets the report tell the two apart.
    const auto kind = c.kindOf(n.name);
    if (!kind) {
      faults.push_back(n.name + ": missing");
      continue;
    }
    if (*kind != n.kind) {
      faults.push_back(n.name + ": a " + kindName(*kind) + ", asked for as a " + kindName(n.kind));
      continue;
    }
    switch (n.kind) {
      case AssetKind::Drawing: {
        auto d = c.makeDrawing(n.name);
        if (!d || d->width() <= 0 || d->height() <= 0) faults.push_back(n.name + ": empty drawing");
        break;
      }
      case AssetKind::Picture: {
        auto p = c.makePicture(n.name);
        // Stricter than for drawings: a picture only one pixel wide or high counts as empty too.
        if (!p || p->width() <= 1 || p->height() <= 1) faults.push_back(n.name + ": empty picture");
        break;
      }
      case AssetKind::Sound: {
        auto s = c.makeSound(n.name);
        if (!s || s->length() <= 0) faults.push_back(n.name + ": empty sound");
        break;
      }
    }
  }
  std::ostringstream all;
  for (const std::string& f : faults) all << f << "\n";
  EXPECT_TRUE(faults.empty()) << all.str();
}

TEST(LibraryContract, AMissingNameIsReportedMissingAndNeverFilledIn) {
  const Catalogue& c = Catalogue::instance();
  // Some of these are near misses of real names. FK51 is a drawing, so "fk51" shows that the
  // lookup minds upper and lower case and does not settle for something similar.
  for (std::string_view name : {"", "NO_SUCH_LNK", "FK52", "planepic_base_3.jpg", "engine_light9.wav", "fk51"}) {
    EXPECT_FALSE(c.kindOf(name).has_value()) << name;
    EXPECT_EQ(c.makeDrawing(name), nullptr) << name;
    EXPECT_EQ(c.makePicture(name), nullptr) << name;
    EXPECT_EQ(c.makeSound(name), nullptr) << name;
  }
}

// Each maker serves its own kind only. FK51 is a drawing, grass.png a picture and pickup.wav a
// sound, and asking the wrong maker gives null, not a conversion.
TEST(LibraryContract, ANameOfAnotherKindGivesNothing) {
  const Catalogue& c = Catalogue::instance();
  EXPECT_EQ(c.makePicture("FK51"), nullptr);
  EXPECT_EQ(c.makeSound("FK51"), nullptr);
  EXPECT_EQ(c.makeDrawing("grass.png"), nullptr);
  EXPECT_EQ(c.makeDrawing("pickup.wav"), nullptr);
  EXPECT_EQ(c.makeSound("grass.png"), nullptr);
}

// Compares pointers. Both items of a pair are alive during the comparison, so different pointers
// mean different objects. Callers rely on this when they hide children or change frames, as a
// shared item would carry the change to its other users.
TEST(LibraryContract, EveryCallMakesAFreshItem) {
  const Catalogue& c = Catalogue::instance();
  EXPECT_NE(c.makeDrawing("BUTTON_LNK"), c.makeDrawing("BUTTON_LNK"));
  EXPECT_NE(c.makePicture("grass.png"), c.makePicture("grass.png"));
  EXPECT_NE(c.makeSound("pickup.wav"), c.makeSound("pickup.wav"));
}

TEST(LibraryContract, NamesListsEveryNameOnceAndCoversTheContract) {
  const auto names = Catalogue::instance().names();
  // A set drops duplicates, so equal sizes prove that no name is listed twice. The two loops then
  // check both directions: the contract's names are listed, and each listed name is known to
  // kindOf.
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const contract::Name& n : contract::allNames()) EXPECT_TRUE(unique.count(n.name)) << n.name;
  for (const std::string& name : names) EXPECT_TRUE(Catalogue::instance().kindOf(name).has_value()) << name;
}

TEST(LibraryContract, PicturesAndDrawingsAreTheSameOnEveryMaking) {
  const Catalogue& c = Catalogue::instance();
  for (std::string_view name : {"THE_NETHERLANDS", "clouds3.png", "planepic_bf109.jpg"}) {
    auto a = c.makePicture(name), b = c.makePicture(name);
    ASSERT_TRUE(a && b);
    // Samples a coarse grid to keep the test quick: in a 100 x 100 picture, rows 0, 37 and 74 and
    // columns 0, 29, 58 and 87, which makes 12 points. A picture painted with unseeded random
    // values would fail here.
    for (int y = 0; y < a->height(); y += 37)
      for (int x = 0; x < a->width(); x += 29) ASSERT_EQ(a->getPixel32(x, y), b->getPixel32(x, y)) << name;
  }
}

// A child reached by a path of names ("SPECS/TEXT1").
std::shared_ptr<rt::DisplayObject> childAt(std::shared_ptr<rt::DisplayObject> root, const std::string& path) {
  std::istringstream parts(path);
  std::string part;
  auto at = root;
  // Goes down one name at a time. A missing child, or a step into something that is no container,
  // sets the result to null and ends the loop, so callers need only one null check. An empty path
  // gives the root itself.
  while (at && std::getline(parts, part, '/')) {
    auto* container = at->asContainer();
    at = container ? container->getChildByName(part) : nullptr;
  }
  return at;
}

// What one drawing must hold. Both lists take paths for childAt, and frames is the least number of
// frames, so a drawing with more still passes.
struct ChildrenCase {
  const char* drawing;
  std::vector<std::string> texts;   // text fields
  std::vector<std::string> others;  // other named children
  int frames = 1;
};

class DrawingChildren : public testing::TestWithParam<ChildrenCase> {};

TEST_P(DrawingChildren, CarriesTheNamedChildrenAndFramesTheScreensRead) {
  const ChildrenCase& k = GetParam();
  auto drawing = Catalogue::instance().makeDrawing(k.drawing);
  ASSERT_TRUE(drawing);
  for (const std::string& text : k.texts) {
    auto child = childAt(drawing, text);
    ASSERT_TRUE(child) << text;
    // The type is checked as well as the name, because a shape of the right name could not show
    // text. The names in the other list need only exist.
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::TextField>(child)) << text << " is no text field";
  }
  for (const std::string& other : k.others) EXPECT_TRUE(childAt(drawing, other)) << other;
  // Each drawing in the table must be a MovieClip, even one with a single frame, and must start on
  // frame 1.
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(drawing);
  ASSERT_TRUE(clip);
  EXPECT_GE(clip->totalFrames(), k.frames);
  EXPECT_EQ(clip->currentFrame(), 1);
}

// The drawing's name becomes the test's name, so a drawing may stand in the table only once and
// its name may hold only letters, digits and underscores. Further children of a drawing belong in
// its existing row.
INSTANTIATE_TEST_SUITE_P(
    Screens, DrawingChildren,
    testing::Values(
        ChildrenCase{"BUTTON_LNK", {"TEKST1", "TEKST2"}, {"selectedMC"}},
        ChildrenCase{"BUTTON_SMALL_LNK", {"TEKST1", "TEKST2"}, {}},
        ChildrenCase{"EDITOR_MENU_BUTTON_LNK", {"TEKST1", "TEKST2", "TEKST3"}, {}},
        ChildrenCase{"EDITOR_MENU_BUTTON2_LNK", {"TEKST1", "TEKST2", "TEKST3"}, {}},
        ChildrenCase{"EDITOR_BUTTON_SLIDE_LNK", {"TEKST1", "TEKST2"}, {}},
        ChildrenCase{"ARE_YOU_SURE_LNK", {"TXT"}, {}}, ChildrenCase{"OK_DIALOG_BOX", {"TXT"}, {}},
        ChildrenCase{"SLIDER_DIALOG_BOX", {}, {"Track", "Thumb"}},
        ChildrenCase{"MISSION_INFO", {"TXT1", "TXT2"}, {}}, ChildrenCase{"MISSION_INFO2", {"TXT1", "TXT2"}, {}},
        ChildrenCase{"MISSION_MESSAGE_LNK", {"TEXT1"}, {}}, ChildrenCase{"DATE_SCREEN", {"TEXT1", "TEXT2"}, {}},
        ChildrenCase{"MISSION_FAILED", {"TEXT1"}, {}}, ChildrenCase{"STORYTELLER_LNK", {"PLANENAME", "LINE"}, {}},
        ChildrenCase{"BUY_POWERUPS_SCREEN_LNK", {"CR"}, {}},
        ChildrenCase{"PLANEPIC_HEADER", {"TEXT1", "TEXT2", "TEXT3"}, {}},
        ChildrenCase{"PLANEPIC_WINGSPAN", {"TEXT1"}, {}},
        ChildrenCase{"PLANEPIC_INFO", {"TEXT1", "TEXT2", "ROCKET_TEXT"}, {"ROCKET"}},
        ChildrenCase{"PLANE_SHEET_LNK",
                     {"NAME", "BAR1/PROC", "BAR2/PROC", "BAR3/PROC", "BAR4/PROC"},
                     {"BAR1/BAR", "BAR2/BAR", "BAR3/BAR", "BAR4/BAR"}},
        ChildrenCase{"UNLOCKED_INFO_LNK",
                     {"NAME", "TYPE", "SPECS/TEXT1", "SPECS/TEXT2", "SPECS/TEXT3", "SPECS/TEXT4"},
                     {"SPECS/ROCKET1", "SPECS/ROCKET5", "SPECS/ROCKET10"}},
        ChildrenCase{"UNLOCKED_SCENERY_LNK", {"TEKST1"}, {}}, ChildrenCase{"UNLOCKED_HEADER", {}, {}, 2},
        ChildrenCase{"SIGN_LOCATION_NAME_LNK", {"TXT"}, {}}, ChildrenCase{"MENU_HEADER_LNK", {"TEXT1", "TEXT2"}, {}},
        ChildrenCase{"MENU_PLANEBUTTON_RO_LNK", {"TEXT1"}, {}, 3},
        ChildrenCase{"TITLE_MENU_BUTTON", {}, {"COLORE"}}, ChildrenCase{"TITLE_MENU_BUTTON_TXT", {"TEXT1"}, {}},
        ChildrenCase{"TITLE_MENU_EDITOR_BUTTON", {}, {"BG"}},
        ChildrenCase{"MEDAL_CASE", {}, {"NL", "FR", "EN", "US", "DOT_NL", "DOT_FR", "DOT_EN", "DOT_US"}},
        ChildrenCase{"FLIPBOOK_LNK", {"OBJECTIVES/TEXT1"}, {"CLICK_TO"}, 16},
        ChildrenCase{"LEVEL_STATS_PAGE", {"OBJECTIVES", "TEXT1", "TEXT2"}, {}},
        ChildrenCase{"LEVEL_STATS_PAGE2", {}, {"YOU1", "YOU2"}},
        ChildrenCase{"LEVEL_BB_PAGE1", {"TEXT1", "TEXT2", "WINLOOSE"}, {"YOU"}},
        ChildrenCase{"LEVEL_BB_PAGE2", {"TEXT1", "TEXT2", "TEXT3", "TEXT1_S", "TEXT2_S", "TEXT3_S"},
                     {"YOU1", "YOU2", "YOU3", "BBFAIL"}},
        ChildrenCase{"VRK_SPLASH_SCREEN_MC", {}, {}, 2}),
    [](const testing::TestParamInfo<ChildrenCase>& info) { return std::string(info.param.drawing); });

// The size expected of a drawing as it comes from the catalogue, before a caller scales it.
struct SizeCase {
  const char* drawing;
  double width, height;
};

class DrawingSize : public testing::TestWithParam<SizeCase> {};

TEST_P(DrawingSize, HasTheSizeItsCallersLayOutFor) {
  auto drawing = Catalogue::instance().makeDrawing(GetParam().drawing);
  ASSERT_TRUE(drawing);
  // The tolerance is the same 2.5 px for large and small drawings, so EXTENDED_VERSION_LNK may be
  // anywhere from 7.5 to 12.5 px high.
  EXPECT_NEAR(drawing->width(), GetParam().width, 2.5);
  EXPECT_NEAR(drawing->height(), GetParam().height, 2.5);
}

// The test names come from the drawing names here too, so each drawing can have one size row.
INSTANTIATE_TEST_SUITE_P(Screens, DrawingSize,
                         testing::Values(SizeCase{"VRK_SPLASH_SCREEN_MC", 460, 450}, SizeCase{"BUTTON_SMALL_LNK", 251, 34},
                                         SizeCase{"BUTTON_LNK", 400, 40}, SizeCase{"PAUSE_LNK", 446, 400},
                                         SizeCase{"ARE_YOU_SURE_LNK", 446, 230}, SizeCase{"OK_DIALOG_BOX", 450, 220},
                                         SizeCase{"BUY_POWERUPS_SCREEN_LNK", 450, 195},
                                         SizeCase{"TABLET_BUTTON_LEFT_LNK", 126, 126},
                                         SizeCase{"TABLET_BUTTON_RIGHT_LNK", 126, 126},
                                         SizeCase{"TITLE_MENU_BUTTON_TXT", 592, 42},
                                         SizeCase{"TITLE_MENU_EDITOR_BUTTON", 230, 110}, SizeCase{"TOWERSHADOW", 150, 390},
                                         SizeCase{"MISSION_INFO", 420, 72}, SizeCase{"MISSION_ACCOM", 300, 36},
                                         SizeCase{"FLIPBOOK_LNK", 640, 420}, SizeCase{"LESSON1", 409, 250},
                                         SizeCase{"FIRE_BUTTON", 126, 126}, SizeCase{"ROCKET_BUTTON_1", 126, 126},
                                         SizeCase{"EXTENDED_VERSION_LNK", 128, 10},
                                         SizeCase{"LEVEL_STATS_PAGE", 300, 400}, SizeCase{"LEVEL_STATS_PAGE2", 300, 400},
                                         SizeCase{"LEVEL_BB_PAGE1", 300, 400}, SizeCase{"LEVEL_BB_PAGE2", 300, 400}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.drawing); });

TEST(LibraryContract, TheChoiceMarkOfAButtonIsHiddenUntilAMenuShowsIt) {
  auto button = Catalogue::instance().makeDrawing("BUTTON_LNK");
  ASSERT_TRUE(button);
  auto mark = button->asContainer()->getChildByName("selectedMC");
  ASSERT_TRUE(mark);
  // A mark that started visible would make each new button look chosen.
  EXPECT_FALSE(mark->visible());
}

TEST(LibraryContract, EveryFilmIsAStoppedClipOfFramesAsLargeAsTheFilmPicture) {
  for (std::string_view name : contract::filmNames()) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(Catalogue::instance().makeDrawing(name));
    ASSERT_TRUE(clip) << name;
    EXPECT_FALSE(clip->isPlaying()) << name;
    ASSERT_GT(clip->totalFrames(), 1) << name;
    // Frames count from 1, so the loop includes totalFrames. The size is measured on each frame
    // because a clip's width and height depend on what the current frame shows; one larger frame
    // would make the film jump.
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
      clip->gotoAndStop(frame);
      EXPECT_NEAR(clip->width(), 384, 0.5) << name << " frame " << frame;
      EXPECT_NEAR(clip->height(), 288, 0.5) << name << " frame " << frame;
    }
  }
}

// The label is a 21 x 11 fill of the picture; the notice heads a 219 px list that moves 70 px down.
TEST(LibraryContract, TheEditorLabelsFillTheirTagAndTheNoticeFitsAboveTheList) {
  for (std::string_view name : {"YOU_LNK", "CPU_LNK_GROEN", "CPU_LNK_ROOD"}) {
    auto label = Catalogue::instance().makePicture(name);
    ASSERT_TRUE(label) << name;
    EXPECT_EQ(label->width(), 21) << name;
    EXPECT_EQ(label->height(), 11) << name;
  }
  auto notice = Catalogue::instance().makeDrawing("EDITOR_UNLOCK_MORE");
  ASSERT_TRUE(notice);
  // The half pixel allows for rounding in the measured width of a 219 px notice.
  EXPECT_LE(notice->width(), 219.5);
  EXPECT_LE(notice->height(), 70);
}

// The turbo and out-of-range banners show their whole text inside the box, between the speed lines.
TEST(LibraryContract, TheFlightBannersShowTheirWholeText) {
  for (std::string_view name : {"TURBO_LNK", "OUTOFRANGE"}) {
    auto banner = Catalogue::instance().makeDrawing(name);
    ASSERT_TRUE(banner) << name;
    auto text = std::dynamic_pointer_cast<rt::TextField>(banner->asContainer()->getChildByName("TEXT1"));
    ASSERT_TRUE(text) << name;
    // The text field keeps a gutter on each side, so the box must hold the text and both gutters.
    // With a gutter of 2, for example, a text 100 wide needs a box of at least 104.
    EXPECT_LE(text->textWidth() + 2 * rt::TextField::kGutter, text->boxWidth()) << name << " " << text->text();
    EXPECT_GE(banner->width(), text->x() + text->boxWidth() + 38) << name << ": the right speed lines clear of the text";
  }
}

// The banner's hint pictures are found as its second and third children.
TEST(LibraryContract, TheMissionBannerHoldsItsContentAsItsOnlyChild) {
  auto banner = Catalogue::instance().makeDrawing("MISSION_MESSAGE_LNK");
  ASSERT_TRUE(banner);
  // With the content wrapped in one child, hint pictures added later land at indexes 1 and 2. A
  // second loose child in the drawing would push them up by one and the lookup would find the
  // wrong object.
  EXPECT_EQ(banner->asContainer()->numChildren(), 1);
}

// The title scales each logo picture to its width and width x 568 / 800 high.
TEST(LibraryContract, TheLogoPicturesHaveTheProportionsTheTitleScalesThemTo) {
  for (int width : {300, 500, 700}) {
    auto logo = Catalogue::instance().makePicture("logo_skyrend_" + std::to_string(width) + ".png");
    ASSERT_TRUE(logo) << width;
    EXPECT_EQ(logo->width(), width);
    // The expected heights are 213, 355 and 497; for the middle one, 500 x 568 / 800 = 355.
    EXPECT_NEAR(logo->height(), width * 568.0 / 800, 1) << width;
  }
}

TEST(LibraryContract, SplashScreenStaysOnItsSecondFrameWithTheStudioMark) {
  auto clip = std::dynamic_pointer_cast<rt::MovieClip>(Catalogue::instance().makeDrawing("VRK_SPLASH_SCREEN_MC"));
  ASSERT_TRUE(clip);
  // The child count of frame 1 is kept to show that frame 2 has as many children, so code that
  // goes by child index finds the same layout on both.
  const int first = clip->numChildren();
  clip->gotoAndStop(2);
  ASSERT_EQ(clip->numChildren(), first);
  auto face = clip->getChildAt(0)->asContainer();
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->getChildByName("TEXT1"));
}

TEST(LibraryContract, SliderTrackSpansTheWholeRangeAndTheThumbStandsOnIt) {
  auto box = Catalogue::instance().makeDrawing("SLIDER_DIALOG_BOX");
  ASSERT_TRUE(box);
  auto track = box->asContainer()->getChildByName("Track");
  auto thumb = box->asContainer()->getChildByName("Thumb");
  ASSERT_TRUE(track && thumb);
  // The track's left edge must lie at its own x, which means it is drawn from its origin to the
  // right. The position formula below depends on that.
  EXPECT_NEAR(track->getBounds(box.get()).x, track->x(), 1e-6);
  EXPECT_NEAR(track->width(), 350, 0.5);
  EXPECT_EQ(thumb->y(), track->y());
  // The value is the thumb's share of the track plus 0.5, so the track runs from 0.5 to 1.5. A
  // starting value of 1.0 puts the thumb half way, about 175 px along the 350 px track.
  EXPECT_NEAR((thumb->x() - track->x()) / track->width() + 0.5, 1.0, 1e-3);
}

TEST(LibraryContract, FlipbookTurnsItsPageTellsTheGameAndStopsOnFrameOne) {
  auto book = std::dynamic_pointer_cast<rt::MovieClip>(Catalogue::instance().makeDrawing("FLIPBOOK_LNK"));
  ASSERT_TRUE(book);
  int done = 0;
  // The callback is set before the clip plays, and it counts its calls so that a second report of
  // the same page would show.
  book->setProperty("FLIPBOOK_DONE", rt::Fn([&](const rt::Args&) {
                      ++done;
                      return rt::Value();
                    }));
  book->gotoAndPlay(2);
  // Starting from frame 2, thirteen steps reach frame 15, and the fourteenth must end on frame 1
  // instead of resting on 16. That last step is also the one by which the game has been told.
  for (int frame = 3; frame <= 16; ++frame) {
    rt::MovieClip::advancePlayingClips();
    EXPECT_EQ(book->currentFrame(), frame < 16 ? frame : 1);
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(book->currentFrame(), 1);
  EXPECT_FALSE(book->isPlaying());
  // One more step shows that the clip has really stopped on frame 1 and was not just passing
  // through it, and that the callback is not called again.
  rt::MovieClip::advancePlayingClips();
  EXPECT_EQ(book->currentFrame(), 1);
  EXPECT_EQ(done, 1);
}

TEST(LibraryContract, TheEffectPicturesHaveTheSizesTheEffectsCentreThem) {
  const Catalogue& c = Catalogue::instance();
  const struct {
    const char* name;
    int w, h;
  } cases[] = {{"SMOKE_LNK", 45, 45}, {"SMOKEWHITE_LNK", 45, 45}, {"FIRE_LNK", 40, 42}, {"EXPLOSION_LNK", 160, 166}};
  for (const auto& k : cases) {
    auto p = c.makePicture(k.name);
    ASSERT_TRUE(p) << k.name;
    EXPECT_EQ(p->width(), k.w) << k.name;
    EXPECT_EQ(p->height(), k.h) << k.name;
    // The top byte of getPixel32 is the alpha, so the shift leaves only the opacity. A filled
    // corner would show as a square around each puff or flame.
    EXPECT_EQ(p->getPixel32(0, 0) >> 24, 0u) << k.name << " corner should be clear";
    EXPECT_GT(p->getPixel32(k.w / 2, k.h / 2) >> 24, 0u) << k.name << " centre should be drawn";
  }
}

TEST(LibraryContract, GroundPicturesTileWithoutASeam) {
  const Catalogue& c = Catalogue::instance();
  for (std::string_view name : {"THE_NETHERLANDS", "FRANCE", "GERMANY", "THE_ARDENNES_WINTER", "ENGLISH_CHANNEL"}) {
    auto p = c.makePicture(name);
    ASSERT_TRUE(p);
    // Neighbouring columns differ about as much across the seam as inside the picture.
    auto columnDifference = [&](int a, int b) {
      // Adds the differences of the three colour channels for each row and averages them over the
      // height, so the result does not depend on how tall the picture is.
      double d = 0;
      for (int y = 0; y < p->height(); ++y) {
        const auto u = p->getPixel(a, y), v = p->getPixel(b, y);
        for (int shift : {0, 8, 16}) d += std::abs(int((u >> shift) & 0xFF) - int((v >> shift) & 0xFF));
      }
      return d / p->height();
    };
    // Takes the largest step between neighbours among every twentieth column as the measure of the
    // picture's own roughness. The seam, from the last column to the first, may be half as rough
    // again plus 1: if the largest step is 10, up to 16 passes. The added 1 keeps an almost even
    // picture from failing over a tiny difference.
    double inside = 0;
    for (int x = 10; x < p->width() - 10; x += 20) inside = std::max(inside, columnDifference(x, x + 1));
    EXPECT_LE(columnDifference(p->width() - 1, 0), inside * 1.5 + 1) << name;
  }
}

// The hangar's scrolling runway strip jumps back by 225 px: what is tiled along it must repeat
// within 225 px, and its light must not change along it.
TEST(LibraryContract, TheRunwayStripLooksTheSameAfterItsJumpBack) {
  const Catalogue& c = Catalogue::instance();
  for (std::string_view name : {"grass.png", "concrete.jpg", "concrete_stripe.png", "leafes.png"}) {
    auto tile = c.makePicture(name);
    ASSERT_TRUE(tile) << name;
    // Widths such as 225, 75 or 45 divide the jump and pass. A tile 100 px wide would leave 25 px
    // over, and its pattern would visibly shift at each jump.
    EXPECT_EQ(225 % tile->width(), 0) << name << " is " << tile->width() << " px wide";
  }
  auto light = c.makeDrawing("RUNWAY_FX");
  ASSERT_TRUE(light);
  // Two columns far apart are compared in the rows 5, 25, 45, 65 and 85. The light may change from
  // row to row but not along the strip.
  auto picture = renderPicture(*light, 200, 100, 0.25);
  for (int y = 5; y < 100; y += 20)
    EXPECT_EQ(picture->getPixel32(20, y), picture->getPixel32(130, y)) << "row " << y;
}

// Mean and spread of a picture's brightness after adding the time-of-day offsets (clamped).
std::pair<double, double> brightness(const rt::BitmapData& p, int dr, int dg, int db) {
  // Both sums are built in one pass over every third pixel of every third row, and n counts the
  // pixels actually taken, whatever the picture's size.
  double sum = 0, sumSq = 0;
  int n = 0;
  for (int y = 0; y < p.height(); y += 3)
    for (int x = 0; x < p.width(); x += 3, ++n) {
      const auto rgb = p.getPixel(x, y);
      // The channels are turned into int before the offset is added, so a negative result is
      // possible and can be clamped: red 100 with an offset of -115 gives -15 and then 0. In
      // unsigned arithmetic it would wrap to a huge value.
      const double r = std::clamp(int((rgb >> 16) & 0xFF) + dr, 0, 255);
      const double g = std::clamp(int((rgb >> 8) & 0xFF) + dg, 0, 255);
      const double b = std::clamp(int(rgb & 0xFF) + db, 0, 255);
      const double v = 0.3 * r + 0.59 * g + 0.11 * b;
      sum += v;
      sumSq += v * v;
    }
  const double mean = sum / n;
  // The spread is the root of the mean square less the squared mean: for 10 and 20 that is 250 -
  // 225 = 25, so 5. In an even picture rounding can push the difference just below zero, and the
  // max keeps the root from giving NaN.
  return {mean, std::sqrt(std::max(0.0, sumSq / n - mean * mean))};
}

TEST(LibraryContract, SceneriesStayReadableAtNightAndUnbleachedAtMidday) {
  for (const char* name : {"DUNKIRK", "DUNKIRK_2", "DUNKIRK_3", "ENGLISH_CHANNEL", "ENGLISH_COAST", "ENGLISH_COAST_2",
                           "FRANCE", "GERMANY", "NORMANDY", "NORMANDY_2", "NORMANDY_3", "THE_ARDENNES",
                           "THE_ARDENNES_WINTER", "THE_NETHERLANDS", "THE_NETHERLANDS_2", "THE_NETHERLANDS_3"}) {
    auto p = Catalogue::instance().makePicture(name);
    ASSERT_TRUE(p) << name;
    // The night offsets are strong enough to need bright source pictures: an even grey of 128
    // becomes 13, 0 and 9, which weighs in at 4.89 and fails the limit of 8. Detail is checked
    // separately because an evenly lit picture could pass on brightness alone.
    const auto [night, nightDetail] = brightness(*p, -115, -133, -119);
    EXPECT_GT(night, 8) << name << " is black at night";
    EXPECT_GT(nightDetail, 2) << name << " shows no detail at night";
    const auto [midday, middayDetail] = brightness(*p, 0, 0, 0);
    EXPECT_LT(midday, 225) << name << " is bleached at midday";
    EXPECT_GT(middayDetail, 4) << name << " is flat at midday";
  }
}

// The mean colour of columns [x0, x1) of a picture.
std::array<double, 3> meanColour(const rt::BitmapData& p, int x0, int x1) {
  // Needs x0 below x1, as an empty range would divide by zero, and both within the picture's
  // width. Channel c is shifted by 16 - 8 * c, so the result is in the order red, green, blue.
  std::array<double, 3> sum{};
  for (int y = 0; y < p.height(); ++y)
    for (int x = x0; x < x1; ++x) {
      const auto rgb = p.getPixel(x, y);
      for (int c = 0; c < 3; ++c) sum[c] += (rgb >> (16 - 8 * c)) & 0xFF;
    }
  // The height is made a double first, so the pixel count is not worked out in int, where a large
  // picture could overflow.
  for (double& v : sum) v /= double(p.height()) * (x1 - x0);
  return sum;
}

// The straight-line distance between two colours: from (0, 0, 0) to (2, 3, 6) it is 7.
double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// A composite scenery is its base picture on the left, an edge column, and its strip picture
// on the right: the edge's left side must look like the base, its right side like the strip.
TEST(LibraryContract, CompositeSceneriesJoinTheirBaseAndStripAtTheEdge) {
  // Each row names the three pictures by their part in the scenery. The number at the end of a
  // name does not tell the part, so a new row must follow the field order.
  const struct {
    const char *base, *strip, *edge;
  } composites[] = {{"DUNKIRK_3", "DUNKIRK", "DUNKIRK_2"},
                    {"ENGLISH_COAST", "ENGLISH_CHANNEL", "ENGLISH_COAST_2"},
                    {"NORMANDY_3", "NORMANDY", "NORMANDY_2"}};
  const Catalogue& c = Catalogue::instance();
  for (const auto& k : composites) {
    auto base = c.makePicture(k.base), strip = c.makePicture(k.strip), edge = c.makePicture(k.edge);
    ASSERT_TRUE(base && strip && edge) << k.edge;
    // The edge stands beside the base, so a different height would leave a gap or an overlap where
    // they repeat downwards.
    EXPECT_EQ(edge->height(), base->height()) << k.edge;
    const auto baseColour = meanColour(*base, 0, base->width()), stripColour = meanColour(*strip, 0, strip->width());
    // Only the outer 24 columns on each side are averaged, since the middle of the edge is where
    // one ground turns into the other. Both checks are relative: a side passes when it is nearer
    // to its own neighbour than to the opposite one, so no fixed colour limit has to be adjusted
    // when a picture is repainted.
    const auto left = meanColour(*edge, 0, 24), right = meanColour(*edge, edge->width() - 24, edge->width());
    EXPECT_LT(distance(left, baseColour), distance(left, stripColour)) << k.edge;
    EXPECT_LT(distance(right, stripColour), distance(right, baseColour)) << k.edge;
  }
}

}  // namespace
}  // namespace skyrend::library
