#include "rt/module/CodeLibrary.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "rt/value/Error.h"

namespace rt {
namespace {

void writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw Error(std::string("cannot stage the module: ") + std::strerror(errno));
    done += std::size_t(n);
  }
}

std::string linkerError() {
  const char* text = dlerror();
  return text ? text : "unknown dynamic linker error";
}

}  // namespace

bool CodeLibrary::looksLikeCode(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "\x7f" "ELF", 4) == 0;
}

std::shared_ptr<CodeLibrary> CodeLibrary::open(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  int fd = memfd_create(name.c_str(), MFD_CLOEXEC);
  if (fd < 0) throw Error(std::string("cannot stage the module: ") + std::strerror(errno));
  try {
    writeAll(fd, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  std::shared_ptr<CodeLibrary> library(new CodeLibrary);
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  library->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library->handle_) {
    auto why = linkerError();
    ::close(fd);  // nothing was mapped from it, so its number may be reused
    throw Error("cannot load the module: " + why);
  }
  auto function = reinterpret_cast<ModuleEntryFunction>(dlsym(library->handle_, kModuleEntrySymbol));
  if (!function) throw Error(std::string("not a module: no ") + kModuleEntrySymbol);
  library->entry_ = function(kModuleAbiVersion);
  if (!library->entry_ || library->entry_->abiVersion != kModuleAbiVersion)
    throw Error("the module was built for another runtime version");
  return library;
}

CodeLibrary::~CodeLibrary() {
  if (handle_) dlclose(handle_);
}

}  // namespace rt
