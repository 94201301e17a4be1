#!/usr/bin/env bash
# Takes a picture of every screen and state of Fablewick, at the usual size and at twice
# the size (as on a high-DPI display), for looking at the whole program in a minute or two.
#
# Usage: scripts/screenshots.sh [output folder]      default: build/screenshots
#   The pictures go to OUTPUT/1x and OUTPUT/2x, named after the screen and state they show
#   (01-intro.png, 14-telling-thumbnails.png...). FW_SCALE=1 or FW_SCALE=2 takes one size only.
#   FW_BUILD names the build folder (default: build).
#   FW_LANG=de (or fr, es) takes them in that language, as on a desktop set to it; the
#   default output folder is then build/screenshots/de. Default: English.
#
# It builds the walk through the screens (tests/e2e/screenshot_tour.cpp) and the program if
# needed, starts its own servers (scripts/servers.sh: X, sound...) for each size and stops them
# afterwards. The program runs from a throwaway copy of its application folder with the
# sample pictures and a few stories, so nothing is left behind in the build.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${FW_BUILD:-"$root/build"}
lang=${FW_LANG:-en}
case "$lang" in
  en) locale=en_GB.UTF-8; out=${1:-"$build/screenshots"} ;;
  de) locale=de_DE.UTF-8 ;;
  fr) locale=fr_FR.UTF-8 ;;
  es) locale=es_ES.UTF-8 ;;
  *) echo "FW_LANG: use en, de, fr or es" >&2; exit 2 ;;
esac
out=${1:-"$build/screenshots/$lang"}
scales=${FW_SCALE:-"1 2"}

for tool in Xvfb xdpyinfo xdotool import pulseaudio ninja; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (see README.md)" >&2; exit 1; }
done
[ -f "$build/build.ninja" ] || { echo "no build in $build: configure it first (see README.md)" >&2; exit 1; }
ninja -C "$build" -j2 fwscreenshots >/dev/null || { echo "the walk through the screens did not build" >&2; exit 1; }
driver="$build/tests/fwscreenshots"
out=$(mkdir -p "$out" && cd "$out" && pwd)

servers=""
stop_servers() {
  [ -n "$servers" ] || return 0
  bash "$here/servers.sh" stop "$servers"
  # The share's folder goes only once nothing is mounted in it.
  mountpoint -q "$servers/share/mnt" 2>/dev/null || rm -rf "$servers"
  servers=""
}
trap stop_servers EXIT

status=0
for scale in $scales; do
  folder="$out/${scale}x"
  mkdir -p "$folder"
  rm -f "$folder"/*.png
  servers=$(mktemp -d /tmp/fw-shots.XXXX)
  echo "Screens at ${scale}x in $folder"
  FW_SCREEN_SIZE=$((1024 * scale))x$((768 * scale)) bash "$here/servers.sh" start "$servers" >/dev/null ||
    { echo "the servers did not start" >&2; exit 1; }
  ( . "$servers/env" && unset LC_ALL LC_MESSAGES &&
    LANGUAGE=$lang LANG=$locale FW_SCALE=$scale "$driver" "$folder" ) || status=1
  stop_servers
  echo "$(ls "$folder"/*.png 2>/dev/null | wc -l) pictures in $folder"
done
exit $status
