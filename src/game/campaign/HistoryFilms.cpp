// The history films: a looping newsreel clip drawn into the shared 384 x 288 film picture over
// the title background, its narration told by the storyteller and told again while the film
// runs, music, and SKIP, which fades to black and goes on to the next step.
#include <algorithm>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/sound/Sound.h"
#include "game/stage/StageFit.h"
#include "game/ui/Buttons.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/media/Sound.h"
#include "rt/media/SoundMixer.h"

namespace skyrend {

namespace {

constexpr double kFilmWidth = 384, kFilmHeight = 288;
constexpr double kFilmStep = 8.0 / 30;
constexpr int kRetellFrames = 80;
constexpr double kSmallButtonWidth = 251;

void VIDEO_PLAY(void* context, rt::Event&);
void VIDEO_REDRAW(void* context, rt::Event&);

// Handlers are built anew for adding and for removing, so both sides must use these two functions
// to name the same callback and context.
rt::Handler playHandler(GameRoot& g) { return rt::Handler(&VIDEO_PLAY, &g); }
rt::Handler redrawHandler(GameRoot& g) { return rt::Handler(&VIDEO_REDRAW, &g); }

std::string animationOf(std::string_view film) { return film == "normandy" ? "normandy_video" : std::string(film); }

rt::MovieClip* animation(GameRoot& g) { return dynamic_cast<rt::MovieClip*>(g.VID.get()); }

void drawFrame(GameRoot& g) {
  if (g.VID && g.vidBMPData) g.vidBMPData->draw(*g.VID);
}

void removeFilmHandlers(GameRoot& g) {
  if (rt::Stage* stage = g.stage()) {
    stage->removeEventListener(rt::Event::ENTER_FRAME, playHandler(g));
    stage->removeEventListener(rt::Event::RESIZE, redrawHandler(g));
  }
}

// The film screen goes; the storyteller box and the HUD layer go with it.
void tearDownFilm(GameRoot& g) {
  if (rt::MovieClip* clip = animation(g)) clip->stop();
  // The film bitmap is detached before CONTAINER is emptied and its field is kept, because the
  // next OPEN_VIDEO adds the same bitmap again.
  if (g.vidBMP && g.vidBMP->parent()) g.vidBMP->parent()->removeChild(g.vidBMP.get());
  if (g.CONTAINER) OBJECTMAN_REMOVE_ALL(*g.CONTAINER);
  g.VID.reset();
  g.STORYTELLER.reset();
  g.STORYTELLER_OBJECTS.reset();
  g.HUD.reset();
}

void VIDEO_PLAY(void* context, rt::Event&) {
  auto& g = *static_cast<GameRoot*>(context);
  // Three stage frames bring the count to 0.8 and the fourth past 1, so the clip advances on every
  // fourth frame. The excess is dropped by the reset to 0.
  g.vFrame += kFilmStep;
  if (g.vFrame < 1) return;
  g.vFrame = 0;
  if (rt::MovieClip* clip = animation(g))
    clip->gotoAndStop(clip->currentFrame() >= clip->totalFrames() ? 1 : clip->currentFrame() + 1);
  drawFrame(g);
  // The pause before a retelling starts only once the storyteller is gone. It counts clip steps,
  // not stage frames: 80 steps are 320 stage frames.
  if (g.STORYTELLER) return;
  g.v2Frame += 1;
  if (g.v2Frame < kRetellFrames) return;
  g.v2Frame = 0;
  g.STORY = g.VIDEO_STORY;
  DRAW_STORYTELLER(g);
}

// A resize rebuilds the whole screen, so the clip and its narration start over. The handlers must
// go first, as OPEN_VIDEO adds them again, and the sounds must stop because it also starts the
// music anew.
void VIDEO_REDRAW(void* context, rt::Event&) {
  auto& g = *static_cast<GameRoot*>(context);
  removeFilmHandlers(g);
  rt::SoundMixer::stopAll();
  SET_stageWidthHeight(g);
  tearDownFilm(g);
  // Copies are needed: OPEN_VIDEO takes views and overwrites both of these fields while it still
  // uses them.
  const std::string film = g.VIDEO_LNK.value_or(""), narration = g.VIDEO_STORY.value_or("");
  OPEN_VIDEO(g, film, narration);
}

void cleanupVid(GameRoot& g) {
  tearDownFilm(g);
  // The counter moves on before CINEMATICS runs, so that it finds the next step. All this happens
  // behind the black, which is then lifted from the CONTAINER of that moment.
  g.CINEMATICS_CNT += 1;
  CINEMATICS(g);
  CINEMATICS_BLACK_FADE(g, "OUT", g.CONTAINER.get(), nullptr);
}

void VIDEO_CLOSE(GameRoot& g) {
  // With the handlers gone, neither a retelling nor a resize can rebuild the screen during the
  // fade. The clip stands still until cleanupVid removes it.
  removeFilmHandlers(g);
  g.VIDEO_STORY = "";
  if (auto music = g.get("VIDEO_MUSIC").as<rt::SoundChannel>(); music && music->playing())
    MUZIEK_FADEOUT(g, music, 1000, "VIDEO_MUSIC");
  if (g.STORYTELLER_SOUND) g.STORYTELLER_SOUND->stop();
  GameRoot* game = &g;
  CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game] { cleanupVid(*game); });
}

}  // namespace

