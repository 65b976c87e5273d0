#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it for SECONDS seconds.
# Usage: scripts/fuzz.sh SECONDS [JOBS] [TARGET]
#   JOBS parallel fuzzing processes (libFuzzer's fork mode), default 1.
#   TARGET tkv (the ".tkv" file, the default), pascal (the Pascal import) or
#   clipboard (the clipboard's blocks).
#   FUZZ_BUILD_DIR build folder, default build-fuzz. The working corpus grows
#   in FUZZ_BUILD_DIR/corpus (corpus-pascal, corpus-clipboard) from the
#   committed seeds; inputs that crash or hang land in
#   FUZZ_BUILD_DIR/artifacts (artifacts-pascal, artifacts-clipboard).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [JOBS] [TARGET]}
jobs=${2:-1}
target=${3:-tkv}
build=${FUZZ_BUILD_DIR:-build-fuzz}
scripts/deps.sh cmake ninja-build clang libclang-rt-14-dev qt6-base-dev qt6-svg-dev libtomlplusplus-dev fonts-liberation
# With the Qt layer, so that the file's target exports the pictures of small documents.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOKOVNIK_GUI=ON -DTOKOVNIK_TESTS=OFF -DTOKOVNIK_FUZZ=ON >/dev/null
cmake --build "$build" --target "${target}_fuzz" -j "$(nproc)"
case "$target" in
  # 64 KB holds 256 records: documents of several diagrams and deep nesting.
  tkv) suffix= max_len=65536 timeout=2 dict=tests/fuzz/tkv.dict
       seeds=(tests/fuzz/corpus tests/fuzz/regressions) ;;
  # Programs nested to the import's limit and past it; each is imported
  # twice (its translation reads back), a command a statement.
  pascal) suffix=-pascal max_len=32768 timeout=10 dict=tests/fuzz/pascal.dict
          seeds=(tests/fuzz/corpus-pascal tests/fuzz/regressions-pascal tests/run/programs) ;;
  # A copy of up to 256 records, structures a hundred deep among them.
  clipboard) suffix=-clipboard max_len=65536 timeout=5 dict=tests/fuzz/clipboard.dict
             seeds=(tests/fuzz/corpus-clipboard tests/fuzz/regressions-clipboard) ;;
  *) echo "scripts/fuzz.sh: no fuzz target $target (tkv, pascal, clipboard)" >&2; exit 2 ;;
esac
corpus="$build/corpus$suffix" artifacts="$build/artifacts$suffix"
mkdir -p "$corpus" "$artifacts"
for folder in "${seeds[@]}"; do
  find "$folder" -maxdepth 1 -type f ! -name '*.md' ! -name '*.in' ! -name '*.out' -exec cp -n {} "$corpus/" \;
done
args=(-timeout="$timeout" -max_len="$max_len" -dict="$dict" -max_total_time="$seconds"
      -print_final_stats=1 -artifact_prefix="$artifacts/")
if [ "$jobs" -gt 1 ]; then
  args+=(-fork="$jobs")
fi
LSAN_OPTIONS=suppressions=tests/fuzz/lsan.supp "$build/tests/fuzz/${target}_fuzz" "${args[@]}" "$corpus"
