// Fontconfig keeps the caches pango fills for the life of the process; the leak checker would
// report them at exit of every test that lays out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
