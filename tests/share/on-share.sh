#!/bin/sh
# Runs a test program with its application folders on the network share that the test
# command mounted (FW_SHARE_DIR, an sshfs mount); fails with a plain message without one.
# usage: on-share.sh PROGRAM [ARGS...]
share=${FW_SHARE_DIR:-}
if [ -z "$share" ]; then
  echo "No network share to test on: FW_SHARE_DIR is not set (scripts/servers.sh start mounts one)." >&2
  exit 1
fi
fstype=$(findmnt -n -o FSTYPE --mountpoint "$share" 2>/dev/null)
if [ "$fstype" != "fuse.sshfs" ]; then
  echo "The network share is not mounted at $share (found: ${fstype:-nothing mounted});" \
       "see the share's logs beside it (sshd.log, sshfs.log)." >&2
  exit 1
fi
FW_TEST_FOLDER_ROOT=$share exec "$@"
