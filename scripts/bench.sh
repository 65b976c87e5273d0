#!/usr/bin/env bash
# Builds and runs the benchmark of the editor's commands on large documents.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cmake ninja-build g++ libgtest-dev
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOKOVNIK_GUI=OFF >/dev/null
cmake --build build-bench --target benchmark
build-bench/tests/tools/benchmark
