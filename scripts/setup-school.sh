#!/bin/bash
# Sets up Fablewick for a whole school on the server that holds the shared folder: the
# groups teachers and pupils, the admin folder with the sample pictures (readable by all,
# writable by teachers), its saved stories folder (writable by pupils and teachers, new
# stories staying in the group pupils), and the path file that names the admin folder, in
# a folder of its own that teachers may write. Says what it did; running it again changes
# only what is no longer as it should be.
#
# usage: fablewick-setup-school [--app APPLICATION-FOLDER] [ADMIN-FOLDER]
#   ADMIN-FOLDER defaults to the folder the path file names already, else /srv/fablewick.
#   APPLICATION-FOLDER defaults to the installed one.
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
app="$here/@FW_SETUP_TO_APPDIR@"
admin=
while [ $# -gt 0 ]; do
  case "$1" in
    --app) app=${2:?--app needs a folder}; shift 2 ;;
    -h|--help) sed -n '2,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) [ -z "$admin" ] || { echo "only one admin folder, please (see --help)" >&2; exit 2; }
       admin=$1; shift ;;
  esac
done
if [ ! -x "$app/fablewick" ]; then
  echo "No Fablewick in $app: give its application folder with --app." >&2; exit 1
fi
app=$(readlink -f "$app")
if [ "$(id -u)" -ne 0 ]; then echo "Please run this as root." >&2; exit 1; fi

school="$app/school"
pathfile="$school/FWpath.fwp"
named=
if [ -f "$pathfile" ]; then
  named=$(head -n 1 "$pathfile" | sed -n 's/^[^"]*"\([^"]*\)".*/\1/p')
fi
admin=${admin:-${named:-/srv/fablewick}}
case "$admin" in /*) ;; *) admin="$(pwd)/$admin" ;; esac
admin=$(realpath -m "$admin")
if [ "$admin" = / ] || [ "$admin" = "$app" ]; then
  echo "The admin folder must be a folder of its own, not $admin." >&2; exit 1
fi
stories="$admin/saved stories"
changed=0
say() { echo "$*"; changed=1; }

for group in teachers pupils; do
  if getent group "$group" >/dev/null; then
    echo "The group $group is there already."
  else
    groupadd "$group"
    say "Made the group $group."
  fi
done

if [ ! -d "$admin" ]; then
  mkdir -p "$admin"
  say "Made the admin folder $admin."
fi
for folder in storypicsets symbols endings "saved stories"; do
  if [ ! -e "$admin/$folder" ]; then
    if [ -d "$app/$folder" ]; then
      cp -a "$app/$folder" "$admin/"
      say "Copied $folder from $app into the admin folder."
    else
      mkdir "$admin/$folder"
      say "Made $admin/$folder."
    fi
  fi
done

# Everything outside the saved stories: group teachers, teachers change it, everyone reads.
[ "$(stat -c %U:%G "$admin")" = root:teachers ] || { chown root:teachers "$admin"; say "Gave $admin to root and the group teachers."; }
fixed=$(find "$admin" -path "$stories" -prune -o ! -group teachers -print -exec chgrp -h teachers {} + | wc -l)
[ "$fixed" -eq 0 ] || say "Gave $fixed files and folders in $admin to the group teachers."
fixed=$(find "$admin" -path "$stories" -prune -o ! -type l \( \( -type d ! -perm -u=rwx,g=rwx,o=rx \) -o \
          \( ! -type d ! -perm -u=rw,g=rw,o=r \) -o -perm /o=w \) -print -exec chmod u=rwX,g=rwX,o=rX {} + | wc -l)
[ "$fixed" -eq 0 ] || say "Let teachers change and everyone read $fixed files and folders in $admin."

# The saved stories: group pupils, which pupils and teachers write; every folder keeps new
# stories in the group.
fixed=$(find "$stories" ! -group pupils -print -exec chgrp -h pupils {} + | wc -l)
[ "$fixed" -eq 0 ] || say "Gave $fixed files and folders in $stories to the group pupils."
fixed=$(find "$stories" ! -type l \( \( -type d ! -perm -g=rwxs,o=rx \) -o \( ! -type d ! -perm -g=rw,o=r \) -o \
          -perm /o=w \) -print -exec chmod g=rwX,o=rX {} + | wc -l)
find "$stories" -type d ! -perm -g=s -exec chmod g+s {} +
[ "$fixed" -eq 0 ] || say "Let pupils and teachers write $fixed files and folders in $stories."

# The path file's folder: teachers may replace the path file (to move the admin folder),
# nothing else of the program. A packaged installation records it with dpkg, so that
# upgrades keep it.
[ -d "$school" ] || { mkdir "$school"; say "Made $school."; }
if dpkg-query -S "$school" >/dev/null 2>&1; then
  if ! dpkg-statoverride --list "$school" >/dev/null; then
    dpkg-statoverride --update --add root teachers 2775 "$school"
    say "Let teachers write $school (recorded with dpkg-statoverride)."
  fi
fi
if [ "$(stat -c %U:%G:%a "$school")" != root:teachers:2775 ]; then
  chown root:teachers "$school"; chmod 2775 "$school"
  say "Let teachers write $school."
fi
if [ "$named" != "$admin" ] || [ "$(tail -c 2 "$pathfile" | od -An -c | tr -d ' ')" != '\r\n' ]; then
  tmp=$(mktemp "$school/.FWpath.XXXXXX")
  printf '"%s"\r\n' "$admin" >"$tmp"
  mv -f "$tmp" "$pathfile"
  say "Wrote $pathfile: every computer that runs this installation uses $admin."
fi
if [ "$(stat -c %U:%G:%a "$pathfile")" != root:teachers:664 ]; then
  chown root:teachers "$pathfile"; chmod 664 "$pathfile"
  say "Let teachers replace $pathfile."
fi

if [ "$changed" -eq 0 ]; then
  echo "Nothing to change: the school is set up in $admin."
fi
cat <<TEXT

Put each pupil in the group pupils, and each teacher in both groups:
    usermod -aG pupils amy             # a pupil
    usermod -aG teachers,pupils ann    # a teacher
TEXT
