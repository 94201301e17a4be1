#!/usr/bin/env bash
# Installs what is missing, builds Fablewick (the program and its application folder
# only; the test command builds the tests) and starts it from its application folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
bash scripts/build.sh program
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Fablewick is built in build/Fablewick, but there is no display to show it on."
  echo "Run this command from a desktop session, or try it on a virtual display:"
  echo "  xvfb-run -a -s '-screen 0 1024x768x24' build/Fablewick/fablewick"
  exit 0
fi
exec build/Fablewick/fablewick
