#!/usr/bin/env bash
# Runs each libFuzzer target for $FUZZ_SECONDS (default 60) from its seed corpus in fuzz/corpus/,
# in a scratch copy so the repository's corpus stays as it is. A crash, a sanitizer report or a
# broken invariant fails the stage and leaves the input that caused it under $FUZZ_ARTIFACTS.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-sanitize}"
seconds="${FUZZ_SECONDS:-60}"
artifacts="${FUZZ_ARTIFACTS:-$build/fuzz-artifacts}"
fuzzers=(save_loader content_loader automation_line)
"$root/scripts/build-sanitize.sh" "${fuzzers[@]/%/_fuzzer}"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
summary=""
for name in "${fuzzers[@]}"; do
  mkdir -p "$work/$name"
  log="$work/$name.log"
  if ! "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 -timeout=30 \
      -artifact_prefix="$artifacts/${name}-" "$work/$name" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name failed; the input is in $artifacts" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  summary+="$(printf '%-16s %10s executions in %s s, %8s per second' "$name" "$runs" "$seconds" "$rate")"$'\n'
done
printf 'fuzz:\n%s' "$summary"
