#!/usr/bin/env bash
# Builds and runs the benchmark of the editor on large documents: every
# interactive command from a real key event to the painted canvas, scrolling,
# open, save, translation, the batch tool with its peak memory, start-up.
# The documents are built once and kept in build-bench/bench-docs.
# Usage: scripts/bench.sh [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh cmake ninja-build g++ qt6-base-dev qt6-svg-dev zlib1g-dev libgtest-dev libtomlplusplus-dev fonts-liberation
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target benchmark tokovnik-cli
QT_QPA_PLATFORM=offscreen build-bench/tests/tools/benchmark --docs build-bench/bench-docs "$@"
