#!/usr/bin/env bash
# Configures and builds Fablewick into build/ (the application folder is build/Fablewick).
#   build.sh           everything: the program, its tests and benchmarks
#   build.sh tests     the program and its tests (what the test command needs)
#   build.sh program   the program and its application folder only
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-all}" in
  program) targets=(--target fablewick appfolder) ;;
  tests)   targets=(--target all) ;;
  all)     targets=(--target all benches) ;;
  *) echo "usage: $0 [tests|program]" >&2; exit 2 ;;
esac
# ccache (the install script brings it) keeps rebuilds short, also across checkouts of
# the repository: paths inside it are hashed relative to it, and precompiled headers are
# cached too.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$(pwd) CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # ccache tells compilers run under different locales apart, and the Debian package's
  # build runs them under this one: so built, the package's build finds the objects of
  # this build in the cache (its flags are the same, see debian/rules).
  export LC_ALL=C.UTF-8
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j "$(nproc)" "${targets[@]}"
