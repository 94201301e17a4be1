#!/usr/bin/env bash
# Configures and builds Fablewick into build/ (the application folder is build/Fablewick).
#   build.sh           everything: the program, its tests and benchmarks
#   build.sh program   the program and its application folder only
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-all}" = program ]; then targets=(--target fablewick appfolder); fi
# ccache (the install script brings it) keeps rebuilds short, also across checkouts of
# the repository: paths inside it are hashed relative to it, and precompiled headers are
# cached too.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$(pwd) CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j "$(nproc)" "${targets[@]}"
