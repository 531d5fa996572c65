// Fontconfig (under pango) keeps its caches until the process ends without freeing them; those
// are not our leaks. Visible by name, since some test binaries are built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
