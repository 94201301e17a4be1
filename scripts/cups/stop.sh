#!/bin/sh
# usage: stop.sh DIR   stops the CUPS server that start.sh DIR started
D=${1:?usage: stop.sh DIR}
if [ -f "$D/pdf-id" ]; then rm -f "/etc/cups/cups-pdf-$(cat "$D/pdf-id").conf"; fi
P=$(cat "$D/cupsd.pid" 2>/dev/null) || exit 0
kill "$P" 2>/dev/null || exit 0
i=0
while kill -0 "$P" 2>/dev/null; do
  i=$((i+1)); [ $i -gt 100 ] && kill -9 "$P" 2>/dev/null
  sleep 0.05
done
