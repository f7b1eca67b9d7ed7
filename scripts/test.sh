#!/usr/bin/env bash
# Fuzzes the profile reader for a minute, builds Tolvane with warnings as errors and runs the
# tests, then builds the tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them once more. Needs no display: the window tests run on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# A bounded fuzz run of the profile reader; any finding fails the run.
bash scripts/fuzz.sh 60

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Leak reports would come from the toolkit's own caches, not from the program.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_WERROR=ON -DTOLVANE_SANITIZE=ON
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
