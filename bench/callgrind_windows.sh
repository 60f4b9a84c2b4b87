#!/usr/bin/env bash
# bench_windows counted in instructions under callgrind: each window case opened once warm, against its
# bare window, one line per case, then the median ratio. Repeatable where wall-clock times are not.
# Usage: bench/callgrind_windows.sh [build/tools-bin/bench_windows] [parallel runs, default 2]
set -euo pipefail
bin=${1:-build/tools-bin/bench_windows}
jobs=${2:-2}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
n=$("$bin" --count)

run() {
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredWindow*' \
        --toggle-collect='*measuredBare*' --callgrind-out-file="$out/cg.$1" "$bin" --once "$1" \
        >"$out/name.$1" 2>/dev/null
}
export -f run
export bin out
seq 0 $((n - 1)) | xargs -P "$jobs" -I{} bash -c 'run {}'

printf '%-30s %-28s %14s %14s %7s\n' window for "window Ir" "bare Ir" ratio
for i in $(seq 0 $((n - 1))); do
    IFS=$'\t' read -r name sample <"$out/name.$i"
    counts=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/cg.$i" 2>/dev/null | tr -d ',' |
        awk '/:\(anonymous namespace\)::measuredWindow/ && !w { w = $1 } /:\(anonymous namespace\)::measuredBare/ && !b { b = $1 } END { print w, b }')
    read -r w b <<<"$counts"
    awk -v n="$name" -v s="$sample" -v w="$w" -v b="$b" 'BEGIN { printf "%-30s %-28s %14d %14d %7.2f\n", n, s, w, b, w / b }'
done | tee "$out/table"
awk '{ print $NF }' "$out/table" | sort -n | awk '{ r[NR] = $1 } END {
    m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2; printf "median ratio %.2f, highest %.2f\n", m, r[NR] }'
