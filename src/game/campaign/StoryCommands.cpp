// The storyteller's commands: a lesson picture that slides in and out while the typing waits,
// or a speaker whose name is shown in the side's colour and whose portrait slides in, tied to
// the box by a white connector.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Storyteller.h"
#include "game/sound/Sound.h"
#include "game/tables/Airplanes.h"
#include "game/ui/Transitions.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

constexpr std::uint32_t kGreen = 0x00FF00, kRed = 0xFF0000;
constexpr double kLessonWidth = 409;
constexpr int kNewSpeakerWait = 30;

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// A tag that starts with "BASE" is shown as plain "BASE :" whatever follows; in others underscores
// become blanks, so "ME_262" reads "ME 262 :".
std::string speakerName(const std::string& tag) {
  if (tag.starts_with("BASE")) return "BASE :";
  std::string name = tag;
  std::replace(name.begin(), name.end(), '_', ' ');
  return name + " :";
}

void playRadio(GameRoot& g) { GELUID(g, "morse_radio.wav", 0, 0, 1); }

// Counts frames on the lesson itself and, after two seconds on screen, sends it out to the left.
// showLesson attaches this only when the slide in has ended, so the sliding time is not counted.
void lessonFrame(void* context, rt::Event& e) {
  auto* lesson = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
  if (!lesson) return;
  auto& g = *static_cast<GameRoot*>(context);
  const double count = lesson->getProperty("CNT").toNumber() + 1;
  lesson->setProperty("CNT", count);
  if (count < 2 * rt::Clock::frameRate()) return;
  // The listeners go before the slide starts; otherwise the next frame would start another one.
  OBJECTMAN_REMOVELISTENERS(*lesson);
  playRadio(g);
  // The callback holds an owning pointer, so the lesson lives until the slide out has ended and
  // OBJECTMAN_REMOVE has been given it.
  auto held = std::dynamic_pointer_cast<rt::DisplayObject>(lesson->weak_from_this().lock());
  TRANSITION_SLIDEIN(g, held, "OUT", "LEFT", [held] { OBJECTMAN_REMOVE(held); });
}

void showLesson(GameRoot& g, const std::string& tag) {
  // The wait is counted in frames, 90 at 30 frames a second. typeCharacter takes one off each time
  // it runs and types nothing until it reaches zero.
  g.WAIT_FOR_COMMAND = 3 * rt::Clock::frameRate();
  auto lesson = generateMCByString(tag);
  if (!lesson || !g.STORYTELLER_OBJECTS) return;
  lesson->setX((g.STAGEWIDTH - kLessonWidth) / 2);
  lesson->setY(g.STAGEHEIGHT / 4);
  lesson->setProperty("CNT", 0);
  g.STORYTELLER_OBJECTS->addChild(lesson);
  g.lssn_MC = lesson;
  GameRoot* game = &g;
  // A weak pointer, so the pending slide does not keep the lesson alive and its callback does
  // nothing if the lesson has gone.
  std::weak_ptr<rt::DisplayObjectContainer> placed = lesson;
  TRANSITION_SLIDEIN(g, lesson, "IN", "RIGHT", [game, placed] {
    if (auto shown = placed.lock()) OBJECTMAN_ADDLISTENER(*shown, rt::Event::ENTER_FRAME, rt::Handler(&lessonFrame, game));
  });
}

std::shared_ptr<rt::Bitmap> portrait(const std::string& tag, double width, double height) {
  auto picture = std::make_shared<rt::Bitmap>(generateBMPByString("planepic_" + lowerCase(tag) + ".jpg"),
                                              rt::PixelSnapping::Auto, true);
  picture->setWidth(width);
  picture->setHeight(height);
  // showSpeaker finds a portrait already on screen by this name, so it must be the tag itself and
  // not the lower-case form used for the file.
  picture->setName(tag);
  return picture;
}

// Runs each frame while the layer exists, so the connector follows a portrait that is still
// sliding. Without a current portrait it returns before the clear, leaving the last drawing in
// place; holdChunk wipes that one itself.
void drawConnector(void* context, rt::Event&) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* layer = dynamic_cast<rt::Sprite*>(g.STORYTELLER_OBJECTS.get());
  auto name = storytellerField(g, "PLANENAME");
  if (!layer || !g.STORYTELLER_BITMAP || !name) return;
  const rt::Point anchor =
      layer->globalToLocal(g.STORYTELLER->localToGlobal(rt::Point(1.1 * name->x(), name->y())));
  const rt::DisplayObject& face = *g.STORYTELLER_BITMAP;
  const double left = face.x(), top = face.y(), right = left + face.width(), bottom = top + face.height();
  rt::Graphics& pen = layer->graphics();
  pen.clear();
  pen.lineStyle(1, 0xFFFFFF);
  // Two triangles, each with one diagonal of the portrait as its base and the anchor as its tip,
  // so the connector spans the portrait from whichever side the anchor lies.
  for (const auto& [from, to] : {std::pair{rt::Point(left + 1, top + 1), rt::Point(right, bottom)},
                                 std::pair{rt::Point(left + 1, bottom), rt::Point(right, top)}}) {
    pen.beginFill(0xFFFFFF);
    pen.moveTo(from.x, from.y);
    pen.lineTo(anchor.x, anchor.y);
    pen.lineTo(to.x, to.y);
    pen.lineTo(from.x, from.y);
    pen.endFill();
  }
}

