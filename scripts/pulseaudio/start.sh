#!/bin/sh
# Starts an isolated PulseAudio server with no sound hardware, as root or not.
# usage: start-pulseaudio.sh DIR   (prints the daemon's PID; the socket is DIR/native)
# Clients: PULSE_SERVER=unix:DIR/native XDG_RUNTIME_DIR=DIR/run HOME=DIR/home
#   virtual_speaker   default sink: what the program plays; record virtual_speaker.monitor to hear it
#   virtual_mic_feed  play test sound here (paplay --device=virtual_mic_feed x.wav)
#   virtual_mic       default source, the "microphone" (a remap of virtual_mic_feed.monitor)
set -e
D=${1:?usage: start-pulseaudio.sh DIR}
HERE=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$D/home" "$D/run"
# A server killed in this folder before leaves its pid file behind. Where nothing reaps
# the dead (an init that does not), its pid still answers as alive and a new server
# would refuse to start: a pid file of a dead or defunct server goes.
if [ -f "$D/run/pulse/pid" ]; then
  case "$(ps -o stat= -p "$(cat "$D/run/pulse/pid")" 2>/dev/null)" in
    ''|Z*) rm -f "$D/run/pulse/pid" ;;
  esac
fi
sed "s#@SOCK@#$D/native#" "$HERE/test.pa.in" > "$D/custom.pa"
HOME="$D/home" XDG_RUNTIME_DIR="$D/run" PULSE_RUNTIME_PATH="$D/run/pulse" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=no --disallow-exit \
    -F "$D/custom.pa" --log-target=file:"$D/pa.log" </dev/null >/dev/null 2>&1 &
echo $! > "$D/pa.pid"
i=0
until PULSE_SERVER="unix:$D/native" XDG_RUNTIME_DIR="$D/run" HOME="$D/home" pactl info >/dev/null 2>&1; do
  i=$((i+1))
  if [ $i -gt 250 ] || ! kill -0 "$(cat "$D/pa.pid")" 2>/dev/null; then
    echo "PulseAudio failed to start, see $D/pa.log" >&2; exit 1
  fi
  sleep 0.02
done
cat "$D/pa.pid"
