// The radio storyteller: a text typed one character a frame in chunks in a box at the bottom of
// the screen, each chunk held a while, with morse while typing and the commands of the text
// carried out as the typing reaches them. Outside the editor it closes itself once told.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/HostLink.h"
#include "game/campaign/CampaignDriver.h"
#include "game/campaign/StoryText.h"
#include "game/campaign/Storyteller.h"
#include "game/sound/Sound.h"
#include "game/ui/TabletControls.h"
#include "game/ui/Transitions.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/media/Sound.h"
#include "rt/text/TextField.h"
#include "rt/time/Clock.h"

namespace skyrend {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// The box drawing's own size, and the point of it that stands 10 px above the stage's bottom.
constexpr double kBoxWidth = 900, kBoxHeight = 80, kBoxFoot = 55;
constexpr int kShortestHold = 50, kClosingHold = 40;

bool playing(const Channel& channel) { return channel && channel->playing(); }

void stopMorse(GameRoot& g) {
  if (g.STORYTELLER_SOUND) g.STORYTELLER_SOUND->stop();
  g.STORYTELLER_SOUND.reset();
}

void placeBox(GameRoot& g, rt::DisplayObjectContainer& box) {
  // This width also places the portraits, which showSpeaker sets against its two ends. A stage
  // 1920 wide gives 1400; one 800 wide gives 780, and the limit is lowered to match.
  g.STORYTELLER_MAXWIDTH = g.STAGEWIDTH > 1800 ? 1400 : 900;
  double width = g.STAGEWIDTH - 20;
  if (width > g.STORYTELLER_MAXWIDTH) width = g.STORYTELLER_MAXWIDTH;
  else g.STORYTELLER_MAXWIDTH = width;
  double scale = width / kBoxWidth;
  // On a low stage the height decides instead of the width: 500 gives 80 - 100 / 5 = 60, a scale
  // of 60 / 80 = 0.75. The box is not made lower than 35.
  if (g.STAGEHEIGHT < 600) scale = std::max(35.0, std::floor(80 - (600 - g.STAGEHEIGHT) / 5)) / kBoxHeight;
  box.setScaleX(scale);
  box.setScaleY(scale);
  box.setX((g.STAGEWIDTH - kBoxWidth * scale) / 2);
  box.setY(g.STAGEHEIGHT - 10 - kBoxFoot * scale);
}

// A chunk begins: the text's tags are queued at its first chunk, then the next chunk is cut.
void startChunk(GameRoot& g, rt::DisplayObjectContainer& box, rt::TextField& line) {
  std::string story = g.STORY.value_or("");
  // The story is stored back without its tags, so later chunks find none to cut and nothing is
  // queued twice.
  for (auto& tag : storytext::cutTags(story))
    g.STORYTELLER_COMMANDS->push_back(rt::makeList({tag.tag, tag.position}));
  g.STORY = story;
  line.setText("");
  storytext::Chunk chunk = storytext::nextChunk(story, std::size_t(std::max(0.0, double(g.STORY_I))));
  // A text that breaks the syntax is told as it stands, and said once.
  if (chunk.broken && !box.getProperty("SYNTAX_LOGGED").truthy()) {
    box.setProperty("SYNTAX_LOGGED", true);
    GAME_LOG(g, "story text breaks its syntax at: " + chunk.text);
  }
  g.CHUNK = chunk.text;
  // Already points at the start of the next chunk while this one is being typed; holdChunk
  // compares it with the story's length to recognise the last chunk.
  g.STORY_I += double(chunk.text.size());
}

void typeCharacter(GameRoot& g, rt::DisplayObjectContainer& box, rt::TextField& line, rt::TextField& name) {
  if (!playing(g.STORYTELLER_SOUND) && line.visible() && line.length() > 1)
    g.STORYTELLER_SOUND = GELUID(g, "morse.wav", 0, 99999, 1);
  box.setVisible(true);
  // While a command holds up the typing, each frame only lowers the counter, and the text stays as
  // it is.
  if (g.WAIT_FOR_COMMAND == 0) {
    const std::string& chunk = *g.CHUNK;
    line.setText(chunk.substr(0, line.text().size() + 1));
    // prev_CHUNK counts the characters of finished chunks, so with 20 of them and 5 on the line
    // the total is 25, comparable with the tag positions, which run over the whole story.
    const double typed = double(line.text().size()) + g.prev_CHUNK;
    // A loop, because several tags may share one position; they run in text order.
    while (g.STORYTELLER_COMMANDS && !g.STORYTELLER_COMMANDS->empty() &&
           g.STORYTELLER_COMMANDS->front().at(1).toNumber() == typed) {
      std::string tag = g.STORYTELLER_COMMANDS->front().at(0).toString();
      // The entry is copied and taken off the queue before the command runs, so it cannot be
      // carried out again.
      g.STORYTELLER_COMMANDS->erase(g.STORYTELLER_COMMANDS->begin());
      STORYTELLER_COMMAND(g, tag);
    }
  } else {
    g.WAIT_FOR_COMMAND -= 1;
  }
  line.setTextColor(g.STORYTELLER_COLOR);
  name.setTextColor(g.STORYTELLER_COLOR);
}

// True when the storyteller closed.
bool holdChunk(GameRoot& g, rt::DisplayObjectContainer& box, rt::TextField& line, rt::TextField& name) {
  double count = box.getProperty("COUNT").toNumber();
  if (count == 0) {
    stopMorse(g);
    GELUID(g, "morse_radio.wav", 0, 0, 1);
  }
  count += 1;
  box.setProperty("COUNT", count);
  // Longer text is held longer: 20 characters stay at the minimum of 50, while 64 give 102.4
  // frames, so the hold ends on the 103rd.
  double hold = std::max(double(kShortestHold), 1.6 * double(line.text().size()));
  const bool atEnd = g.STORY_I == double(g.STORY.value_or("").size());
  // During play the box disappears as soon as the last chunk is typed, and the short hold covers
  // the fading of the portraits below.
  if (atEnd && g.PLAYER && !g.EDITOR_MODE) {
    box.setVisible(false);
    hold = kClosingHold;
  }
  if (rt::DisplayObjectContainer* layer = g.STORYTELLER_OBJECTS.get(); atEnd && layer && layer->alpha() > 0) {
    name.setText("");
    // Steps of 0.05 take the layer from full opacity to nothing in about 20 frames, within the
    // closing hold of 40.
    layer->setAlpha(std::max(0.0, layer->alpha() - 0.05));
    if (auto* pen = dynamic_cast<rt::Sprite*>(layer)) pen->graphics().clear();
    // Without a current portrait drawConnector does not draw the lines again that were just
    // cleared.
    g.STORYTELLER_BITMAP.reset();
  }
  if (count <= hold) return false;
  g.prev_CHUNK += double(g.CHUNK.value_or("").size());
  // The empty chunk is what makes tellFrame cut the next one on the following frame.
  g.CHUNK = "";
  box.setProperty("COUNT", 0);
  if (!atEnd) return false;
  if (!g.EDITOR_MODE) {
    REMOVE_STORYTELLER(g);
    return true;
  }
  stopMorse(g);
  GELUID(g, "morse_radio.wav", 0, 0, 1);
  // In the editor the box stays open; the empty story makes tellFrame idle from now on.
  g.STORY = "";
  return false;
}

void tellFrame(void* context, rt::Event& e) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* box = dynamic_cast<rt::DisplayObjectContainer*>(e.currentTarget());
  // Ignores a box that is no longer the current one, such as one replaced by a later
  // DRAW_STORYTELLER.
  if (!box || box != g.STORYTELLER.get()) return;
  // Keeps the box alive to the end of this call, since holdChunk may close the storyteller and
  // drop the game root's own reference.
  auto keep = g.STORYTELLER;
  auto line = storytellerField(g, "LINE"), name = storytellerField(g, "PLANENAME");
  if (!line || !name) return;
  if (!g.PAUSE && !g.STORY.value_or("").empty() && g.TELL_STORY) {
    if (g.CHUNK.value_or("").empty()) startChunk(g, *box, *line);
    // Both conditions are tested in one frame, so the hold begins in the very frame that types the
    // last character.
    if (line->text().size() < g.CHUNK->size()) typeCharacter(g, *box, *line, *name);
    // True means the storyteller has closed, so the line is left alone afterwards.
    if (line->text().size() >= g.CHUNK->size() && holdChunk(g, *box, *line, *name)) return;
  }
  line->setVisible(line->text().size() > 4);
}

}  // namespace

