/*
 * Opens shared-library images from memory and checks what happens to damaged, repeated and nearly
 * equal ones. The damage cases patch the ELF headers of a fresh copy of the packaged counter
 * module and expect a catchable Error instead of a crash. The leak check runs whole load and
 * unload cycles through a Loader and counts descriptors and mappings under /proc/self, so it
 * depends on Linux. The last test shows that the bytes, not the name, decide whether two opens
 * share one library.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "rt/module/CodeLibrary.h"
#include "rt/module/LoaderFixture.h"
#include "rt/value/Error.h"

namespace rt::test {
namespace {

std::vector<std::uint8_t> counterModule() {
  std::ifstream in(std::filesystem::path(runtimeOptions().appDir) / "test_counter_module.so", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Elf64_Ehdr& headerOf(std::vector<std::uint8_t>& bytes) { return *reinterpret_cast<Elf64_Ehdr*>(bytes.data()); }

// The result points into the vector's own storage and is found through e_phoff and e_phnum, so the
// header must still be intact when a case calls this.
Elf64_Phdr& firstLoad(std::vector<std::uint8_t>& bytes) {
  auto& header = headerOf(bytes);
  auto* segments = reinterpret_cast<Elf64_Phdr*>(bytes.data() + header.e_phoff);
  for (int i = 0; i < header.e_phnum; ++i)
    if (segments[i].p_type == PT_LOAD) return segments[i];
  throw std::logic_error("the test module has no loaded segment");
}

TEST(CodeLibrary, MalformedOrTruncatedCodeFailsWithoutASignal) {
  const auto whole = counterModule();
  // Above 8192 bytes the 4096-byte cut loses more than half of the image, while the 60 % cut still
  // keeps more than 4096, so the two cases stay different.
  ASSERT_GT(whole.size(), 8192u);
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  // 40 bytes end inside the 64-byte Elf64_Ehdr, and an e_phoff 8 bytes before the end leaves no
  // room for one 56-byte program header. The offset ~0ull - 4096 lies so near the top of the
  // 64-bit range that adding a segment size above 4096 wraps around.
  const Case cases[] = {
      {"cut to 4096 bytes", [](auto& b) { b.resize(4096); }},
      {"cut to 60 %", [](auto& b) { b.resize(b.size() * 6 / 10); }},
      {"cut inside the header", [](auto& b) { b.resize(40); }},
      {"program headers past the end", [](auto& b) { headerOf(b).e_phoff = b.size() - 8; }},
      {"program header entries of the wrong size", [](auto& b) { headerOf(b).e_phentsize = 12; }},
      {"a loaded segment past the end", [](auto& b) { firstLoad(b).p_filesz = b.size() * 2; }},
      {"a loaded segment starting past the end", [](auto& b) { firstLoad(b).p_offset = ~0ull - 4096; }},
      {"the section table past the end", [](auto& b) { headerOf(b).e_shoff = b.size(); }},
      {"another machine", [](auto& b) { headerOf(b).e_machine = EM_ARM; }},
      {"not a shared library", [](auto& b) { headerOf(b).e_type = ET_EXEC; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case damages its own copy, so the damage does not add up.
    auto bytes = whole;
    c.damage(bytes);
    try {
      CodeLibrary::open(bytes, "damaged");
      ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find("cannot load the module"), std::string::npos) << e.what();
    }
  }
}

// The iterator's own descriptor is counted too, but equally in every call, so two results can
// still be compared.
std::size_t openHandles() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// Mappings of staged module images (anonymous memory files).
std::size_t moduleMappings() {
  std::ifstream maps("/proc/self/maps");
  std::size_t n = 0;
  for (std::string line; std::getline(maps, line);)
    if (line.find("/memfd:") != std::string::npos) ++n;
  return n;
}

using RepeatedLoads = LoaderFixture;

TEST_F(RepeatedLoads, KeepHandlesAndMappedImagesBounded) {
  auto cycle = [&] {
    Loader loader;
    ASSERT_EQ(loadAndReport(loader, "test_counter_module"), "complete");
    ASSERT_EQ(loadAndReport(loader, "test_broken_module"), "ioError #2124: Error #2124: cannot build the document");
    loader.unloadAndStop();
    // The unloaded modules are let go in queued work, so it has to run before anything is counted.
    runQueuedTurnWork();
  };
  // The first cycle sets the baseline: whatever is opened once and then kept is already counted,
  // and only growth over the next twenty cycles fails the test.
  cycle();
  const auto handles = openHandles(), mappings = moduleMappings();
  for (int i = 0; i < 20; ++i) cycle();
  EXPECT_EQ(openHandles(), handles);
  EXPECT_EQ(moduleMappings(), mappings);
}

TEST_F(RepeatedLoads, ModulesOfOtherBytesNeverShareAnImage) {
  // A copy that differs only after its last table is another image with its own state.
  auto copy = counterModule();
  copy.push_back(0);
  auto first = CodeLibrary::open(counterModule(), "first");
  auto second = CodeLibrary::open(copy, "second");
  EXPECT_NE(first, second);
  EXPECT_NE(&first->entry(), &second->entry());
  // The name is new but the bytes equal those of the library still held by first, so the same one
  // comes back.
  EXPECT_EQ(CodeLibrary::open(counterModule(), "again"), first);
}

}  // namespace
}  // namespace rt::test
