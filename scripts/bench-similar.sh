#!/usr/bin/env bash
# Benchmark of `tokovnik-cli similar` (not a test): a class of 200 documents
# of about 100 blocks each, built through the block menu once and kept in
# build-bench/similar-docs, ranked pair by pair (19,900 pairs) on every core
# and on one. Prints the median wall time of each against the 10 s target.
# Usage: scripts/bench-similar.sh [--runs N] [--documents N] [--blocks N]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=5 documents=200 blocks=100
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --documents) documents=$2; shift 2 ;;
    --blocks) blocks=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--documents N] [--blocks N]" >&2; exit 2 ;;
  esac
done
scripts/deps.sh cmake ninja-build g++ qt6-base-dev qt6-svg-dev zlib1g-dev libgtest-dev libtomlplusplus-dev fonts-liberation
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target classdocs tokovnik-cli
docs=build-bench/similar-docs/$documents-$blocks
[ -d "$docs" ] || build-bench/tests/tools/classdocs "$docs" "$documents" "$blocks"
cli=build-bench/src/cli/tokovnik-cli

# Median wall seconds of `runs` runs of the command, its output thrown away.
median() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

pairs=$((documents * (documents - 1) / 2))
all=$(median "$cli" similar "$docs")
one=$(median "$cli" similar "$docs" --jobs 1)
met() { awk -v t="$1" 'BEGIN { print (t < 10 ? "met" : "NOT met") }'; }
printf 'similar, %d documents of %d blocks, %d pairs (median of %d runs)\n' "$documents" "$blocks" "$pairs" "$runs"
printf '  all %d cores: %6.2f s   target 10 s: %s\n' "$(nproc)" "$all" "$(met "$all")"
printf '  one thread:  %6.2f s   target 10 s: %s\n' "$one" "$(met "$one")"
awk -v a="$all" -v o="$one" 'BEGIN { printf "  one thread over all cores: %.1f\n", o / a }'
