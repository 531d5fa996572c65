#pragma once
// Object pools, kept switched off by USE_REUSING: a pool is a list in a dynamic field named
// after it, and REUSED_STORAGES lists the pools made so far.
#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace skyrend {

class GameState;

// The pool's oldest object, reset to rotation 0, visible and opaque; nullptr when it is empty.
std::shared_ptr<rt::DisplayObject> REUSE_OBJECT_LOAD(GameState& g, std::string_view pool);
// Drops the object's recorded handlers, hides it and appends it to the pool; it keeps its place.
void REUSE_OBJECT_DELETE(GameState& g, const std::shared_ptr<rt::DisplayObject>& object, std::string_view pool);
// Removes every pooled object and forgets every pool.
void REUSE_DELETE_ALL(GameState& g);

}  // namespace skyrend
