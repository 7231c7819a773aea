#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for SECONDS (default 30) over its seed
# corpus in tests/fuzz/corpus; what the fuzzer finds on the way stays in build/fuzz/corpus.
# A finding stops the run with the input saved in build/fuzz/findings. Prints the
# executions per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/findings
for seeds in tests/fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  corpus="build/fuzz/corpus/$target"
  log="build/fuzz/$target.log"
  mkdir -p "$corpus"
  if ! "build/fuzz/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$target-" "$corpus" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target found a fault; the input is in build/fuzz/findings" >&2
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "fuzz: $target: $runs executions in $seconds s"
done
