#!/bin/bash
# How long after its launch a window program first reaches the screen, the median of N runs on
# two cores under a private X server, each with a fresh home:
#   bash bench/first-paint.sh [PROGRAM...]   (default build-release/bin/tolvane-workbench)
# Give two programs (say an earlier release's and this one's) to compare them, run in turn.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$here/../build-release/bin/tolvane-workbench")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -shared -fPIC "$here/first_paint_shim.cpp" -o "$work/shim.so"
cat > "$work/runs.sh" <<'RUNS'
#!/bin/bash
for round in $(seq 1 "$N"); do
    for program in "$@"; do
        home=$(mktemp -d)
        FIRST_PAINT_START_NS=$(date +%s%N) HOME="$home" XDG_CONFIG_HOME="$home/.config" \
            LD_PRELOAD="$SHIM" taskset -c 0,1 "$program" 2>&1 | sed -n "s|^first paint |$program |p"
        rm -rf "$home"
    done
done
RUNS
N=${N:-15} SHIM="$work/shim.so" xvfb-run -a -s "-screen 0 1600x1000x24" \
    bash "$work/runs.sh" "${programs[@]}" > "$work/times"
for program in "${programs[@]}"; do
    awk -v p="$program" '$1 == p {print $(NF-1)}' "$work/times" | sort -n |
        awk -v p="$program" '{t[NR]=$1} END {printf "%s: %.1f ms (median of %d)\n", p, t[int((NR+1)/2)], NR}'
done
