#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzzers/ and runs each
# target for the given number of seconds (600 unless told), all at once, each
# from a corpus in the build folder seeded with fuzz/corpus/<target>. Prints per
# target the inputs run and what it found; fails when a target found anything.
#   ./fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

seconds="${1:-600}"
targets=(numbers algebra trigvalue commit line solve)
build=build-fuzzers
# An input that runs longer than this is a hang.
hang_seconds=10

KURVINEL_FUZZ_PACKAGES=(clang libfuzzer-14-dev)
kurvinel_install_missing "${KURVINEL_BUILD_PACKAGES[@]}" "${KURVINEL_FUZZ_PACKAGES[@]}"
cmake -S fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_COMPILER=clang
cmake --build "$build" -j "$(kurvinel_jobs)" --target "${targets[@]/#/fuzz_}"

pids=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    cp -rn fuzz/corpus/"$target"/. "$corpus"/
    dictionary=()
    if [ -f "fuzz/dict/$target.dict" ]; then
        dictionary=(-dict="fuzz/dict/$target.dict")
    fi
    "$build/fuzz_$target" "$corpus" "${dictionary[@]}" -max_total_time="$seconds" \
        -timeout="$hang_seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
        >"$build/$target.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    result=0
    wait "${pids[$i]}" || result=$?
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || true)
    found=$(find "$build/findings/$target" -type f | sort)
    if [ "$result" -eq 0 ] && [ -z "$found" ]; then
        echo "$target: ${runs:-?} inputs run, nothing found"
    else
        status=1
        echo "$target: ${runs:-?} inputs run, FOUND (exit $result), log $build/$target.log"
        grep -m 3 -E '^(Broken:|==[0-9]+==ERROR|SUMMARY)' "$build/$target.log" | sed 's/^/    /' || true
        for file in $found; do
            echo "    $file"
        done
    fi
done
exit "$status"
