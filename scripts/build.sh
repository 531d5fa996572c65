#!/usr/bin/env bash
# scripts/build.sh [release|test|bench]: configures and builds.
#   release: optimised, the game and tools, into build/release.
#   test:    Debug with AddressSanitizer and UBSan, tests included, into build/test.
#   bench:   the release build (same folder) with the benchmarks switched on.
# JOBS=N sets the number of parallel jobs (default: the machine's cores).
# A compiler warning fails the build; WERROR=OFF scripts/build.sh ... lets it pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
jobs=${JOBS:-$(nproc)}
case "$jobs" in
  ''|*[!0-9]*|0) echo "$0: JOBS must be a positive number, not '$jobs'" >&2; exit 2 ;;
esac
case "$kind" in
  release) folder=release; args=(-DCMAKE_BUILD_TYPE=Release -DSKYREND_TESTS=OFF -DSKYREND_BENCH=OFF) ;;
  test)    folder=test; args=(-DCMAKE_BUILD_TYPE=Debug -DSKYREND_SANITIZE=ON -DSKYREND_TESTS=ON -DSKYREND_BENCH=OFF) ;;
  bench)   folder=release; args=(-DCMAKE_BUILD_TYPE=Release -DSKYREND_TESTS=OFF -DSKYREND_BENCH=ON) ;;
  *) echo "usage: $0 [release|test|bench]" >&2; exit 2 ;;
esac
args+=(-DSKYREND_WERROR="${WERROR:-ON}")
cmake -S "$root" -B "$root/build/$folder" -G Ninja "${args[@]}" >/dev/null
cmake --build "$root/build/$folder" --parallel "$jobs"
