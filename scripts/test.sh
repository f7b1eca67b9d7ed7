#!/usr/bin/env bash
# Fuzzes the profile reader for a minute, builds Tolvane with warnings as errors and runs the
# tests, then builds the tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them once more. Needs no display: the window tests run on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# A bounded fuzz run of the profile reader; any finding fails the run.
bash scripts/fuzz.sh 60

jobs="$(nproc)"
for preset in dev sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done

# Installed as a user meets it: validated desktop files, read-only prefix, unprivileged user,
# the Debian package.
bash scripts/install-check.sh
