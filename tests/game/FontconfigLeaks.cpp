// Fontconfig keeps its font cache for the life of the process; the leak checker is told so.
// Visible by name, since the game tests are built with hidden symbols like the game module.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
