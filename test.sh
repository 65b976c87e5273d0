#!/usr/bin/env bash
# Builds everything and runs every test: the suite in the ordinary build, the
# release targets once more with Make (CMake's default generator), the same
# suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the
# fuzzers: the file's for 60 seconds, the import's and the clipboard's for 25
# each. The scripted GUI session is checked for leaks by valgrind in the
# first build; LeakSanitizer checks every test in the second.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-l10n-tools zlib1g-dev libgtest-dev libtomlplusplus-dev fonts-liberation \
  fp-compiler gdb poppler-utils clang libclang-rt-14-dev valgrind \
  desktop-file-utils libxml2-utils shared-mime-info dpkg-dev groff-base python3
jobs=$(nproc)
failed=0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" | tee build/ctest.log || failed=1

echo "== The release targets with CMake's default generator, Unix Makefiles (build-make)"
cmake -S . -B build-make -DCMAKE_BUILD_TYPE=Release -DTOKOVNIK_TESTS=OFF >/dev/null
cmake --build build-make -j "$jobs" >/dev/null

echo "== AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOKOVNIK_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
# LeakSanitizer checks every test here, the scripted GUI session included.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" | tee build-asan/ctest.log || failed=1

# Each target briefly; scripts/fuzz.sh runs one as long as asked.
mkdir -p build-fuzz
for run in "tkv 60 the diagram file reader" "pascal 25 the Pascal import" "clipboard 25 the clipboard's blocks"; do
  read -r target seconds what <<<"$run"
  echo "== Fuzzing $what for $seconds seconds"
  log=build-fuzz/fuzz-$target.log
  if scripts/fuzz.sh "$seconds" "$jobs" "$target" >"$log" 2>&1; then
    grep -E '^#[0-9]+' "$log" | tail -1
    echo "fuzzing: no crash, hang or sanitizer report (log in $log)"
  else
    tail -60 "$log"
    echo "fuzzing FAILED: the input is under build-fuzz/artifacts*"
    failed=1
  fi
done

# One closing line over both builds: ctest counts a skipped test as passed.
total=0 bad=0 skipped=0
for log in build/ctest.log build-asan/ctest.log; do
  line=$(grep -E 'tests failed out of [0-9]+' "$log" | tail -1)
  [ -n "$line" ] || { failed=1; continue; }
  total=$((total + $(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")))
  bad=$((bad + $(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")))
  skipped=$((skipped + $(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$log" || true)))
done
echo "tests: $((total - bad - skipped)) passed, $bad failed, $skipped skipped"
exit "$failed"
