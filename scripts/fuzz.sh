#!/usr/bin/env bash
# Builds the ".tkv" fuzz target with clang and runs it for SECONDS seconds.
# Usage: scripts/fuzz.sh SECONDS [JOBS]
#   JOBS parallel fuzzing processes (libFuzzer's fork mode), default 1.
#   FUZZ_BUILD_DIR build folder, default build-fuzz. The working corpus grows
#   in FUZZ_BUILD_DIR/corpus from the committed seeds; inputs that crash or
#   hang land in FUZZ_BUILD_DIR/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [JOBS]}
jobs=${2:-1}
build=${FUZZ_BUILD_DIR:-build-fuzz}
scripts/deps.sh cmake ninja-build clang libclang-rt-14-dev qt6-base-dev qt6-svg-dev libtomlplusplus-dev fonts-liberation
# With the Qt layer, so that the target exports the pictures of small documents.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOKOVNIK_GUI=ON -DTOKOVNIK_TESTS=OFF -DTOKOVNIK_FUZZ=ON >/dev/null
cmake --build "$build" --target tkv_fuzz -j "$(nproc)"
mkdir -p "$build/corpus" "$build/artifacts"
cp -n tests/fuzz/corpus/* tests/fuzz/regressions/* "$build/corpus/" 2>/dev/null || true
# 64 KB holds 256 records: documents of several diagrams and deep nesting.
args=(-timeout=2 -max_len=65536 -dict=tests/fuzz/tkv.dict -max_total_time="$seconds"
      -print_final_stats=1 -artifact_prefix="$build/artifacts/")
if [ "$jobs" -gt 1 ]; then
  args+=(-fork="$jobs")
fi
LSAN_OPTIONS=suppressions=tests/fuzz/lsan.supp "$build/tests/fuzz/tkv_fuzz" "${args[@]}" "$build/corpus"
