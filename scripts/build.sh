#!/usr/bin/env bash
# scripts/build.sh [release|test]: configures and builds into build/<kind>.
#   release: optimised, the game and tools.   test: Debug with AddressSanitizer and UBSan, tests included.
#   A compiler warning fails the build; WERROR=OFF scripts/build.sh ... lets it pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
case "$kind" in
  release) args=(-DCMAKE_BUILD_TYPE=Release -DSKYREND_TESTS=OFF) ;;
  test)    args=(-DCMAKE_BUILD_TYPE=Debug -DSKYREND_SANITIZE=ON -DSKYREND_TESTS=ON -DSKYREND_BENCH=OFF) ;;
  bench)   args=(-DCMAKE_BUILD_TYPE=Release -DSKYREND_TESTS=OFF -DSKYREND_BENCH=ON) ;;
  *) echo "usage: $0 [release|test|bench]" >&2; exit 2 ;;
esac
args+=(-DSKYREND_WERROR="${WERROR:-ON}")
cmake -S "$root" -B "$root/build/$kind" -G Ninja "${args[@]}" >/dev/null
cmake --build "$root/build/$kind" --parallel "$(nproc)"
