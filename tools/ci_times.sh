#!/usr/bin/env bash
# Times CI as a fresh machine runs it: `.ci/run` in a clean clone of this checkout's last commit, pinned to
# two cores, without the compiler cache. Prints the four steps' times (the set-up, its tests, the sanitizer
# build, its tests) and each suite's slowest tests; the whole log is kept in the folder.
#   tools/ci_times.sh [cores, as taskset takes them: 0,1] [folder: a new temporary one]
set -euo pipefail
cores=${1:-0,1}
folder=${2:-$(mktemp -d)}
git clone -q "$(cd "$(dirname "$0")/.." && pwd)" "$folder/clone"
cd "$folder/clone"
echo "CI in $folder/clone on cores $cores; log: $folder/ci.log"
status=0
CCACHE_DISABLE=1 taskset -c "$cores" .ci/run >"$folder/ci.log" 2>&1 || status=$?
echo "Steps (set-up, tests, sanitizer build, sanitizer tests):"
grep '^=== ' "$folder/ci.log" || true
for tree in build build-sanitize; do
    log=$tree/Testing/Temporary/LastTest.log
    [ -f "$log" ] || continue
    echo "Slowest tests of $tree:"
    # "<name>" ... "Test time = <seconds> sec" for each test of the run.
    awk '/^[0-9]+\/[0-9]+ Test: /{name=$3} /^Test time = /{print $4, name}' "$log" | sort -rn | head -15
done
echo "CI exit status: $status"
exit "$status"