// Gives null without a box, without a child of that name, or when the child is no text field, so a
// non-null result also shows that the box exists.
std::shared_ptr<rt::TextField> storytellerField(const GameRoot& g, const char* name) {
  return g.STORYTELLER ? std::dynamic_pointer_cast<rt::TextField>(g.STORYTELLER->getChildByName(name)) : nullptr;
}

// Starts a story from the beginning: the typing state is reset before the new box gets its frame
// handler, and any earlier box and portrait layer are removed. If the box drawing is missing it
// stops early, with the state reset but nothing shown.
void DRAW_STORYTELLER(GameRoot& g, bool withCinematics) {
  g.STORYTELLER_SOUND.reset();
  g.COMMAND_POSSES = rt::makeList();
  g.STORY = storytext::normalise(g.STORY.value_or(""));
  g.CHUNK = "";
  g.STORY_I = 0;
  g.STORYTELLER_SIDE = "LEFT";
  g.prev_CHUNK = 0;
  g.STORYTELLER_COMMANDS = rt::makeList();
  g.WAIT_FOR_COMMAND = 0;
  g.STORYTELLER_COLOR = kWhite;
  g.COMMAND_POS = 0;
  if (!g.HUD) g.HUD = std::make_shared<rt::Sprite>();

  if (g.STORYTELLER) OBJECTMAN_REMOVE(g.STORYTELLER);
  auto box = generateMCByString("STORYTELLER_LNK");
  if (!box) return;
  box->setName("STORYTELLER");
  placeBox(g, *box);
  box->setProperty("COUNT", 0);
  box->setMouseEnabled(false);
  box->setMouseChildren(false);
  // Stored before the fields are looked up and the beams opened, as both go through the game root
  // to reach the box.
  g.STORYTELLER = box;
  for (const char* field : {"PLANENAME", "LINE"})
    if (auto text = storytellerField(g, field)) text->setText("");
  OBJECTMAN_ADDLISTENER(*box, rt::Event::ENTER_FRAME, rt::Handler(&tellFrame, &g));

  if (withCinematics) {
    if (g.ROCKET_MC) g.ROCKET_MC->setVisible(false);
    openStoryBeams(g);
  } else if (g.VIDEO_STORY.value_or("").empty() && !g.EDITOR_MODE) {
    TABLET_CONTROLS(g, true);
  }
  // Added after the beams, so the box lies in front of the lower one; the portrait layer follows
  // and lies in front of both.
  g.HUD->addChild(box);
  if (g.STORYTELLER_OBJECTS) OBJECTMAN_REMOVE(g.STORYTELLER_OBJECTS);
  g.STORYTELLER_OBJECTS = std::make_shared<rt::Sprite>();
  g.STORYTELLER_OBJECTS->setName("STORYTELLER_OBJECTS");
  g.STORYTELLER_OBJECTS->setMouseEnabled(false);
  g.STORYTELLER_OBJECTS->setMouseChildren(false);
  g.HUD->addChild(g.STORYTELLER_OBJECTS);
  for (const auto* control : {&g.TABLET_CONTROL1, &g.TABLET_CONTROL2, &g.ROCKET_MC})
    if (*control) SET_ON_TOP(**control);
  SHOWHIDE_TABLET_CONTROLS(g, false);
}

