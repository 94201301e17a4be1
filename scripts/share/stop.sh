#!/bin/sh
# usage: stop.sh DIR   unmounts the share that start.sh DIR mounted and stops its server
D=${1:?usage: stop.sh DIR}
if mountpoint -q "$D/mnt" 2>/dev/null; then
  fusermount3 -u "$D/mnt" 2>/dev/null || fusermount3 -uz "$D/mnt" 2>/dev/null || umount -l "$D/mnt" 2>/dev/null || true
fi
if [ -f "$D/proxy.pid" ]; then kill "$(cat "$D/proxy.pid")" 2>/dev/null || true; fi
P=$(cat "$D/sshd.pid" 2>/dev/null) || exit 0
kill "$P" 2>/dev/null || true
