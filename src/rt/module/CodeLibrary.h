#pragma once
// A code module's shared library mapped from checked bytes: the bytes go into an anonymous
// memory file which the dynamic linker maps, so exactly the checked bytes run; the file is
// closed once mapped. Libraries are opened RTLD_LOCAL (modules cannot interpose each other) and
// RTLD_NODELETE: host objects that outlive an unload (a callback's captured state, an object of
// a module class) may still need the module's destructors, so the code stays mapped for the
// life of the process. Loading the same bytes again reuses that image (class-wide state lives
// in each load's ModuleContext, not in the library), so repeated loads cost no more memory.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/module/ModuleEntry.h"

namespace rt {

class CodeLibrary {
 public:
  // Throws rt::Error naming the problem when the bytes are not a whole shared library for this
  // machine, cannot be linked or do not export a module entry for this ABI version.
  static std::shared_ptr<CodeLibrary> open(const std::vector<std::uint8_t>& bytes, const std::string& name);
  CodeLibrary(const CodeLibrary&) = delete;
  CodeLibrary& operator=(const CodeLibrary&) = delete;

  const ModuleEntry& entry() const { return *entry_; }

  // Whether the bytes are a shared library (an ELF file).
  static bool looksLikeCode(const std::vector<std::uint8_t>& bytes);

 private:
  CodeLibrary() = default;
  // Maps checked bytes; a mapped image without a usable entry keeps the reason in problem_.
  static std::shared_ptr<CodeLibrary> map(const std::vector<std::uint8_t>& bytes, const std::string& name);
  void* handle_ = nullptr;
  const ModuleEntry* entry_ = nullptr;
  std::string problem_;  // why a mapped image is not a usable module
};

}  // namespace rt
