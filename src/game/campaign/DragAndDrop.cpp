#include "game/campaign/DragAndDrop.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/DragMotion.h"
#include "game/flight/Background.h"
#include "game/flight/FlyingObject.h"
#include "game/flight/Radar.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {

namespace {

// The handlers of one draggable, kept on it under DRAGGABLE. Bound to this record they are added
// once however often the object is made draggable, and they go with the object.
class Draggable : public rt::Object {
 public:
  Draggable(GameRoot& g, rt::DisplayObject& object) : g_(g), object_(object) {}
  std::string className() const override { return "DRAGGABLE"; }
  void pressed(rt::Event&) { DRAG_AND_DROP_START(g_, object_); }
  void frame(rt::Event&) { DRAG_AND_DROP_MOVE(g_, object_); }

 private:
  GameRoot& g_;
  rt::DisplayObject& object_;
};

void pointerMoved(void* game, rt::Event& event) {
  if (auto* move = dynamic_cast<rt::MouseEvent*>(&event)) DRAG_AND_DROP(*static_cast<GameRoot*>(game), *move);
}
void pointerReleased(void* game, rt::Event&) { DRAG_AND_DROP_STOP(*static_cast<GameRoot*>(game)); }

// The keys are the owners' interface (the desk and the editor set them), so they are read and
// written on the object's own record.
rt::Value key(const rt::DisplayObject& object, std::string_view name) {
  const rt::RecordData& keys = *object.props();
  auto found = keys.find(name);
  return found == keys.end() ? rt::Value() : found->second;
}
void setKey(rt::DisplayObject& object, const std::string& name, const rt::Value& value) {
  (*object.props())[name] = value;
}
std::optional<double> numberKey(const rt::DisplayObject& object, std::string_view name) {
  rt::Value value = key(object, name);
  if (!value.isNumber()) return std::nullopt;
  return value.toNumber();
}
rt::Point pointKey(const rt::DisplayObject& object, std::string_view name) {
  rt::Value value = key(object, name);
  if (!value.isRecord()) return {};
  return {value.get("x").toNumber(), value.get("y").toNumber()};
}
// Written in place, so that a move does not make a new record.
void setPointKey(rt::DisplayObject& object, const std::string& name, rt::Point point) {
  rt::Value& slot = (*object.props())[name];
  if (!slot.isRecord()) slot = rt::makeRecord();
  rt::RecordData& fields = *slot.asRecord();
  fields["x"] = point.x;
  fields["y"] = point.y;
}

drag::Body bodyOf(const rt::DisplayObject& object) {
  drag::Body body;
  body.at = {object.x(), object.y()};
  body.rotation = object.rotation();
  body.point1 = pointKey(object, "POINT1");
  body.point2 = pointKey(object, "POINT2");
  body.spd = numberKey(object, "SPD");
  body.ang = numberKey(object, "ANG").value_or(0);
  body.slow = key(object, "SLOW").truthy();
  body.permSpd = numberKey(object, "PERM_SPD").value_or(0);
  body.lockX = numberKey(object, "LOCK_X");
  body.lockY = numberKey(object, "LOCK_Y");
  if (key(object, "LIMIT_X").truthy()) {
    auto width = numberKey(object, "WW");
    body.limitWidth = width ? *width : object.width();
  }
  if (key(object, "LIMIT_Y").truthy()) {
    auto height = numberKey(object, "HH");
    body.limitHeight = height ? *height : object.height();
  }
  body.isWorld = key(object, "IS_STAGE").truthy();
  return body;
}

// What a step changes; ANG changes only together with SPD.
void storeMotion(rt::DisplayObject& object, const drag::Body& body) {
  object.setX(body.at.x);
  object.setY(body.at.y);
  setKey(object, "SLOW", body.slow);
  if (!body.spd) return;
  setKey(object, "SPD", *body.spd);
  setKey(object, "ANG", body.ang);
}

drag::Rules rulesFor(const GameRoot& g, const rt::DisplayObject& object) {
  return {.grid = g.DRAG_DROP_PRECISE,
          .bounds = g.BOUNDARIES,
          .stageWidth = g.STAGEWIDTH,
          .stageHeight = g.STAGEHEIGHT,
          .inEditorView = g.PLAYER && g.STAGE && !key(object, "IS_MENU").truthy()};
}

rt::Point stagePointer(const rt::DisplayObject& object) {
  const rt::Stage* stage = object.stage();
  return stage ? stage->pointer() : rt::Point{};
}
rt::Point inParent(const rt::DisplayObject& object, rt::Point onStage) {
  return object.parent() ? object.parent()->globalToLocal(onStage) : onStage;
}

// The editor's view marker stays at the centre of the view and takes the world's glide as its
// speed and heading, so that the background layers drift with a flung world.
void followView(GameRoot& g, drag::View view) {
  FlyingObject& marker = *g.PLAYER;
  const rt::DisplayObjectContainer& world = *g.STAGE;
  const rt::Point centre = world.globalToLocal({g.STAGEWIDTH / 2, g.STAGEHEIGHT / 2});
  marker.setX(centre.x);
  marker.setY(centre.y);
  const double speed = numberKey(world, "SPD").value_or(0) / 100;
  marker.MAXSPEED = speed < 0.1 ? 0 : speed;
  marker.setRotation(numberKey(world, "ANG").value_or(0) - 180);
  if (view == drag::View::Bounced) return;
  if (g.BACKGROUND) MOVE_BACKGROUND(g, *g.BACKGROUND, 0.16);
  if (g.CLOUDS) MOVE_BACKGROUND(g, *g.CLOUDS, 0.33);
  MANAGE_RADAR(g);
}

}  // namespace

