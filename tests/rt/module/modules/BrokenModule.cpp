// A code module whose document cannot be built.
#include "rt/module/ClassRegistry.h"
#include "rt/module/ModuleEntry.h"
#include "rt/value/Error.h"

namespace {

void registerClasses(rt::ModuleContext&, rt::ClassRegistry& registry) {
  registry.add("test.module.Broken").staticField("alive", [] { return rt::Value(true); });
}

std::shared_ptr<rt::DisplayObject> createDocument(rt::ModuleContext&) { throw rt::Error("cannot build the document", 42); }

const rt::ModuleEntry entry{rt::kModuleAbiVersion, 30, 10, 10, registerClasses, createDocument};

}  // namespace

SKYREND_MODULE(entry)
