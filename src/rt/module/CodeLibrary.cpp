#include "rt/module/CodeLibrary.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>

#include "rt/module/ElfImage.h"
#include "rt/value/Error.h"

namespace rt {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

Digest digestOf(const std::vector<std::uint8_t>& bytes) {
  Digest digest;
  crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
  return digest;
}

// Every image mapped so far, by the digest of its bytes (they stay mapped, see the header).
std::map<Digest, std::shared_ptr<CodeLibrary>>& images() {
  static std::map<Digest, std::shared_ptr<CodeLibrary>> mapped;
  return mapped;
}

[[noreturn]] void stagingFailed() { throw Error(std::string("cannot stage the module: ") + std::strerror(errno)); }

void writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) stagingFailed();
    done += std::size_t(n);
  }
}

std::string linkerError() {
  const char* text = dlerror();
  return text ? text : "unknown dynamic linker error";
}

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether the dynamic linker already holds a library by this path: it finds libraries by name
// first, so a closed memory file's path must not be used for other bytes.
bool pathTaken(const std::string& path) {
  void* loaded = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!loaded) {
    dlerror();
    return false;
  }
  dlclose(loaded);
  return true;
}

// The memory file's descriptors: the first one holding the bytes and the duplicates made to
// find a path no mapped library uses; all are closed once the library is mapped.
class StagedFile {
 public:
  StagedFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    int fd = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (fd < 0) stagingFailed();
    fds_.push_back(fd);
    writeAll(fd, bytes);
    while (pathTaken(procPath(fds_.back()))) {
      int again = fcntl(fd, F_DUPFD_CLOEXEC, 0);
      if (again < 0) stagingFailed();
      fds_.push_back(again);
    }
  }
  ~StagedFile() {
    for (int fd : fds_) ::close(fd);
  }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  std::string path() const { return procPath(fds_.back()); }

 private:
  std::vector<int> fds_;
};

}  // namespace

bool CodeLibrary::looksLikeCode(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), "\x7f" "ELF", 4) == 0;
}

std::shared_ptr<CodeLibrary> CodeLibrary::open(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  if (sodium_init() < 0) throw Error("cannot stage the module: no digest");
  auto digest = digestOf(bytes);
  auto& mapped = images();
  if (auto known = mapped.find(digest); known != mapped.end()) {
    if (!known->second->problem_.empty()) throw Error(known->second->problem_);
    return known->second;
  }
  auto library = map(bytes, name);
  mapped.emplace(digest, library);
  if (!library->problem_.empty()) throw Error(library->problem_);
  return library;
}

std::shared_ptr<CodeLibrary> CodeLibrary::map(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  checkElfImage(bytes);
  std::shared_ptr<CodeLibrary> library(new CodeLibrary);
  {
    StagedFile file(bytes, name);
    library->handle_ = dlopen(file.path().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  }
  if (!library->handle_) throw Error("cannot load the module: " + linkerError());
  // From here on the image stays mapped, so a fault of the module is kept with it.
  auto function = reinterpret_cast<ModuleEntryFunction>(dlsym(library->handle_, kModuleEntrySymbol));
  if (!function) {
    library->problem_ = std::string("not a module: no ") + kModuleEntrySymbol;
    return library;
  }
  library->entry_ = function(kModuleAbiVersion);
  if (!library->entry_ || library->entry_->abiVersion != kModuleAbiVersion)
    library->problem_ = "the module was built for another runtime version";
  return library;
}

}  // namespace rt
