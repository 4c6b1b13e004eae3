#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: once in a plain build,
# once built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh --with-fuzz

jobs=${VANTREL_JOBS:-2}
run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

echo "== build and test"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== package: build, check, install, run and remove it"
# The package is installed on this machine itself (on CI too, where test.sh runs as
# root), by apt so that its dependencies come with it, and removed again at the end.
tools/package.sh
lintian --fail-on error dist/vantrel_*.deb
tools/try_package.sh dist/vantrel_*.deb
# At least a second each: libFuzzer takes -max_total_time=0 as "for ever".
fuzz_seconds=$(( ${VANTREL_FUZZ_SECONDS:-45} / 3 ))
(( fuzz_seconds >= 1 )) || fuzz_seconds=1
# fuzz NAME MAX_LEN SEED_DIR: runs one target briefly; what it finds stays in its corpus.
fuzz() {
    echo "-- $1 ($fuzz_seconds s)"
    mkdir -p "build-fuzz/corpus-$1"
    "build-fuzz/bin/$1" -max_total_time="$fuzz_seconds" -max_len="$2" "build-fuzz/corpus-$1" "$3"
}
echo "== fuzz the codeplug file, language file and channel CSV readers"
if command -v clang++ >/dev/null; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DVANTREL_FUZZ=ON -DBUILD_TESTING=OFF -DVANTREL_BENCH=OFF >/dev/null
    cmake --build build-fuzz -j "$jobs" --target fuzz_qcf_reader fuzz_language_file fuzz_csv_reader
    # The language files lrelease built are the seeds of their target.
    mkdir -p build-fuzz/seeds-language
    cp build-fuzz/bin/*.qm build-fuzz/seeds-language/
    fuzz fuzz_qcf_reader 4096 tests/data
    fuzz fuzz_language_file 32768 build-fuzz/seeds-language
    fuzz fuzz_csv_reader 4096 fuzz/csv_seeds
else
    echo "clang++ is missing: fuzzing skipped"
fi
echo "== build and test with sanitizers"
# The benchmarks were built once already, in the plain build.
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON -DVANTREL_BENCH=OFF
