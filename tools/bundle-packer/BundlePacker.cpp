// Packs an asset bundle: skyrend-pack OUT.dat LIST DIR... writes the files LIST names (one a
// line, in that order) into OUT.dat, taking each from the first DIR that has it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "rt/module/AssetBundle.h"

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: skyrend-pack OUT.dat LIST DIR...\n";
    return 2;
  }
  std::ifstream list(argv[2]);
  if (!list) {
    std::cerr << "skyrend-pack: cannot read " << argv[2] << "\n";
    return 1;
  }
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> assets;
  for (std::string name; std::getline(list, name);) {
    if (name.empty()) continue;
    bool found = false;
    for (int i = 3; i < argc && !found; ++i) {
      auto path = std::filesystem::path(argv[i]) / name;
      if (!std::filesystem::is_regular_file(path)) continue;
      assets.emplace_back(name, readFile(path));
      found = true;
    }
    if (!found) {
      std::cerr << "skyrend-pack: no file " << name << " in the folders given\n";
      return 1;
    }
  }
  auto bytes = rt::writeBundle(assets);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) {
    std::cerr << "skyrend-pack: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
