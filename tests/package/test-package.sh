#!/bin/bash
# Builds the Debian package from a copy of the source, checks it with lintian, installs it
# into a throwaway root with dpkg (no container), starts the installed program the way the
# menu's desktop entry does, as an ordinary user, sets up a school with its set-up command
# (twice) and purges the package again, checking that nothing of it is left behind.
# usage: test-package.sh SOURCE-FOLDER WORK-FOLDER      (as root, with DISPLAY set)
set -euo pipefail
src=$1 work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($(date +%T))"; }
trap 'echo "FAIL: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
[ "$(id -u)" -eq 0 ] || fail "runs as root (it installs into a throwaway root and makes groups)"
[ -n "${DISPLAY:-}" ] || fail "needs an X server (run it under tests/isolated.sh)"
for tool in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate xdotool setpriv; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
done

step "copying the source"
rm -rf "$work"
mkdir -p "$work/fablewick"
tar -C "$src" --exclude=./build --exclude='./build-*' --exclude=./.git --exclude='./obj-*' \
    --exclude=./debian/fablewick --exclude=./debian/.debhelper -cf - . | tar -C "$work/fablewick" -xf -

step "building the package"
start=$SECONDS
( cd "$work/fablewick" &&
  DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" dpkg-buildpackage -b -us -uc ) >"$work/build.log" 2>&1 ||
  { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage failed (log: $work/build.log)"; }
echo "built in $((SECONDS - start)) s"
debs=("$work"/fablewick_*.deb)
[ -f "${debs[0]}" ] || fail "no fablewick_*.deb was made"
deb=${debs[0]}

step "lintian"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"

step "installing into a throwaway root"
tests_root=/tmp/fablewick-tests
mkdir -p "$tests_root" && chmod 755 "$tests_root"
scratch=$(mktemp -d "$tests_root/package.XXXXXX")
chmod 755 "$scratch"
xpid=
trap '[ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --force-script-chrootless --force-depends --log=/dev/null "$@"; }
dpkg_root -i "$deb" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "dpkg -i failed"; }
app=$root/usr/lib/fablewick
for f in "$app/fablewick" "$app/libfablewick-sound.so" "$app/art/bg_intro.svg" "$app/storypicsets" \
         "$root/usr/bin/fablewick" "$root/usr/sbin/fablewick-setup-school" \
         "$root/usr/share/applications/fablewick.desktop" \
         "$root/usr/share/metainfo/io.github.fablewick.Fablewick.metainfo.xml" \
         "$root/usr/share/icons/hicolor/scalable/apps/fablewick.svg"; do
  [ -e "$f" ] || fail "the package does not install ${f#"$root"}"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/fablewick.png
  [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.fablewick.Fablewick.metainfo.xml" ||
  fail "the AppStream metadata does not validate"
desktop-file-validate "$root/usr/share/applications/fablewick.desktop" || fail "the desktop entry does not validate"
find "$root/usr" -printf '%p %m %s\n' | sort >"$scratch/usr-before"

step "starting the installed program as an ordinary user, from the desktop entry"
home=$scratch/home
mkdir -p "$home" && chown nobody:nogroup "$home"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/fablewick.desktop")
[ "$exec_line" = fablewick ] || fail "the desktop entry runs '$exec_line'"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR HOME="$home" PATH="$root/usr/bin:$PATH" \
    PULSE_SERVER=unix:/nonexistent/fablewick-no-sound-server \
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- sh -c "exec $exec_line" >"$scratch/program.log" 2>&1 &
xpid=$!
window=$(timeout 60 xdotool search --sync --limit 1 --onlyvisible --pid "$xpid" --name '^Fablewick$') ||
  { cat "$scratch/program.log"; fail "the first window did not appear"; }
eval "$(xdotool getwindowgeometry --shell "$window")"
# The intro: 8985 twips square.
[ "$WIDTH"x"$HEIGHT" = 599x599 ] || fail "the first window is ${WIDTH}x$HEIGHT, not the intro's 599x599"
# Start-up problems would show beside the intro, in the same turn of the event loop.
sleep 1
titles=$(for w in $(xdotool search --all --onlyvisible --pid "$xpid" --classname '^fablewick$'); do
           xdotool getwindowname "$w"; done)
[ "$titles" = Fablewick ] || fail "windows shown: $(echo "$titles" | tr '\n' '|')"
kill -TERM "$xpid"; wait "$xpid" || true; xpid=
data=$home/.local/share/fablewick
[ "$(stat -c %U "$data/fablewick.options" 2>/dev/null)" = nobody ] || fail "no options file of the user's own in $data"
first=$(head -n 1 "$data/fablewick.options")
[ "$first" = "$(printf '"%s/storypicsets"\r' "$data")" ] || fail "the options name $first, not the user's folders"
[ "$(ls "$data/storypicsets")" = "$(ls "$app/storypicsets")" ] || fail "the sample picture sets were not set up for the user"
find "$root/usr" -printf '%p %m %s\n' | sort >"$scratch/usr-after"
diff "$scratch/usr-before" "$scratch/usr-after" || fail "starting the program changed the installation"

step "setting up a school, twice"
admin=$scratch/school-admin
"$root/usr/sbin/fablewick-setup-school" "$admin" | tee "$scratch/setup1.log"
grep -qF "Wrote $app/school/FWpath.fwp" "$scratch/setup1.log" || fail "the set-up did not say it wrote the path file"
[ "$(cat "$app/school/FWpath.fwp")" = "$(printf '"%s"\r' "$admin")" ] ||
  fail "the path file does not name $admin"
expect() { [ "$(stat -c '%U:%G %A' "$1")" = "$2" ] || fail "$1 is $(stat -c '%U:%G %A' "$1"), not $2"; }
expect "$admin" "root:teachers drwxrwxr-x"
expect "$admin/storypicsets" "root:teachers drwxrwxr-x"
expect "$admin/saved stories" "root:pupils drwxrwsr-x"
expect "$app/school" "root:teachers drwxrwsr-x"
expect "$app/school/FWpath.fwp" "root:teachers -rw-rw-r--"
expect "$app" "root:root drwxr-xr-x"
sample=$(find "$admin/storypicsets" -type f -print -quit)
expect "$sample" "root:teachers -rw-rw-r--"
state() { find "$admin" "$app/school" -printf '%p %u %g %m %s\n' | sort; getent group teachers pupils; }
state >"$scratch/state1"
"$root/usr/sbin/fablewick-setup-school" "$admin" | tee "$scratch/setup2.log"
grep -q "^Nothing to change" "$scratch/setup2.log" || fail "the second set-up did not say that nothing changed"
state >"$scratch/state2"
diff "$scratch/state1" "$scratch/state2" || fail "the second set-up changed something"

step "purging the package"
dpkg_root --purge fablewick >"$scratch/purge.log" 2>&1 || { cat "$scratch/purge.log"; fail "dpkg --purge failed"; }
left=$(cd "$root" && find . -path ./var -prune -o ! -name . -print)
[ -z "$left" ] || fail "left behind after purge: $left"
[ -d "$admin/saved stories" ] || fail "the purge took the school's admin folder"
echo "PASS"
