// Fontconfig keeps its caches until exit without freeing them; pango builds on it. Those are
// not our leaks, so the leak checker of sanitised test runs ignores them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
