#pragma once
// Checks that bytes are a whole shared library for this machine before the dynamic linker maps
// them: the linker trusts the file's tables and touches every loaded segment, so a truncated or
// malformed file would fault inside it instead of failing.
#include <cstdint>
#include <vector>

namespace rt {

// Throws rt::Error naming the first problem: a wrong class, byte order, type or machine, or a
// header, segment or section table that does not lie inside the bytes.
void checkElfImage(const std::vector<std::uint8_t>& bytes);

}  // namespace rt
