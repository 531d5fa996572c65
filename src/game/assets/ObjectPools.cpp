/*
 * Keeps used display objects in lists held in the game state under the pool's name, so they can be
 * handed out again instead of being rebuilt. A pool is created on first use and its name noted in
 * REUSED_STORAGES, which REUSE_DELETE_ALL walks.
 */
#include "game/assets/ObjectPools.h"

#include "game/assets/ObjectManager.h"
#include "game/state/GameState.h"
#include "rt/display/DisplayObject.h"

namespace skyrend {

namespace {

rt::List poolOf(GameState& g, std::string_view pool) {
  rt::Value held = g.get(pool);
  if (held.isList()) return held.asList();
  auto list = rt::makeList();
  g.set(pool, list);
  if (!g.REUSED_STORAGES) g.REUSED_STORAGES = rt::makeList();
  g.REUSED_STORAGES->push_back(pool);
  return list;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> REUSE_OBJECT_LOAD(GameState& g, std::string_view pool) {
  rt::List list = poolOf(g, pool);
  if (list->empty()) return nullptr;
  // First in, first out: after A and B are put back, A is handed out first. An empty pool gives
  // nullptr, and the caller has to make the object.
  auto object = list->front().as<rt::DisplayObject>();
  list->erase(list->begin());
  if (!object) return nullptr;
  // Only rotation, visibility and alpha are reset; position and scale stay as they were left.
  object->setRotation(0);
  object->setVisible(true);
  object->setAlpha(1);
  return object;
}

void REUSE_OBJECT_DELETE(GameState& g, const std::shared_ptr<rt::DisplayObject>& object, std::string_view pool) {
  OBJECTMAN_REMOVELISTENERS(*object);
  rt::List list = poolOf(g, pool);
  // The object is hidden but keeps its place in its parent. It must not be null.
  object->setVisible(false);
  list->push_back(rt::Value(object));
}

void REUSE_DELETE_ALL(GameState& g) {
  if (g.REUSED_STORAGES) {
    for (const auto& name : *g.REUSED_STORAGES) {
      rt::Value pool = g.get(name.toString());
      if (pool.isList()) {
        for (const auto& object : *pool.asList()) OBJECTMAN_REMOVE(object.as<rt::DisplayObject>());
        pool.asList()->clear();
      }
      g.set(name.toString(), rt::makeList());
    }
  }
  g.REUSED_STORAGES = rt::makeList();
  OBJECTMAN_CLEAN_GARBAGE();
}

}  // namespace skyrend
