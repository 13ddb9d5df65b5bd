#!/usr/bin/env bash
# A developer's check that the end-to-end tests meet no display server they
# did not start: runs the default test suite RUNS times in a row (20 unless
# given) at full parallelism, while other X servers come and go on the
# machine, on fixed displays from :0 up and on displays Xvfb picks itself.
# Keeps the log of every run that fails, and ends with a count.
#   tests/stress/repeat-the-suite.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/script.sh
takes "[RUNS]" "$@"
runs=${1:-20}

cmake --preset default >/dev/null
cmake --build --preset default >/dev/null

# Other servers, outside the tests' own namespaces: each pass starts one on
# the next fixed display, :0 to :9 and round again, and one with -displayfd,
# and stops both after up to half a second. timeout stops them: a process
# number kept here could be another process's by the time it is used.
churn() {
  local number=0 displayfd lasts
  while :; do
    lasts=0.$((RANDOM % 5 + 1))
    timeout "$lasts" Xvfb ":$number" -nolisten tcp >/dev/null 2>&1 &
    exec {displayfd}<> <(:)
    timeout "$lasts" Xvfb -displayfd "$displayfd" -nolisten tcp >/dev/null 2>&1 &
    wait || true
    exec {displayfd}>&-
    number=$(((number + 1) % 10))
  done
}
churn &
churner=$!
trap 'kill "$churner" 2>/dev/null || true' EXIT

started=$(date +%s)
failed=0
for run in $(seq "$runs"); do
  begun=$(date +%s)
  log=build/default/stress-run-$run.log
  if ctest --preset default --parallel "$(nproc)" >"$log" 2>&1; then
    rm "$log"
    outcome=passed
  else
    grep -A 12 '\*\*\*Failed' "$log" || true
    outcome="FAILED (log: $log)"
    failed=$((failed + 1))
  fi
  echo "run $run of $runs: $outcome in $(($(date +%s) - begun)) s (load average $(cut -d' ' -f1 /proc/loadavg))"
done
echo "$((runs - failed)) runs of $runs passed in $(($(date +%s) - started)) s"
((failed == 0))
