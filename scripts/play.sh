#!/usr/bin/env bash
# Installs what the build needs, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --parallel "$(nproc)" --target jorvel
exec build/app/jorvel "$@"
