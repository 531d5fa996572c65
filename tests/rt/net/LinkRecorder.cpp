// Stands in for the system's link opener: appends its arguments to the file named by
// LINK_RECORD_FILE, each one followed by a NUL, the call ended by a newline.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  const char* path = std::getenv("LINK_RECORD_FILE");
  if (!path) return 2;
  std::FILE* out = std::fopen(path, "ab");
  if (!out) return 1;
  for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
  std::fputc('\n', out);
  std::fclose(out);
  return 0;
}
