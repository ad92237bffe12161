#!/usr/bin/env bash
# Fuzzes every reader of stored or outside data with libFuzzer, under the address and undefined-behaviour sanitizers.
#
#   scripts/fuzz.sh [SECONDS] [READER...]
#
# Each target (tests/fuzz/<Reader>Fuzz.cpp) runs for SECONDS (30 unless told) on one core, starting from a scratch
# copy of its seeds, so that what it finds on the way is not kept. The exit status is non-zero if a target crashed,
# hung or grew without bound; the input that did it is named, and belongs in tests/fuzz/seeds/<Reader>/ once the
# reader is mended. JOBS sets how many compilers the build runs at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

seconds=${1:-30}
[[ $seconds =~ ^[0-9]+$ ]] || fail "SECONDS is a whole number, not $seconds"
(($# == 0)) || shift
readers=("$@")
if ((${#readers[@]} == 0)); then
    for target in tests/fuzz/*Fuzz.cpp; do
        target=${target##*/}
        readers+=("${target%Fuzz.cpp}")
    done
fi

install_packages
mapfile -t packages < <(listed_packages scripts/fuzz-packages.txt)
install_missing "${packages[@]}"

build=build/fuzz
say "Building the fuzz targets"
[[ -e $build/build.ninja ]] ||
    cmake -S . -B "$build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DQUORIL_FUZZ=ON -DQUORIL_WERROR=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target "${readers[@]/#/fuzz-}"

scratch=$(mktemp -d /tmp/quoril-fuzz-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
findings=()
for reader in "${readers[@]}"; do
    say "Fuzzing $reader for $seconds s"
    corpus=$scratch/$reader
    found=$PWD/$build/findings/$reader
    mkdir -p "$corpus" "$found"
    cp -r "tests/fuzz/seeds/$reader/." "$corpus/"
    before=${#findings[@]}
    # The readers' own files go to the scratch folder too.
    if ! TMPDIR=$scratch LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/leaks.supp "$build/fuzz-$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$found/" "$corpus" >"$scratch/$reader.log" 2>&1; then
        tail -n 40 "$scratch/$reader.log" >&2
        while IFS= read -r input; do findings+=("$input"); done < <(
            sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$scratch/$reader.log")
        ((${#findings[@]} > before)) || findings+=("$reader: see the log above")
    else
        grep -E '^stat::number_of_executed_units|^Done' "$scratch/$reader.log" >&2 || true
    fi
done

if ((${#findings[@]})); then
    printf 'error: a fuzz target failed on %s\n' "${findings[@]}" >&2
    exit 1
fi
say "No target failed"
