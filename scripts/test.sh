#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test, then runs
# the same tests again in an AddressSanitizer and UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRESHLAN_WERROR=ON > /dev/null
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRESHLAN_WERROR=ON -DRESHLAN_SANITIZE=ON \
    -DRESHLAN_BENCHMARKS=OFF -DRESHLAN_TOOLS=OFF > /dev/null
cmake --build build-sanitize -j "$jobs"
# fontconfig keeps its caches to the end of the process: not ours to report.
# The sanitizers slow every window down several times: the open-and-close test checks the widget count
# over 20 rounds there (the normal build holds memory to account over 200).
(cd build-sanitize && QT_QPA_PLATFORM=offscreen RESHLAN_OPEN_CLOSE_ROUNDS=20 \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp":print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")

# The core under libFuzzer: every invariant checked on each input, about 20 s for each target.
./scripts/fuzz.sh 20
