#!/usr/bin/env bash
# Builds the core's fuzz targets with clang and runs each for a while (default 20 s each, side by side):
#   scripts/fuzz.sh [SECONDS]
# A broken invariant or a sanitizer report stops the run with the input that caused it (in build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DRESHLAN_FUZZ=ON -DRESHLAN_WERROR=ON > /dev/null
cmake --build build-fuzz > /dev/null
rm -rf build-fuzz/seeds build-fuzz/corpus
./build-fuzz/fuzz/make_seeds build-fuzz/seeds
pids=()
for target in mating translation catalogue; do
    mkdir -p "build-fuzz/corpus/$target"
    dict=""
    [ "$target" != catalogue ] && dict="-dict=seeds/codes.dict"
    (cd build-fuzz && ./fuzz/fuzz_$target $dict -max_total_time="$seconds" -max_len=512 -print_final_stats=1 \
        "corpus/$target" "seeds/$target" > "fuzz_$target.log" 2>&1) &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    target=$(echo mating translation catalogue | cut -d' ' -f$((i + 1)))
    if wait "${pids[$i]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/fuzz_$target.log" | grep -o '[0-9]*$')
        echo "fuzz_$target: ${runs:-?} inputs, nothing found"
    else
        echo "fuzz_$target FOUND A FAULT; its log:" >&2
        tail -n 40 "build-fuzz/fuzz_$target.log" >&2
        status=1
    fi
done
exit $status