void SET_DRAG_AND_DROP(GameRoot& g, rt::DisplayObject& object) {
  if (key(object, "LOCK_X") == rt::Value(true)) setKey(object, "LOCK_X", object.x());
  if (key(object, "LOCK_Y") == rt::Value(true)) setKey(object, "LOCK_Y", object.y());
  auto draggable = key(object, "DRAGGABLE").as<Draggable>();
  if (!draggable) {
    draggable = std::make_shared<Draggable>(g, object);
    setKey(object, "DRAGGABLE", rt::Value(draggable));
  }
  OBJECTMAN_ADDLISTENER(object, rt::MouseEvent::MOUSE_DOWN, rt::Handler(draggable.get(), &Draggable::pressed));
  OBJECTMAN_ADDLISTENER(object, rt::Event::ENTER_FRAME, rt::Handler(draggable.get(), &Draggable::frame));
  // For the rest of the run: every pointer move and release anywhere reaches them.
  if (rt::Stage* stage = g.stage(); stage && !stage->hasEventListener(rt::MouseEvent::MOUSE_MOVE)) {
    stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, rt::Handler(&pointerMoved, &g));
    stage->addEventListener(rt::MouseEvent::MOUSE_UP, rt::Handler(&pointerReleased, &g));
  }
  setPointKey(object, "POINT1", {});
  setPointKey(object, "POINT2", {});
  setKey(object, "SLOW", false);
  setKey(object, "PERM_SPD", 0);
}

void DRAG_AND_DROP_START(GameRoot& g, rt::DisplayObject& object) {
  auto keep = object.self();  // a press in the delete mode removes the object
  g.DRAG_TIME = 0;
  const std::string mode = g.get("EDITOR_Mode").toString();
  // An aircraft's index is a member of the aircraft, so it is asked of the object.
  const rt::Value planeIndex = object.getProperty("PLANE_I");
  if ((mode == "MARK_AS_PLAYER" || mode == "DELETE") && planeIndex.isNumber() && planeIndex.toNumber() > -1) {
    EDITOR_MODE_PRESS(g, object);
  } else {
    DRAG_AND_DROP_SET_POINT(object);
    if (!g.DRAG_OBJECT.as<rt::DisplayObject>()) g.DRAG_OBJECT = rt::Value(keep);
  }
  const auto lockX = numberKey(object, "LOCK_X");
  if (g.EDITOR_MODE && !g.LEVELMENU_DRAG_DROP && !(lockX && *lockX != 0)) EDITOR_RESET(g);
}

void DRAG_AND_DROP(GameRoot& g, rt::MouseEvent& event) {
  auto object = g.DRAG_OBJECT.as<rt::DisplayObject>();
  if (!object) return;
  drag::Body body = bodyOf(*object);
  const rt::Point onStage{event.stageX, event.stageY};
  const bool goesOn = drag::pointerMoved(body, object->globalToLocal(onStage), inParent(*object, onStage),
                                         rulesFor(g, *object));
  storeMotion(*object, body);
  if (!goesOn) {
    g.DRAG_OBJECT = rt::Value();
    return;
  }
  setPointKey(*object, "POINT2", body.point2);
  g.DRAG_TIME += 1;
  if (body.isWorld) g.NEWPLN = false;
}

void DRAG_AND_DROP_STOP(GameRoot& g) {
  g.DRAG_OBJECT = rt::Value();
  g.DRAG_TIME = 0;
}

void DRAG_AND_DROP_MOVE(GameRoot& g, rt::DisplayObject& object) {
  drag::Body body = bodyOf(object);
  if (drag::glide(body)) {
    // Anchored where the glide ended, before the grid and the limits.
    object.setX(body.at.x);
    object.setY(body.at.y);
    DRAG_AND_DROP_SET_POINT(object);
    body.point1 = pointKey(object, "POINT1");
  }
  const drag::View view = drag::settle(body, rulesFor(g, object));
  storeMotion(object, body);
  if (view == drag::View::Apart) return;
  if (view == drag::View::Bounced) g.DRAG_OBJECT = rt::Value();
  followView(g, view);
}

void DRAG_AND_DROP_SET_POINT(rt::DisplayObject& object) {
  setPointKey(object, "POINT1", object.globalToLocal(stagePointer(object)));
}

}  // namespace skyrend
