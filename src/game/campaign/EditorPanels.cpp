// The editor's two side panels sliding open and shut, a quarter of their width a frame, and the
// scroll buttons that show while an open panel's list is taller than the stage.
#include <memory>
#include <string>

#include "game/GameRoot.h"
#include "game/Routines.h"
#include "game/assets/NamedAssets.h"
#include "game/assets/ObjectManager.h"
#include "game/campaign/Editor.h"
#include "rt/display/Sprite.h"
#include "rt/event/Event.h"
#include "rt/event/MouseEvent.h"

namespace skyrend {

namespace {

// This is 57.5, which a double holds exactly, so closing the left panel from 0 lands on the mark
// after four steps: -57.5, -115, -172.5, -230.
constexpr double kStep = editor::kPanelWidth / 4;
constexpr double kScrollSpeed = 2;
constexpr double kScrollButtonWidth = 90;

void setShown(const field::Layer& layer, bool shown) {
  if (layer) layer->setVisible(shown);
}

bool tallerThanStage(const GameRoot& g, const field::Layer& list) {
  return list && list->visible() && list->height() > g.STAGEHEIGHT;
}

bool aListShows(const GameRoot& g) {
  return (g.SUBMENU2 && g.SUBMENU2->visible()) || (g.SUBMENU3 && g.SUBMENU3->visible());
}

// Moves the panel one step; true when it has arrived, so that its state flips.
bool stepLeft(GameRoot& g, rt::DisplayObject& panel, bool opening) {
  // ORGX is the shut position and has to be negative. At -230, opening adds 57.5 a frame; after
  // four moves the fifth frame finds x at 0 and reports the arrival.
  const double hidden = panel.getProperty("ORGX").toNumber();
  if (opening) {
    if (panel.x() >= 0) return true;
    panel.setX(panel.x() - hidden / 4);
    return false;
  }
  if (panel.x() <= hidden) return true;
  setShown(g.SCROLLBUTTONS_1, false);
  panel.setX(panel.x() - kStep);
  return false;
}

// The mirror image of the left panel, measured from the stage's right edge: on a stage 800 wide
// the panel is shut at 800 and open at 570.
bool stepRight(GameRoot& g, rt::DisplayObject& panel, bool opening) {
  if (opening) {
    if (panel.x() <= g.STAGEWIDTH - editor::kPanelWidth) return true;
    panel.setX(panel.x() - kStep);
    return false;
  }
  if (panel.x() >= g.STAGEWIDTH) return true;
  if (aListShows(g)) setShown(g.SCROLLBUTTONS_2, false);
  panel.setX(panel.x() + kStep);
  return false;
}

void slideFrame(void* context, rt::Event& e) {
  auto& g = *static_cast<GameRoot*>(context);
  auto* panel = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
  if (!panel) return;
  const bool right = panel->getProperty("REV").truthy();
  // SLIDE names the move to come, not the state: OUT on a shut panel, IN on an open one.
  const bool opening = panel->getProperty("SLIDE").toString() == "OUT";
  if (!(right ? stepRight(g, *panel, opening) : stepLeft(g, *panel, opening))) return;
  // The flip comes only on arrival, so another EDITOR_SLIDEOUT during a slide carries on in the
  // same direction instead of turning the panel round.
  panel->setProperty("SLIDE", opening ? "IN" : "OUT");
  if (opening && !right) setShown(g.SCROLLBUTTONS_1, true);
  if (opening && right) setShown(g.SCROLLBUTTONS_2, tallerThanStage(g, g.SUBMENU2) || tallerThanStage(g, g.SUBMENU3));
  OBJECTMAN_REMOVELISTENERS(*panel);
}

void setScroll(const field::Layer& list, double speed) {
  if (list) list->setProperty("PERM_SPD", speed);
}

// The right lists scroll whichever of them shows.
field::Layer* shownRightList(GameRoot& g) {
  if (g.SUBMENU2 && g.SUBMENU2->visible()) return &g.SUBMENU2;
  if (g.SUBMENU3 && g.SUBMENU3->visible()) return &g.SUBMENU3;
  return nullptr;
}

struct ScrollButton {
  const char* picture;
  double y;
  double speed;
};

const ScrollButton kScrollButtons[] = {{"SCROLLBUTTON_U", 70, kScrollSpeed}, {"SCROLLBUTTON_D", 150, -kScrollSpeed}};

// Both buttons of a group; `left` scrolls the left list, else the right lists.
std::shared_ptr<rt::Sprite> scrollGroup(GameRoot& g, bool left) {
  auto group = std::make_shared<rt::Sprite>();
  GameRoot* game = &g;
  // Looked up at each press and release, because which right list shows can change after the
  // buttons are built.
  auto target = [game, left]() -> field::Layer* { return left ? &game->SUBMENU1 : shownRightList(*game); };
  for (const ScrollButton& b : kScrollButtons) {
    auto button = GET_SCALED_BITMAP(g, b.picture, {.numerator = kScrollButtonWidth, .denominator = 800, .reference = 800});
    button->setY(b.y);
    if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(button)) sprite->setButtonMode(true);
    // A shared pointer in the handlers could keep the button alive through its own listeners.
    rt::DisplayObject* raw = button.get();
    const double speed = b.speed;
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OVER, rt::Handler([raw](rt::Event&) { raw->setAlpha(0.5); }));
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::ROLL_OUT, rt::Handler([game, raw, left](rt::Event&) {
                            raw->setAlpha(1);
                            if (left) return setScroll(game->SUBMENU1, 0);
                            // Both lists are stopped, not just the shown one: the lists may have
                            // been switched since the press, and a release off the button does not
                            // reach its MOUSE_UP.
                            setScroll(game->SUBMENU2, 0);
                            setScroll(game->SUBMENU3, 0);
                          }));
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_DOWN, rt::Handler([target, speed](rt::Event&) {
                            if (field::Layer* list = target()) setScroll(*list, speed);
                          }));
    OBJECTMAN_ADDLISTENER(*button, rt::MouseEvent::MOUSE_UP, rt::Handler([target](rt::Event&) {
                            if (field::Layer* list = target()) setScroll(*list, 0);
                          }));
    group->addChild(button);
  }
  // Stays hidden until slideFrame has seen the panel arrive open.
  group->setVisible(false);
  g.HUD->addChild(group);
  return group;
}

}  // namespace

