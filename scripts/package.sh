#!/usr/bin/env bash
# Builds the Debian package build-release/package/tolvane_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
cpack --preset deb
ls build-release/package/tolvane_*.deb
