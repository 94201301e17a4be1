#!/usr/bin/env bash
# Takes screenshots of Fablewick's screens on a private X server, for looking at the art.
#
# Usage: scripts/screenshots.sh [program] [output folder]
#   program        default: build/Fablewick/fablewick
#   output folder  default: build/screenshots
#
# The program's application folder is copied to a scratch folder first, so that a
# run starts like a first start and leaves nothing behind in the build. Data
# folders that are empty in the copy get the sample pictures from assets/data.
# Needs Xvfb, xdpyinfo, xdotool and ImageMagick's import
# (apt-get install xvfb x11-utils xdotool imagemagick).
#
# FW_SCALE=2 (a whole number) shows everything at that scale on a screen as many times
# larger, as on a high-DPI display.
#
# Screens are reached by clicking where the program puts its controls; screens
# that do not exist yet are simply missing from the pictures.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
program=${1:-"$root/build/Fablewick/fablewick"}
out=${2:-"$root/build/screenshots"}

for tool in Xvfb xdpyinfo xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install xvfb x11-utils xdotool imagemagick" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

scale=${FW_SCALE:-1}
if [ "$scale" -gt 1 ]; then export QT_SCALE_FACTOR=$scale; fi
mkdir -p "$out"
rm -f "$out"/*.png
scratch=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# A fresh copy of the application folder, without what a user made there.
appdir="$scratch/Fablewick"
cp -a "$(dirname "$program")" "$appdir"
rm -f "$appdir/FWpath.fwp" "$appdir/fablewick.options"
rm -rf "$appdir/saved stories"/*
for folder in storypicsets symbols endings; do
  mkdir -p "$appdir/$folder"
  if [ -z "$(ls -A "$appdir/$folder")" ] && [ -d "$root/assets/data/$folder" ]; then
    cp -a "$root/assets/data/$folder/." "$appdir/$folder/"
  fi
done

# A display number nobody uses.
display=""
for n in $(seq 80 120); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 $((1024 * scale))x$((768 * scale))x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -display "$display" >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=$display

# Keep the program's sound and settings to the scratch folder.
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

shots=0
shot() {   # shot NAME: the whole screen
  sleep 0.6
  if import -display "$display" -window root "$out/$1.png" 2>/dev/null; then
    shots=$((shots + 1)); echo "  $1.png"
  else
    echo "  (could not take $1)" >&2
  fi
}

alive() { kill -0 "$app_pid" 2>/dev/null; }

# Visible windows of the program, one per line: id x y width height name.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    printf '%s %s %s %s %s %s\n' "$id" "$X" "$Y" "$WIDTH" "$HEIGHT" "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# find_window W H [tries]: the id, x and y of a visible window of about that size.
find_window() {
  local w=$(($1 * scale)) h=$(($2 * scale)) tries=${3:-40} line
  for _ in $(seq "$tries"); do
    alive || return 1
    while read -r id x y ww hh _; do
      if [ $((ww - w)) -ge -2 ] && [ $((ww - w)) -le 2 ] && [ $((hh - h)) -ge -2 ] && [ $((hh - h)) -le 2 ]; then
        echo "$id $x $y"; return 0
      fi
    done < <(windows)
    sleep 0.25
  done
  return 1
}

# press WINDOW KEY: a key press in a window of the program.
press() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool key "$2"
}

# click_in WINDOW_X WINDOW_Y DX DY: a left click at a point of a window.
click_in() {
  xdotool mousemove --sync $(($1 + $3 * scale)) $(($2 + $4 * scale)) click 1
}

# Standard message boxes at start (first start, missing options): take a picture of
# each and answer it with Enter.
answer_boxes() {
  local seen=0 line id
  for _ in $(seq 20); do
    line=$(windows | grep -E " (Fablewick |Options File Problem|Unable to find admin folder)$" | head -1)
    [ -n "$line" ] || { [ $seen -gt 0 ] && return 0; sleep 0.25; continue; }
    seen=$((seen + 1))
    id=${line%% *}
    shot "00-start-message-$seen"
    press "$id" Return
    sleep 0.5
  done
}

echo "Starting $program on $display"
(cd "$appdir" && exec "$appdir/$(basename "$program")") >"$scratch/fablewick.log" 2>&1 &
app_pid=$!
sleep 1.5
answer_boxes

# The intro, 8985 x 8985 twips.
if read -r id x y < <(find_window 599 599); then
  shot "01-intro"
  click_in "$x" "$y" 300 300
else
  echo "  no intro screen found" >&2
  shot "01-first-screen"
fi

# The menu, 7515 x 7965 twips.
if read -r mid mx my < <(find_window 501 531); then
  shot "02-menu"

  # A button held down shows its pressed picture.
  xdotool mousemove --sync $((mx + (88 + 176) * scale)) $((my + (120 + 26) * scale)) mousedown 1
  shot "03-menu-button-pressed"
  xdotool mousemove --sync $((mx + 20 * scale)) $((my + 20 * scale)) mouseup 1
  sleep 0.3

  # Listen with no saved stories: the program's own message box.
  click_in "$mx" "$my" 264 234
  if read -r bid bx by < <(find_window 440 237 12); then
    shot "04-message-box"
    click_in "$bx" "$by" 333 207     # its OK button
    sleep 1.5
  fi

  # Start telling: the telling screen, 800 x 600 pixels.
  if read -r mid mx my < <(find_window 501 531 8); then
    click_in "$mx" "$my" 264 146
    if read -r tid tx ty < <(find_window 800 600 20); then
      shot "05-telling-choose-set"
      click_in "$tx" "$ty" 340 90      # the first picture set in the list
      sleep 0.3
      click_in "$tx" "$ty" 328 388     # its OK button
      sleep 2
      shot "06-telling-first-picture"
      press "$tid" space        # start recording
      sleep 2.5
      shot "07-telling-recording"
      press "$tid" Escape       # end now, when the options allow it
      sleep 1.5
      shot "08-after-end-now"
      if read -r qid qx qy < <(find_window 440 237 8); then
        click_in "$qx" "$qy" 61 207    # Yes: finish the story
        sleep 2
        shot "09-naming"
      fi
    fi
  fi
else
  echo "  no menu found" >&2
fi

if ! alive; then
  echo "the program has ended; its output:" >&2
  cat "$scratch/fablewick.log" >&2
fi
echo "$shots screenshots in $out"
[ "$shots" -gt 0 ]
