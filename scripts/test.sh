#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
preset=${JORVEL_PRESET:-default}
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
# The pixel tests draw through GL and skip without a display: give them a virtual one.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset" --parallel "$(nproc)"
else
  ctest --preset "$preset" --parallel "$(nproc)"
fi
