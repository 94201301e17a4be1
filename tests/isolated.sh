#!/bin/sh
# Runs one test program with an X server and a sound server of its own, so that tests can
# run side by side: one test's tone in the microphone, its restarted sound server or its
# windows never reach another test. The printer and the network share stay the ones the
# test command started (tests that use the printer take a lock on it).
# usage: isolated.sh PROGRAM [ARGS...]
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/fablewick-test.XXXXXX")
# Other users (the school test's pupils and teachers) reach the sound server inside.
chmod 755 "$dir"
xpid=
# The servers hold nothing worth keeping: they are stopped at once (a sound server asked
# to stop takes over a second to shut down, once per test).
cleanup() {
  if [ -s "$dir/pulse/pa.pid" ]; then kill -KILL "$(cat "$dir/pulse/pa.pid")" 2>/dev/null || true; fi
  if [ -n "$xpid" ]; then kill -KILL "$xpid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 "${FW_SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset \
  3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xpid=$!
i=0
until [ -s "$dir/display" ]; do
  i=$((i+1))
  if [ $i -gt 400 ] || ! kill -0 "$xpid" 2>/dev/null; then
    echo "The test's X server did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1
  fi
  sleep 0.025
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY

sh "$top/scripts/pulseaudio/start.sh" "$dir/pulse" >/dev/null
chmod 700 "$dir/pulse/run"
export PULSE_SERVER="unix:$dir/pulse/native" XDG_RUNTIME_DIR="$dir/pulse/run" FW_PULSE_DIR="$dir/pulse"

# Not exec: the servers are stopped when the test ends, whatever happened.
"$@" &
child=$!
trap 'kill -TERM $child 2>/dev/null; wait $child; exit 143' TERM
trap 'kill -INT $child 2>/dev/null; wait $child; exit 130' INT
set +e
wait $child
status=$?
exit $status