void OPEN_VIDEO(GameRoot& g, std::string_view clip, std::string_view narration) {
  // While DETECT_LEVEL is set nothing is opened and no field changes.
  if (g.DETECT_LEVEL) return;
  g.MISSION_MESSAGE = "";
  if (!g.CONTAINER) {
    g.CONTAINER = std::make_shared<rt::Sprite>();
    g.addChild(g.CONTAINER);
  }
  g.CONTAINER->addChild(std::make_shared<rt::Bitmap>(TITLE_BACKGROUND(g)));
  g.HUD = std::make_shared<rt::Sprite>();
  g.CONTAINER->addChild(g.HUD);

  g.STORYTELLER_COLOR = 0xFFFFFF;
  g.VIDEO_LNK = std::string(clip);
  g.VIDEO_STORY = std::string(narration);
  g.STORY = std::string(narration);
  // The box is drawn before the film is sized, since its height decides how much room is left.
  DRAW_STORYTELLER(g);

  const double boxHeight = g.STORYTELLER ? g.STORYTELLER->height() : 0;
  // On an 800 x 600 stage with a box 100 high, the height is 600 - 54 - 100 - 20 = 426 and the
  // width 568. If the stage is only 500 wide, the width becomes 490 and the height 367.5, which
  // keeps the 4:3 shape.
  double height = std::min(500.0, g.STAGEHEIGHT - 54 - boxHeight - 20);
  double width = height * kFilmWidth / kFilmHeight;
  if (width > g.STAGEWIDTH) {
    width = g.STAGEWIDTH - 10;
    height = width * kFilmHeight / kFilmWidth;
  }
  g.VID = generateMCByString(animationOf(clip));
  if (rt::MovieClip* film = animation(g)) film->gotoAndStop(1);
  g.vFrame = 0;
  g.v2Frame = 0;
  // The first picture is drawn at once, so the shared bitmap does not show an earlier film until
  // the first step.
  drawFrame(g);
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::ENTER_FRAME, playHandler(g));

  if (g.vidBMP) {
    g.vidBMP->setSmoothing(true);
    g.vidBMP->setWidth(width);
    g.vidBMP->setHeight(height);
    g.vidBMP->setX((g.STAGEWIDTH - width) / 2);
    // Centred, but never higher than 64 px from the top, where SKIP stands: the 426 px film above
    // lands at 87.
    g.vidBMP->setY(std::max(64.0, (g.STAGEHEIGHT - height) / 2));
    g.CONTAINER->addChild(g.vidBMP);
  }
  GameRoot* game = &g;
  // Added after the film, so the button stays on top of it.
  CREATE_BUTTON(g, *g.CONTAINER, (g.STAGEWIDTH - kSmallButtonWidth) / 2, 10, "SKIP", "BUTTON_SMALL_LNK",
                [game] { VIDEO_CLOSE(*game); });
  if (rt::Stage* stage = g.stage()) stage->addEventListener(rt::Event::RESIZE, redrawHandler(g));

  g.KEEP_MUSIC = false;
  if (clip == "free") {
    // This film's music goes into UNLOCKED_MUSIC, which VIDEO_CLOSE does not fade; the other films
    // use VIDEO_MUSIC, which it fades over one second.
    g.KEEP_MUSIC = true;
    g.UNLOCKED_MUSIC = MUZIEK(g, "music_manseneradeshat.wav", true);
  } else {
    g.set("VIDEO_MUSIC", rt::Value(MUZIEK(g, "music_lordofthesky.wav", true)));
  }
  GAME_LOG(g, "screen film " + std::string(clip));
}

}  // namespace skyrend
