#pragma once
// The skyrend executable's document factory: the host document object, given the text of the
// application descriptor named by --descriptor.
#include <memory>

namespace rt {
class Application;
class DisplayObject;
}  // namespace rt

namespace morvane::mvgamewrapper {

std::shared_ptr<rt::DisplayObject> makeHostDocument(rt::Application& app);

}  // namespace morvane::mvgamewrapper
