#!/usr/bin/env bash
# Builds the picture reading fuzz target with clang and runs it for a while over the
# committed seeds and what earlier runs found. Fails when the target crashes, leaks,
# hangs or trips a sanitizer; the input that did so is kept in the work folder.
# Usage: tests/fuzz/run-fuzz.sh WORKFOLDER [SECONDS] [extra libFuzzer options...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=${1:?work folder}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
mkdir -p "$work"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$here" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >"$work/configure.log"
nice cmake --build "$work/build" >"$work/build.log"

corpus="$work/corpus"
mkdir -p "$corpus" "$work/seeds" "$work/findings"
cp "$here"/corpus/* "$corpus"/
QT_QPA_PLATFORM=offscreen "$work/build/make_picture_seeds" "$work/seeds"
cp "$work"/seeds/* "$corpus"/

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
cd "$work/findings"
exec "$work/build/fuzz_picturefile" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
  -max_len=200000 -print_final_stats=1 "$@" "$corpus"
