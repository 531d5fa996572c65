#include "rt/module/ElfImage.h"

#include <elf.h>

#include <cstring>
#include <string>

#include "rt/value/Error.h"

namespace rt {
namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
#error "no ELF machine code for this processor"
#endif

[[noreturn]] void malformed(const std::string& why) { throw Error("cannot load the module: " + why); }

// Whether [offset, offset + length) lies inside a file of `size` bytes, without overflow.
bool inside(std::uint64_t offset, std::uint64_t length, std::size_t size) {
  return offset <= size && length <= size - offset;
}

void checkTable(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize, std::size_t expectedEntry,
                std::size_t size, const char* what) {
  if (count == 0) return;
  if (entrySize != expectedEntry) malformed(std::string(what) + " entries have the wrong size");
  if (!inside(offset, count * entrySize, size)) malformed(std::string(what) + " lies past the end of the file");
}

}  // namespace

void checkElfImage(const std::vector<std::uint8_t>& bytes) {
  Elf64_Ehdr header;
  if (bytes.size() < sizeof header) malformed("the file is shorter than its header");
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) malformed("no ELF signature");
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
      header.e_machine != kMachine)
    malformed("built for another machine");
  if (header.e_type != ET_DYN) malformed("not a shared library");
  if (header.e_ehsize != sizeof header) malformed("the header has the wrong size");
  if (header.e_phnum == 0) malformed("no program headers");
  checkTable(header.e_phoff, header.e_phnum, header.e_phentsize, sizeof(Elf64_Phdr), bytes.size(),
             "the program header table");
  checkTable(header.e_shoff, header.e_shnum, header.e_shentsize, sizeof(Elf64_Shdr), bytes.size(),
             "the section table");
  if (header.e_shnum != 0 && header.e_shstrndx >= header.e_shnum && header.e_shstrndx != SHN_XINDEX)
    malformed("the section name table is not in the section table");

  bool loads = false;
  for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    std::memcpy(&segment, bytes.data() + header.e_phoff + std::uint64_t(i) * sizeof segment, sizeof segment);
    if (segment.p_type == PT_NULL) continue;
    // Every segment the linker reads (loaded code and data, the dynamic table, notes) must be here.
    if (!inside(segment.p_offset, segment.p_filesz, bytes.size()))
      malformed("segment " + std::to_string(i) + " lies past the end of the file");
    if (segment.p_type != PT_LOAD) continue;
    loads = true;
    if (segment.p_filesz > segment.p_memsz) malformed("segment " + std::to_string(i) + " is larger in the file than in memory");
    if (segment.p_align > 1 && (segment.p_offset % segment.p_align) != (segment.p_vaddr % segment.p_align))
      malformed("segment " + std::to_string(i) + " is misaligned");
  }
  if (!loads) malformed("nothing to load");

  for (Elf64_Half i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section;
    std::memcpy(&section, bytes.data() + header.e_shoff + std::uint64_t(i) * sizeof section, sizeof section);
    if (section.sh_type == SHT_NOBITS || section.sh_type == SHT_NULL) continue;
    if (!inside(section.sh_offset, section.sh_size, bytes.size()))
      malformed("section " + std::to_string(i) + " lies past the end of the file");
  }
}

}  // namespace rt