void EDITOR_SLIDEOUT(GameRoot& g, rt::DisplayObjectContainer& panel) {
  // Ends a slide still under way first, since two frame handlers would move the panel two steps a
  // frame.
  OBJECTMAN_REMOVELISTENERS(panel);
  OBJECTMAN_ADDLISTENER(panel, rt::Event::ENTER_FRAME, rt::Handler(&slideFrame, &g));
}

void EDITOR_SCROLLBUTTONS(GameRoot& g) {
  // The left group exists only for a list taller than the stage, so setShown has to accept an
  // empty layer. The right group is built regardless, and whether it is needed is judged each time
  // the panel opens.
  g.SCROLLBUTTONS_1.reset();
  if (g.SUBMENU1 && g.SUBMENU1->height() > g.STAGEHEIGHT) {
    g.SCROLLBUTTONS_1 = scrollGroup(g, true);
    g.SCROLLBUTTONS_1->setX(editor::kPanelWidth - 1);
  }
  g.SCROLLBUTTONS_2 = scrollGroup(g, false);
  // On a stage 800 wide this is 800 - 219 - 90 - 10 = 481, so a button 90 wide ends at 571, one
  // past the open panel's edge at 570.
  g.SCROLLBUTTONS_2->setX(g.STAGEWIDTH - editor::kListWidth - kScrollButtonWidth - 10);
}

}  // namespace skyrend
