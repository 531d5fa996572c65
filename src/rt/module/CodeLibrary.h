#pragma once
// A code module's shared library mapped from verified bytes: the bytes go into an anonymous
// memory file which the dynamic linker opens, so exactly the checked bytes run. Libraries are
// opened RTLD_LOCAL (modules cannot interpose each other) and RTLD_NODELETE: host objects that
// outlive an unload (a callback's captured state, an object of a module class) may still need
// the module's destructors, so the code stays mapped. The memory file stays open for the same
// reason: its /proc path must never name a later module.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/module/ModuleEntry.h"

namespace rt {

class CodeLibrary {
 public:
  // Throws rt::Error with the dynamic linker's text when the bytes cannot be loaded or do
  // not export a module entry for this ABI version.
  static std::shared_ptr<CodeLibrary> open(const std::vector<std::uint8_t>& bytes, const std::string& name);
  ~CodeLibrary();
  CodeLibrary(const CodeLibrary&) = delete;
  CodeLibrary& operator=(const CodeLibrary&) = delete;

  const ModuleEntry& entry() const { return *entry_; }

  // Whether the bytes are a shared library (an ELF file).
  static bool looksLikeCode(const std::vector<std::uint8_t>& bytes);

 private:
  CodeLibrary() = default;
  void* handle_ = nullptr;
  const ModuleEntry* entry_ = nullptr;
};

}  // namespace rt
