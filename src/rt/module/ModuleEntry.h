#pragma once
// The one symbol a code module exports. The loader calls skyrend_module_entry with the ABI
// version it speaks; the module answers with its entry (or nullptr when it speaks another
// version, which fails the load). Define it with SKYREND_MODULE(entry) in one source file.
#include <cstdint>
#include <memory>

namespace rt {

class ClassRegistry;
class DisplayObject;
class ModuleContext;

inline constexpr std::uint32_t kModuleAbiVersion = 1;
inline constexpr const char* kModuleEntrySymbol = "skyrend_module_entry";

struct ModuleEntry {
  std::uint32_t abiVersion = kModuleAbiVersion;
  // What the module declares: its frame rate and the size of its content.
  double frameRate = 30;
  int width = 0;
  int height = 0;
  // Adds the module's classes; runs first, with the load's code domain current.
  void (*registerClasses)(ModuleContext& context, ClassRegistry& registry) = nullptr;
  // Builds the document object (the module's main display object); runs after registerClasses,
  // before the loader reports complete. May be null for a module without content.
  std::shared_ptr<DisplayObject> (*createDocument)(ModuleContext& context) = nullptr;
};

using ModuleEntryFunction = const ModuleEntry* (*)(std::uint32_t hostAbiVersion);

}  // namespace rt

#define SKYREND_MODULE(entry)                                                                             \
  extern "C" __attribute__((visibility("default"))) const ::rt::ModuleEntry* skyrend_module_entry(          \
      std::uint32_t hostAbiVersion) {                                                                     \
    return hostAbiVersion == ::rt::kModuleAbiVersion ? &(entry) : nullptr;                                \
  }
