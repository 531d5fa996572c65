// The editor's level writer, which turns the stage back into the slot's mission table, DELETE
// ALL, and the two ways out: a test flight of the slot, and QUIT to the title screen. Both
// write the slot and save it with every editor slot first.
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/boot/SaveData.h"
#include "game/campaign/Editor.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Radar.h"
#include "game/sound/Sound.h"
#include "game/tables/Missions.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/media/Sound.h"

namespace skyrend {

namespace {

constexpr double kMusicFadeMs = 500;

void appendRows(rt::List& table, const rt::List& objects) {
  if (!objects) return;
  for (std::size_t i = 0; i < objects->size(); ++i) {
    const FlyingObject* object = editor::planeAt(objects, i);
    if (!object) continue;
    table->push_back(rt::makeList({object->LNK.value_or(""), object->IS_PLAYER ? "PLAYER" : "COMPUTER", object->x(), object->y()}));
  }
}

void removeAll(const rt::List& objects) {
  if (!objects) return;
  const rt::ListData kept = *objects;
  for (const rt::Value& entry : kept)
    if (auto object = entry.as<rt::DisplayObject>()) OBJECTMAN_REMOVE(object);
  CLEAR_ARRAY(objects);
}

void stopEditorLoop(GameRoot& g) {
  if (rt::Stage* stage = g.stage()) stage->removeEventListener(rt::Event::ENTER_FRAME, EDITOR_LOOP_HANDLER(g));
}

void fadeMusicOut(GameRoot& g) { MUZIEK_FADEOUT(g, g.EDITOR_MUSIC, kMusicFadeMs, "EDITOR_MUSIC"); }

// The screen's pieces go with the level's layers; the fields would only keep them alive.
void forgetScreen(GameRoot& g) {
  for (field::Layer* piece : {&g.MENU1, &g.MENU2, &g.SUBMENU1, &g.SUBMENU2, &g.SUBMENU3, &g.NEWPLANEBUTTON, &g.FLYBUTTON,
                              &g.NO_PLAYER, &g.SCROLLBUTTONS_1, &g.SCROLLBUTTONS_2})
    piece->reset();
  g.EDITOR_Mode = "";
}

}  // namespace

void EDITOR_GENERATE_LEVEL(GameRoot& g) {
  const std::string level = g.CURRENT_LEVEL.value_or("");
  const rt::List current = g.missionTable(level);
  const bool hasHeader = current && !current->empty() && (*current)[0].isList();
  rt::List table = rt::makeList({hasHeader ? (*current)[0] : rt::Value(defaultMissionHeader())});
  if (current) CLEAR_ARRAY(current);
  appendRows(table, g.ALLPLANES);
  appendRows(table, g.PICKUPS);
  g.setMissionTable(level, table);
}

void EDITOR_DELETE_ALL(GameRoot& g) {
  GELUID(g, "explosion1.wav", 0, 0, 1);
  removeAll(g.ALLPLANES);
  removeAll(g.PICKUPS);
  OBJECTMAN_CLEAN_GARBAGE();
  MANAGE_RADAR(g, true);
  EDITOR_CHECK_FOR_PLAYER(g);
  if (g.STAGE) {
    g.STAGE->setX(0);
    g.STAGE->setY(0);
  }
  MARK_AIRPLANES(g);
}

void EDITOR_GO_FLY(GameRoot& g) {
  if (!EDITOR_CHECK_FOR_PLAYER(g)) return;
  if (g.STORYTELLER_SOUND) g.STORYTELLER_SOUND->stop();
  g.STORYTELLER_SOUND.reset();
  g.PICKUPS_FX = rt::makeList();
  stopEditorLoop(g);
  EDITOR_GENERATE_LEVEL(g);
  SAVE_GAME(g, true);
  DESTROY_ALL(g);
  forgetScreen(g);
  g.STORYTELLER_OBJECTS.reset();
  g.EDITOR_MODE = false;
  g.RETURN_TO_EDITOR = true;
  g.STORY = "";
  CREATE_LEVEL(g, g.CURRENT_LEVEL.value_or(""));
  fadeMusicOut(g);
}

void EDITOR_QUIT(GameRoot& g) {
  stopEditorLoop(g);
  EDITOR_GENERATE_LEVEL(g);
  fadeMusicOut(g);
  SAVE_GAME(g, true);
  // The editor takes no further press while the fade covers it, so that it is left once.
  if (g.CONTAINER) SET_MOUSE_ENABLED(*g.CONTAINER, false);
  GameRoot* game = &g;
  CINEMATICS_BLACK_FADE(g, "IN", g.CONTAINER.get(), [game] {
    DESTROY_ALL(*game);
    forgetScreen(*game);
    TITLE_SCREEN(*game);
    CINEMATICS_BLACK_FADE(*game, "OUT", game->CONTAINER.get(), nullptr);
  });
}

}  // namespace skyrend
