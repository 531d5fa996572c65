#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan and runs every test
# (JOBS=N: parallel build jobs and tests, default the machine's cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" test
# Leak checking is on by default; a test binary may narrow it for system libraries it cannot clean.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$root/build/test"
ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 300 "$@"
