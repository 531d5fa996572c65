#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, only when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libcairo2-dev libpango1.0-dev libpng-dev libjpeg-dev libturbojpeg0-dev
  libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libsqlite3-dev libsodium-dev
  libcpp-httplib-dev libssl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-apps xauth xdotool imagemagick
  fonts-liberation fonts-open-sans fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
