#!/usr/bin/env bash
# The grading benchmark (not a test): 30 documents against 10 tests with
# `tokovnik-cli grade --jobs 4`, beside a plain shell script that compiles
# the same 30 programs with fpc and runs each on the same 10 inputs, 4
# programs at once. Prints the median of each over the runs and their ratio
# against the target (at most 1.3).
# Usage: scripts/bench-grading.sh [RUNS]   (5 without it)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
scripts/deps.sh cmake ninja-build g++ qt6-base-dev qt6-svg-dev zlib1g-dev libgtest-dev libtomlplusplus-dev \
  fonts-liberation fp-compiler
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target tokovnik-cli gradingclass >/dev/null
class=$(realpath build-bench)/grading-class
rm -rf "$class"
build-bench/tests/tools/gradingclass bench "$class"
cli=$(realpath build-bench/src/cli/tokovnik-cli)

# One program as a script would take it: compiled in a folder of its own,
# then run on every input.
plain_one() {
  local dir
  dir=$(mktemp -d)
  cp "$1" "$dir/program.pas"
  (cd "$dir" && fpc -v0 program.pas >/dev/null &&
    for input in "$2"/*.txt; do ./program <"$input" >"$input.out.$$"; rm -f "$input.out.$$"; done)
  rm -rf "$dir"
}
export -f plain_one

seconds() { date +%s.%N; }
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

grade_times=() plain_times=()
for ((i = 0; i < runs; i++)); do
  start=$(seconds)
  "$cli" grade "$class/zbir.toml" "$class/razred" --jobs 4 --csv "$class/ocene.csv" >/dev/null
  grade_times+=("$(echo "$(seconds) - $start" | bc -l)")
  start=$(seconds)
  ls "$class"/pas/*.pas | xargs -P 4 -I{} bash -c 'plain_one "$1" "$2"' _ {} "$class/ulazi"
  plain_times+=("$(echo "$(seconds) - $start" | bc -l)")
done
passed=$(grep -c ',ok,' "$class/ocene.csv" || true)
grade=$(printf '%s\n' "${grade_times[@]}" | median)
plain=$(printf '%s\n' "${plain_times[@]}" | median)
ratio=$(echo "$grade / $plain" | bc -l)
printf 'grade, 30 documents x 10 tests, --jobs 4: %.3f s (median of %d; %d documents ok)\n' "$grade" "$runs" "$passed"
printf 'shell script, fpc and the same runs, 4 at once: %.3f s\n' "$plain"
printf 'ratio %.2f, target at most 1.30: %s\n' "$ratio" "$(echo "$ratio <= 1.3" | bc -l | sed 's/1/met/; s/0/NOT met/')"
