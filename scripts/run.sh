#!/usr/bin/env bash
# Builds Tolvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# First, before anything is installed or built: the window needs a display.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "tolvane: no display to open the window on (DISPLAY is not set); run it on a desktop or under xvfb-run" >&2
    exit 1
fi

bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev -j"$(nproc)"
exec build/bin/tolvane