void showSpeaker(GameRoot& g, const std::string& tag) {
  rt::DisplayObjectContainer* layer = g.STORYTELLER_OBJECTS.get();
  if (!layer || !g.STORYTELLER) return;
  rt::List record = GET_PLANERECORD(g, tag);
  // The size check guards the index for records that are too short. Green was set by
  // STORYTELLER_COMMAND just before, so only the other side needs a colour here.
  if (record->size() > aircraft::ALIGNMENT && (*record)[aircraft::ALIGNMENT] == rt::Value("AXIS")) g.STORYTELLER_COLOR = kRed;
  if (auto name = storytellerField(g, "PLANENAME")) name->setText(speakerName(tag));

  const double width = std::min(200.0, g.STAGEWIDTH / 4), height = width * 375 / 500;
  const double boxHeight = g.STORYTELLER->height();
  double y = g.STAGEHEIGHT - (boxHeight + 20) - height - 10;
  if (!g.COMMAND_POSSES) g.COMMAND_POSSES = rt::makeList();
  // The rows are worked out once for a story and then reused. With a width of 200, a height of
  // 150, a stage height of 700 and a box of 80, the lower row is 700 - 100 - 150 - 10 = 440 and
  // the upper one max(440 - 225, 110) = 215.
  if (g.COMMAND_POSSES->empty()) {
    const double upper = std::max(y - 1.5 * height, boxHeight + 30);
    *g.COMMAND_POSSES = {y, y, upper, upper};
  }
  // Four places are handed out in turn, two low and two high, while the side alternates below;
  // after the fourth, y stays at the lower row computed above.
  if (g.COMMAND_POS < 4) {
    y = (*g.COMMAND_POSSES)[std::size_t(g.COMMAND_POS)].toNumber();
    g.COMMAND_POS += 1;
  }
  double x;
  if (g.STORYTELLER_SIDE == "LEFT") {
    x = g.STAGEWIDTH / 2 - g.STORYTELLER_MAXWIDTH / 2 + 10;
    // The side is switched before the slide further down reads it, so a portrait placed on the
    // left slides with "RIGHT" and one on the right with "LEFT".
    g.STORYTELLER_SIDE = "RIGHT";
  } else {
    g.STORYTELLER_SIDE = "LEFT";
    x = g.STAGEWIDTH / 2 + g.STORYTELLER_MAXWIDTH / 2 - 10 - width;
  }

  bool returning = false;
  for (int i = 0; i < layer->numChildren(); ++i) {
    auto child = layer->getChildAt(i);
    child->setAlpha(0.5);
    if (child->name() == tag) {
      // A speaker already shown keeps its place: the old picture is swapped for a fresh one at
      // full opacity. The loop stops here because the removal shifts the indexes, and the
      // remaining pictures are dimmed later.
      x = child->x();
      y = child->y();
      layer->removeChild(child.get());
      returning = true;
      break;
    }
  }
  auto picture = portrait(tag, width, height);
  picture->setX(x);
  picture->setY(y);
  if (returning) {
    for (const auto& child : layer->children()) child->setAlpha(0.5);
    layer->addChild(picture);
  } else {
    g.WAIT_FOR_COMMAND = kNewSpeakerWait;
    layer->addChild(picture);
    GameRoot* game = &g;
    std::weak_ptr<rt::Bitmap> sliding = picture;
    TRANSITION_SLIDEIN(g, picture, "IN", *g.STORYTELLER_SIDE, [game, sliding] {
      // Once the slide ends the portrait stops being current, unless another speaker has taken
      // over meanwhile, and drawConnector no longer redraws.
      if (game->STORYTELLER_BITMAP == sliding.lock()) game->STORYTELLER_BITMAP.reset();
    });
  }
  g.STORYTELLER_BITMAP = picture;
  if (!layer->hasEventListener(rt::Event::ENTER_FRAME))
    OBJECTMAN_ADDLISTENER(*layer, rt::Event::ENTER_FRAME, rt::Handler(&drawConnector, &g));
}

}  // namespace

void STORYTELLER_COMMAND(GameRoot& g, std::string tag) {
  playRadio(g);
  std::erase(tag, '<');
  std::erase(tag, '>');
  // Set before the branch, since showSpeaker may still turn it red; a lesson leaves the text
  // green.
  g.STORYTELLER_COLOR = kGreen;
  if (tag.starts_with("LESSON")) showLesson(g, tag);
  else showSpeaker(g, tag);
}

}  // namespace skyrend
