#!/usr/bin/env bash
# Installs what is missing, builds Fablewick and runs every test with the servers the
# tests need: an X server (Xvfb) and a PulseAudio server with virtual speakers and a
# virtual microphone. The servers are stopped at the end, whatever happened.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
bash scripts/install-deps.sh test
bash scripts/build.sh tests

work=$(mktemp -d /tmp/fablewick-servers.XXXXXX)
cleanup() {
  bash "$top/scripts/servers.sh" stop "$work" || true
  rm -rf "$work"
}
trap cleanup EXIT
bash scripts/servers.sh start "$work"
# shellcheck disable=SC1091
. "$work/env"

# Tests run side by side, four at once: most of an end-to-end test's time is spent waiting
# on the program, so four fit on two cores. Each has its own X and sound server.
jobs=${FW_TEST_JOBS:-4}
cd build
ctest --output-on-failure --timeout 600 -j "$jobs" "$@"
