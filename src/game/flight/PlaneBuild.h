#pragma once
// Building flying objects from their row of AIRPLANES and their library drawing: the sprite,
// the gun and rocket mounts at the drawing's markers, the shield halos and every property.
#include <memory>
#include <optional>
#include <string_view>

namespace rt {
class BitmapData;
class DisplayObjectContainer;
}  // namespace rt

namespace skyrend {

class FlyingObject;
class GameRoot;

// The object of that link id with its sprite floor(WINGSPAN x 100 / scale) px wide. The side
// replaces the row's ALIGNMENT when it is not empty; nullopt leaves the object without a side.
// A failed build is logged with its link id and returns the object as far as built, kept still,
// unhittable and out of every goal (TYPE "OBJECT", LIFE 0); the quality is restored either way.
std::shared_ptr<FlyingObject> CREATE_PLANE(GameRoot& g, std::string_view lnk, double scale, bool isPlayer = false,
                                           std::optional<std::string_view> side = std::string_view());
// The sprite: the drawing without its markers, invasion stripes shown when asked. Boss sprites
// are cached for the run by link id, scale and stripes.
std::shared_ptr<rt::BitmapData> PLANE_PRE_RENDER(GameRoot& g, std::string_view lnk, double scale, bool stripes = false);
// The editor's data sheet of an aircraft, flattened to one bitmap fill.
std::shared_ptr<rt::DisplayObjectContainer> GET_PLANE_SHEET(GameRoot& g, std::string_view lnk);

}  // namespace skyrend
