#!/usr/bin/env bash
# Installs the Debian 12 packages Fablewick needs to build, run and test.
# Usage: scripts/install-deps.sh [run|test]   (run as root; does nothing for packages already present)
set -euo pipefail
what=${1:-test}

build=(cmake ninja-build g++ pkg-config ccache
       qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-image-formats-plugins
       qt6-qpa-plugins libqt6svg6 libqt6multimedia6 qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
       libsndfile1-dev libpulse-dev libsoundtouch-dev libssl-dev libxrandr-dev libx11-dev libwmf-dev
       libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
       libwebrtc-audio-processing-dev
       fontconfig fonts-dejavu-core fonts-comic-neue
       fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea)
run=(xvfb x11-utils)
test=(xvfb x11-utils x11-xserver-utils xauth xdotool imagemagick xclip
      pulseaudio pulseaudio-utils sox libsox-fmt-all espeak-ng
      util-linux desktop-file-utils
      clang libclang-rt-14-dev
      cups printer-driver-cups-pdf cups-client poppler-utils
      locales mount iproute2 python3 ffmpeg chromium sshfs openssh-server openssh-client
      dbus at-spi2-core python3-pyatspi openbox
      build-essential debhelper dpkg-dev fakeroot lintian appstream)

pkgs=("${build[@]}")
case "$what" in
  run)  pkgs+=("${run[@]}") ;;
  test) pkgs+=("${test[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; install them as root: ${missing[*]}" >&2; exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  # The package archive can hiccup; try a few times before giving up.
  installed=no
  for attempt in 1 2 3; do
    # Unpacking without a sync after every file: a machine that stops mid-install is set
    # up again anyway.
    if apt-get update -qq && apt-get install -y -qq --no-install-recommends \
         -o Dpkg::Options::=--force-unsafe-io "${missing[@]}" >/dev/null; then
      installed=yes; break
    fi
    echo "Installing packages failed (attempt $attempt); trying again." >&2
    sleep $((attempt * 10))
  done
  if [ "$installed" != yes ]; then echo "Could not install: ${missing[*]}" >&2; exit 1; fi
fi

# The tests tell and play stories under regional settings that write a decimal comma
# (German, French, Spanish) and a full stop (British English): make those locales once.
if [ "$what" = test ]; then
  for loc in de_DE en_GB es_ES fr_FR; do
    if ! locale -a 2>/dev/null | grep -qix "$loc.utf-\?8"; then
      if [ "$(id -u)" -ne 0 ]; then echo "The locale $loc.UTF-8 is missing; make it as root." >&2; exit 1; fi
      localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
    fi
  done
fi
