#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game in a window.
# Extra arguments go to skyrend (see README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" release
exec "$root/build/release/bin/skyrend" "$@"
