// A small code module for the loader tests: one class with fields and methods reached by
// name, a document, and calls back into the host.
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleContext.h"
#include "rt/module/ModuleEntry.h"
#include "rt/value/Error.h"

namespace {

struct CounterState {
  int count = 0;
  std::string platform;
  int documentsMade = 0;
  int firstFrameRuns = 0;
};

CounterState& state() { return rt::ModuleContext::current().state<CounterState>(); }

// Tells a host class the test may define that a load step ran; the host may unload the module there.
void tellHost(rt::ModuleContext& context, const char* step) {
  if (auto steps = context.registry().find("test.host.LoadSteps")) steps->call("reached", {rt::Value(step)});
}

void registerClasses(rt::ModuleContext& context, rt::ClassRegistry& registry) {
  registry.add("test.module.Counter")
      .staticField("count", [] { return rt::Value(state().count); },
                   [](const rt::Value& v) { state().count = v.toInt(); })
      .staticField("platform", [] { return rt::Value(state().platform); },
                   [](const rt::Value& v) { state().platform = v.toString(); })
      .staticField("documentsMade", [] { return rt::Value(state().documentsMade); })
      .staticField("firstFrameRuns", [] { return rt::Value(state().firstFrameRuns); })
      .staticMethod("increment", [](const rt::Args& args) {
        state().count += args.empty() ? 1 : args[0].toInt();
        return rt::Value(state().count);
      })
      .staticMethod("fail", [](const rt::Args&) -> rt::Value { throw rt::TypeError("counter refused", 1234); })
      // Calls the host back, then keeps working on its own state: the host may unload it meanwhile.
      .staticMethod("callHost", [](const rt::Args& args) {
        args.at(0).asFn()({rt::Value("from module")});
        state().count += 100;
        return rt::Value(state().count);
      })
      // A callback into this module that the host may keep.
      .staticMethod("makeCallback", [](const rt::Args&) {
        return rt::Value(rt::Fn([](const rt::Args&) { return rt::Value(++state().count); }));
      })
      // A frame listener on the given object that throws every frame.
      .staticMethod("armFailure", [](const rt::Args& args) {
        auto target = args.at(0).as<rt::EventDispatcher>();
        target->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) { throw rt::RangeError("poked too hard", 2006); });
        return rt::Value();
      });
  tellHost(context, "classes");
}

std::shared_ptr<rt::DisplayObject> createDocument(rt::ModuleContext& context) {
  auto root = std::make_shared<rt::MovieClip>();
  root->setName("counterRoot");
  root->addFrameScript(0, [] { ++state().firstFrameRuns; });
  auto child = std::make_shared<rt::Sprite>();
  child->setName("face");
  root->addChild(child);
  ++state().documentsMade;
  tellHost(context, "document");
  return root;
}

const rt::ModuleEntry entry{rt::kModuleAbiVersion, 24, 320, 240, registerClasses, createDocument};

}  // namespace

SKYREND_MODULE(entry)