// Closes the box and gives play back to the player. The beams are only set sliding here and remove
// themselves later through their own frame handlers.
void REMOVE_STORYTELLER(GameRoot& g) {
  stopMorse(g);
  OBJECTMAN_REMOVE(g.STORYTELLER);
  g.STORYTELLER.reset();
  slideStoryBeamsAway(g);
  g.GAMEPLAY = true;
  if (rt::Stage* stage = g.stage()) stage->setFocus(stage);
  if (g.ROCKET_MC) g.ROCKET_MC->setVisible(true);
  if (g.VIDEO_STORY.value_or("").empty()) TABLET_CONTROLS(g, true);
  SHOW_MISSION_MESSAGE(g);
  CLEAR_ARRAY(g.TRANSITIONS_ARRAY);
  OBJECTMAN_REMOVE(g.STORYTELLER_OBJECTS);
  g.STORYTELLER_OBJECTS.reset();
  if (g.END_LEVEL_WHEN_STORYTELLER_CLOSES) {
    // Lowered before the fade starts, so a later closing does not end the level a second time.
    g.END_LEVEL_WHEN_STORYTELLER_CLOSES = false;
    if (g.GAME_MUSIC && g.GAME_MUSIC->playing()) MUZIEK_FADEOUT(g, g.GAME_MUSIC, 1000, "GAME_MUSIC");
    GameRoot* game = &g;
    // The next scene is built only once the fade in has finished: the old level is destroyed, the
    // counter moves on, CINEMATICS runs with the new value, and the fade out uncovers it.
    CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game] {
      DESTROY_ALL(*game);
      game->CINEMATICS_CNT += 1;
      CINEMATICS(*game);
      CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
    });
  }
  SHOWHIDE_TABLET_CONTROLS(g, true);
}

}  // namespace skyrend
