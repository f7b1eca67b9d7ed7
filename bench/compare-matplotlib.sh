#!/usr/bin/env bash
# Times `tolvane-chart --all --table` against bench/matplotlib_charts.py, which draws the same 18
# charts and tables with matplotlib, alternately ROUNDS times each (default 5), and prints the
# median wall times and their ratio. Needs a build, the release one (build-release/) where there
# is one, else build/ (BIN=folder chooses), and python3-matplotlib.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-5}"
bin="${BIN:-build-release/bin}"
[ -x "$bin/tolvane-chart" ] || bin=build/bin
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The default profile, as the program writes it beside itself.
"$bin/tolvane-chart" --output "$work/warm"
cp "$bin/18sun.txt" "$work/18sun.txt"

# The wall time of a command, read from the shell's own clock: running `date` on either side
# would add two process starts to every figure.
milliseconds() {
    local start end
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    end=${EPOCHREALTIME/[.,]/}
    echo $(((end - start) / 1000))
}
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

for _ in $(seq "$rounds"); do
    milliseconds "$bin/tolvane-chart" --all --table --profile "$work/18sun.txt" --output "$work/t" >>"$work/tolvane"
    milliseconds /usr/bin/python3 bench/matplotlib_charts.py "$work/18sun.txt" "$work/m" >>"$work/matplotlib"
done
tolvane=$(median <"$work/tolvane")
matplotlib=$(median <"$work/matplotlib")
echo "tolvane-chart --all --table: $tolvane ms (median of $rounds)"
echo "matplotlib, the same 18 charts and tables: $matplotlib ms (median of $rounds)"
awk -v m="$matplotlib" -v t="$tolvane" 'BEGIN {printf "ratio: %.1fx\n", m / t}'
