#!/usr/bin/env bash
# Builds the editor and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-l10n-tools zlib1g-dev libgtest-dev libtomlplusplus-dev fonts-liberation \
  fp-compiler gdb
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tokovnik
exec build/src/app/tokovnik
