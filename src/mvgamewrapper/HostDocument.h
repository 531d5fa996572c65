#pragma once
// The skyrend executable's start of the host: the checks made before any window opens, and
// the document factory, which hands the host document the descriptor's text.
#include <memory>

namespace rt {
class Application;
class DisplayObject;
}  // namespace rt

namespace morvane::mvgamewrapper {

// The packaged folder (--app-dir) exists and holds the module the start loads (the game, or
// the picker in multi-game mode); the descriptor (--descriptor, else the packaged one) is a
// regular file of well-formed XML; the storage folder (--storage) can be made and written.
// rt::StartError naming the cause, the option and the path otherwise. Keeps the descriptor's
// text for makeHostDocument.
void checkHostStart();

std::shared_ptr<rt::DisplayObject> makeHostDocument(rt::Application& app);

}  // namespace morvane::mvgamewrapper
