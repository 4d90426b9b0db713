#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang
  libclang-rt-14-dev  # clang's libFuzzer and sanitizer runtimes, for scripts/fuzz.sh
  libsdl2-dev libepoxy-dev libopenal-dev libsndfile1-dev nlohmann-json3-dev
  libfreetype-dev fonts-dejavu-core libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  libbullet-dev
  abcmidi fluidsynth fluid-soundfont-gm
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages (${missing[*]}); run this script as root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
