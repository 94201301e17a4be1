#!/bin/sh
# Serves DIR/export from a private OpenSSH server on 127.0.0.1 and mounts it with sshfs at
# DIR/mnt: a real network file system for the tests. Prints the mount point.
# With DELAY (seconds each way, 0.005 for a share 10 ms away) sshfs reaches the server
# through a proxy that holds everything that long.
# usage: start.sh DIR [DELAY]      (stop.sh DIR unmounts and stops the server)
set -e
D=${1:?usage: start.sh DIR [DELAY]}
delay=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$D/export" "$D/mnt"
# The server's privilege separation needs this folder when it runs as root.
mkdir -p /run/sshd 2>/dev/null || true
rm -f "$D/host_key" "$D/host_key.pub" "$D/client_key" "$D/client_key.pub"
ssh-keygen -q -t ed25519 -N '' -f "$D/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$D/client_key"
cp "$D/client_key.pub" "$D/authorized_keys"
chmod 600 "$D/authorized_keys"

# The first port the server can listen on, from a spread that test runs rarely share.
port=$((20000 + $$ % 20000))
started=
for _ in 1 2 3 4 5 6 7 8 9 10; do
  cat >"$D/sshd_config" <<EOT
ListenAddress 127.0.0.1
Port $port
HostKey $D/host_key
PidFile $D/sshd.pid
AuthorizedKeysFile $D/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
Subsystem sftp internal-sftp
EOT
  rm -f "$D/sshd.pid"
  if /usr/sbin/sshd -f "$D/sshd_config" -E "$D/sshd.log"; then
    # It writes its pid file once it listens; a port in use ends it instead.
    i=0
    while [ ! -s "$D/sshd.pid" ] && [ $i -lt 100 ]; do i=$((i+1)); sleep 0.05; done
    if [ -s "$D/sshd.pid" ] && kill -0 "$(cat "$D/sshd.pid")" 2>/dev/null; then started=1; break; fi
  fi
  port=$((port + 1))
done
[ -n "$started" ] || { echo "The SSH server did not start, see $D/sshd.log" >&2; exit 1; }
echo "$port" >"$D/port"

# The delaying proxy, on the next free port.
mount_port=$port
if [ -n "$delay" ]; then
  proxy_port=$((port + 1))
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    ss -ltn "sport = :$proxy_port" | grep -q LISTEN || break
    proxy_port=$((proxy_port + 1))
  done
  python3 "$here/delayproxy.py" "$proxy_port" "$port" "$delay" >"$D/proxy.log" 2>&1 &
  echo $! >"$D/proxy.pid"
  i=0
  until ss -ltn "sport = :$proxy_port" | grep -q LISTEN; do
    i=$((i+1)); [ $i -gt 100 ] && { echo "The delaying proxy did not start, see $D/proxy.log" >&2; exit 1; }
    sleep 0.05
  done
  mount_port=$proxy_port
fi

# As root the share is open to the test users too (tests run some checks as "nobody").
others=
[ "$(id -u)" -eq 0 ] && others="-o allow_other"
# shellcheck disable=SC2086
sshfs -p "$mount_port" -o IdentityFile="$D/client_key" -o StrictHostKeyChecking=no \
  -o UserKnownHostsFile=/dev/null -o BatchMode=yes -o LogLevel=ERROR $others \
  "$(id -un)@127.0.0.1:$D/export" "$D/mnt" 2>"$D/sshfs.log" ||
  { echo "sshfs could not mount the share, see $D/sshfs.log" >&2; exit 1; }
i=0
until mountpoint -q "$D/mnt"; do
  i=$((i+1)); [ $i -gt 100 ] && { echo "The share did not appear at $D/mnt" >&2; exit 1; }
  sleep 0.05
done
echo "$D/mnt"
