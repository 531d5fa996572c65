/*
 * Exercises event delivery on bare dispatchers: the capture, target and bubble order, stopping,
 * priorities, changes made while a dispatch runs, and broadcasts that need no tree. Most path
 * tests use a chain of three nodes whose listeners write a label and phase number to a shared
 * trace, which is then compared as one string. The dispatcher finds ancestors through a single
 * virtual method, so a parent pointer is all a node needs to take part. Broadcast state lies
 * outside the single nodes, so those tests also check what happens when a listening object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/event/EventDispatcher.h"

namespace {

// A dispatcher with a parent, enough to build an event path without the display tree.
struct Node : rt::EventDispatcher {
  explicit Node(std::string n, Node* p = nullptr) : name(std::move(n)), parent(p) {}
  // The only link the dispatcher has to the next node up; null ends the path. The pointer does not
  // own the parent, which must outlive any dispatch through it.
  rt::EventDispatcher* eventParent() const override { return parent; }
  std::string name;
  Node* parent;
};

// Member order matters: each node takes the address of the one above, so root must be built first.
// Copying a Path would leave the copied nodes pointing at the old parents.
struct Path {
  Node root{"root"};
  Node mid{"mid", &root};
  Node leaf{"leaf", &mid};
  std::vector<std::string> trace;

  // Makes a listener that records its label and the phase it was called in: 1 for capture, 2 at
  // the target, 3 for bubbling, so "midC:1" means mid was reached on the way down.
  rt::Handler recorder(const std::string& label) {
    return [this, label](rt::Event& e) {
      trace.push_back(label + ":" + std::to_string(int(e.eventPhase())));
    };
  }
};

std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (auto& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

}  // namespace

TEST(Dispatch, PhasesAndStops) {
  struct Case {
    const char* name;
    bool bubbles;
    // Where a stop happens: "" none, "capture-root-immediate", "target", "mid-bubble".
    std::string stop;
    std::string expected;
  } cases[] = {
      {"non-bubbling", false, "", "rootC:1 rootC2:1 midC:1 leaf:2 leaf2:2"},
      {"bubbling", true, "", "rootC:1 rootC2:1 midC:1 leaf:2 leaf2:2 mid:3 mid2:3 root:3"},
      {"stopImmediate in capture", true, "capture-root-immediate", "rootC:1"},
      {"stop at target", true, "target", "rootC:1 rootC2:1 midC:1 leaf:2 leaf2:2"},
      // stopPropagation lets the rest of the current node's listeners run
      {"stop mid bubble", true, "mid-bubble", "rootC:1 rootC2:1 midC:1 leaf:2 leaf2:2 mid:3 mid2:3"},
  };
  for (const auto& c : cases) {
    // A fresh chain for each case, so neither listeners nor trace entries carry over.
    Path p;
    p.root.addEventListener("x", p.recorder("rootC"), true);
    // Has the same priority as rootC and is added after it, so rootC still records. It then cuts
    // off rootC2 on the same node as well as all nodes below, leaving "rootC:1".
    if (c.stop == "capture-root-immediate")
      p.root.addEventListener("x", [](rt::Event& e) { e.stopImmediatePropagation(); }, true);
    // The priority of -1 places this after any stopping listener, so its entry shows whether the
    // rest of the node's listeners ran. The listeners mid2 and leaf2 do the same job.
    p.root.addEventListener("x", p.recorder("rootC2"), true, -1);
    p.root.addEventListener("x", p.recorder("root"));
    p.mid.addEventListener("x", p.recorder("midC"), true);
    p.mid.addEventListener("x", p.recorder("mid"));
    if (c.stop == "mid-bubble") p.mid.addEventListener("x", [](rt::Event& e) { e.stopPropagation(); });
    p.mid.addEventListener("x", p.recorder("mid2"), false, -1);
    p.leaf.addEventListener("x", p.recorder("leafC-never"), true);  // capture never runs at the target
    p.leaf.addEventListener("x", p.recorder("leaf"));
    // The event bubbles in this case, so the missing mid and root entries come from the stop,
    // while leaf2 still runs.
    if (c.stop == "target") p.leaf.addEventListener("x", [](rt::Event& e) { e.stopPropagation(); });
    p.leaf.addEventListener("x", p.recorder("leaf2"), false, -1);
    rt::Event e("x", c.bubbles);
    p.leaf.dispatchEvent(e);
    EXPECT_EQ(join(p.trace), c.expected) << c.name;
  }
}

TEST(Dispatch, PrioritiesAndDuplicates) {
  Node n("n");
  std::vector<int> order;
  // Handlers are kept in variables because a duplicate is recognised by passing the same handler
  // again.
  rt::Handler a = [&](rt::Event&) { order.push_back(1); };
  rt::Handler b = [&](rt::Event&) { order.push_back(2); };
  rt::Handler c = [&](rt::Event&) { order.push_back(3); };
  n.addEventListener("x", a);
  n.addEventListener("x", b, false, 5);
  n.addEventListener("x", a, false, 10);  // duplicate: the first registration stays
  n.addEventListener("x", c);
  rt::Event e("x");
  n.dispatchEvent(e);
  // Priority 5 goes first, then the two at 0 in the order they were added. Had the second
  // registration of a taken effect with priority 10, a 1 would lead the list.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST(Dispatch, ListenerListIsSnapshotAtEachNode) {
  Node n("n");
  std::vector<std::string> trace;
  // Named, unlike the first listener, since the running listener has to pass these same handlers
  // to add and remove them.
  rt::Handler late = [&](rt::Event&) { trace.push_back("late"); };
  rt::Handler second = [&](rt::Event&) { trace.push_back("second"); };
  n.addEventListener("x", [&](rt::Event&) {
    trace.push_back("first");
    n.addEventListener("x", late);        // added during dispatch: runs from the next dispatch
    n.removeEventListener("x", second);   // removed during dispatch: still runs this time
  });
  n.addEventListener("x", second);
  rt::Event e("x");
  n.dispatchEvent(e);
  EXPECT_EQ(join(trace), "first second");
  trace.clear();
  rt::Event e2("x");
  // The first listener adds late again here, but it is already registered, so it still runs just
  // once.
  n.dispatchEvent(e2);
  EXPECT_EQ(join(trace), "first late");
}

TEST(Dispatch, NestedDispatchOfTheSameType) {
  Node n("n");
  int depth = 0, calls = 0;
  n.addEventListener("x", [&](rt::Event& e) {
    ++calls;
    // The calls see depth 0, 1 and 2; the first two dispatch again and the third does not, which
    // makes three calls in all.
    if (depth++ < 2) {
      rt::Event inner("x");
      n.dispatchEvent(inner);
    }
    // Checked after the inner dispatch has returned: it must not have cleared or replaced the
    // outer event's current target.
    EXPECT_EQ(e.currentTarget(), &n);
  });
  rt::Event e("x");
  n.dispatchEvent(e);
  EXPECT_EQ(calls, 3);
}

TEST(Dispatch, TargetRemovedMidBubbleKeepsThePath) {
  Path p;
  // By now leaf and mid have been visited; a path looked up step by step from the leaf could lose
  // root here.
  p.mid.addEventListener("x", [&](rt::Event&) { p.leaf.parent = nullptr; });  // detach during bubble
  p.root.addEventListener("x", p.recorder("root"));
  rt::Event e("x", true);
  p.leaf.dispatchEvent(e);
  EXPECT_EQ(join(p.trace), "root:3");  // the path was taken before dispatch began
}

TEST(Dispatch, PreventDefaultOnlyWhenCancelable) {
  Node n("n");
  n.addEventListener("x", [](rt::Event& e) { e.preventDefault(); });
  rt::Event plain("x");
  // The return value is false only when the default was prevented, and preventDefault has no
  // effect on an event that was not made cancelable.
  EXPECT_TRUE(n.dispatchEvent(plain));
  rt::Event cancelable("x", false, true);
  EXPECT_FALSE(n.dispatchEvent(cancelable));
}

TEST(Dispatch, RedispatchClonesAndToStringHasClassicText) {
  Node n("n");
  const rt::Event* seen = nullptr;
  n.addEventListener("x", [&](rt::Event& e) { seen = &e; });
  rt::Event e("x", true, false);
  n.dispatchEvent(e);
  EXPECT_EQ(seen, &e);
  // An event that has already been dispatched is not delivered again itself; the listener gets a
  // clone. The first dispatch hands over the very object passed in.
  n.dispatchEvent(e);
  EXPECT_NE(seen, &e);
  // Phase 0 shows that the event is back to its undispatched state once delivery has ended.
  EXPECT_EQ(e.toString(), "[Event type=\"x\" bubbles=true cancelable=false eventPhase=0]");
}

TEST(Dispatch, HasEventListenerAndWillTrigger) {
  Path p;
  rt::Handler h = [](rt::Event&) {};
  p.root.addEventListener("x", h);
  EXPECT_TRUE(p.root.hasEventListener("x"));
  // Asks about the node's own listeners only, while willTrigger also looks at its ancestors, so
  // root's listener counts for the leaf.
  EXPECT_FALSE(p.leaf.hasEventListener("x"));
  EXPECT_TRUE(p.leaf.willTrigger("x"));
  p.root.removeEventListener("x", h);
  EXPECT_FALSE(p.leaf.willTrigger("x"));
}

TEST(Dispatch, EnterFrameReachesEveryListenerOnOrOffTheTree) {
  Node attached("a"), loose("b");
  std::vector<std::string> order;
  // Held by pointer so that a listener can destroy it in the middle of the broadcast.
  std::unique_ptr<Node> doomed = std::make_unique<Node>("doomed");
  loose.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event& e) {
    order.push_back("b");
    // A broadcast has no common target: each object sees itself as the target.
    EXPECT_EQ(e.target(), &loose);
    doomed.reset();  // destroyed before its turn: skipped, not called
  });
  attached.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { order.push_back("a"); });
  doomed->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { order.push_back("doomed"); });
  // Runs after "a" has been recorded because of its lower priority. The exception must not escape
  // from broadcast, or the test would end there.
  attached.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { throw rt::Error("boom"); }, false, -1);
  rt::Event frame(rt::Event::ENTER_FRAME);
  rt::EventDispatcher::broadcast(frame);
  // Objects are reached in the order they registered, not the order they were created: loose
  // registered first.
  EXPECT_EQ(join(order), "b a");
  order.clear();
  rt::EventDispatcher::broadcast(frame);  // a throwing listener does not stop the frame
  EXPECT_EQ(join(order), "b a");
}

TEST(Dispatch, EachBroadcastTypeKeepsItsOwnPlaceForOneObject) {
  int frames = 0;
  rt::Handler onActivate = [](rt::Event&) {};
  {
    Node both("both");
    both.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; });
    both.addEventListener(rt::Event::ACTIVATE, onActivate);
    // Leaving one list must not disturb the object's place on the other, which the broadcast below
    // confirms with one call.
    both.removeEventListener(rt::Event::ACTIVATE, onActivate);  // leaves only the activate list
    rt::Event frame(rt::Event::ENTER_FRAME);
    rt::EventDispatcher::broadcast(frame);
    EXPECT_EQ(frames, 1);
    both.addEventListener(rt::Event::ACTIVATE, onActivate);
  }
  // Destroyed while on both lists: neither may still reach it.
  rt::Event frame(rt::Event::ENTER_FRAME);
  // The count stays at 1 because the node's destructor took it off the enter-frame list; the
  // activate broadcast checks the other list the same way.
  rt::EventDispatcher::broadcast(frame);
  rt::Event activate(rt::Event::ACTIVATE);
  rt::EventDispatcher::broadcast(activate);
  EXPECT_EQ(frames, 1);
}
