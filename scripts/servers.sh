#!/usr/bin/env bash
# Starts or stops the servers the tests use, in a folder of their own.
#   servers.sh start DIR   writes DIR/env with DISPLAY, the PulseAudio variables and the
#                          printing server (CUPS_SERVER; printouts land in FW_PRINT_DIR) and
#                          a network share mounted with sshfs (FW_SHARE_DIR), and a
#                          second one 10 ms away (FW_FAR_SHARE_DIR)
#   servers.sh stop DIR
# FW_SCREEN_SIZE (default 1024x768) sets the X server's screen, larger for a scaled program.
set -euo pipefail
cmd=${1:?start or stop}; dir=${2:?folder}
here=$(cd "$(dirname "$0")" && pwd)

case "$cmd" in
start)
  mkdir -p "$dir"
  # The printer's PDF writer runs as another user and must reach its folder inside.
  chmod 755 "$dir"
  # X server: the first free display number.
  n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n+1)); done
  Xvfb ":$n" -screen 0 "${FW_SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
  echo $! >"$dir/xvfb.pid"
  for _ in $(seq 1 100); do xdpyinfo -display ":$n" >/dev/null 2>&1 && break; sleep 0.05; done
  xdpyinfo -display ":$n" >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }
  # Sound server.
  bash "$here/pulseaudio/start.sh" "$dir/pulse" >/dev/null
  chmod 700 "$dir/pulse/run"
  # Printing server whose default printer writes PDF files. If it does not start, the
  # printing tests fail; the others still run.
  bash "$here/cups/start.sh" "$dir/cups" >/dev/null || echo "The test printer did not start." >&2
  # A network share. If it cannot be mounted, the tests that run over it say so and fail.
  bash "$here/share/start.sh" "$dir/share" >/dev/null || echo "The network share could not be mounted." >&2
  # The same 10 ms away (5 ms each way), as a school's share often is.
  bash "$here/share/start.sh" "$dir/farshare" 0.005 >/dev/null ||
    echo "The network share 10 ms away could not be mounted." >&2
  cat >"$dir/env" <<EOT
export DISPLAY=:$n
export PULSE_SERVER=unix:$dir/pulse/native
export XDG_RUNTIME_DIR=$dir/pulse/run
export FW_PULSE_DIR=$dir/pulse
export CUPS_SERVER=$dir/cups/cups.sock
export FW_PRINT_DIR=$dir/cups/pdf
export FW_SHARE_DIR=$dir/share/mnt
export FW_FAR_SHARE_DIR=$dir/farshare/mnt
EOT
  ;;
stop)
  bash "$here/pulseaudio/stop.sh" "$dir/pulse" 2>/dev/null || true
  bash "$here/cups/stop.sh" "$dir/cups" 2>/dev/null || true
  bash "$here/share/stop.sh" "$dir/share" 2>/dev/null || true
  bash "$here/share/stop.sh" "$dir/farshare" 2>/dev/null || true
  if [ -f "$dir/xvfb.pid" ]; then kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true; fi
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
