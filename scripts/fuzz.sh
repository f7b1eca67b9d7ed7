#!/usr/bin/env bash
# Builds the profile-reader fuzz target with clang (the fuzz preset) and runs it for the given
# number of seconds (default 60) on a copy of the seed corpus. Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

work="build-fuzz/corpus"
mkdir -p "$work" build-fuzz/findings
cp -n tests/fuzz/corpus/* "$work"/
build-fuzz/tests/fuzz/fuzz_profile -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ "$work"
